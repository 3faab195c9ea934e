#pragma once
// Finding and clicking a window's controls by name in widget tests.

#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

namespace cf::test {

template <typename T>
T* child(QWidget& parent, const char* name) {
    auto* widget = parent.findChild<T*>(name);
    if (!widget) qFatal("missing %s", name);
    return widget;
}

inline void click(QWidget& parent, const char* name) {
    QTest::mouseClick(child<QPushButton>(parent, name), Qt::LeftButton);
}

// Runs `act` on the modal dialog of type T that the next step opens (from
// inside its event loop); the step must open one.
template <typename T, typename Act>
void onNextModal(Act act) {
    QTimer::singleShot(0, [act] {
        auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget());
        if (!dialog) qFatal("no modal %s", T::staticMetaObject.className());
        act(*dialog);
    });
}

}  // namespace cf::test
