#pragma once
// Finding and clicking a window's controls by name in widget tests.

#include <QPushButton>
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

}  // namespace cf::test
