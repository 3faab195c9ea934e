#include "ui/main_window.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QStatusBar>
#include <QVBoxLayout>

namespace cf::ui {

namespace {

QGroupBox* stepPanel(const QString& title, QWidget* parent) {
    auto* box = new QGroupBox(title, parent);
    box->setLayout(new QVBoxLayout);
    return box;
}

}  // namespace

MainWindow::MainWindow(const QString& caption, QWidget* parent) : QMainWindow(parent) {
    setObjectName("TfrmMainBase");
    setWindowTitle(caption);

    auto* central = new QWidget(this);
    auto* steps = new QHBoxLayout(central);
    betStep_ = stepPanel(QStringLiteral("① 设置投注方式并投注"), central);
    filterStep_ = stepPanel(QStringLiteral("② 设置过滤条件并过滤"), central);
    resultStep_ = stepPanel(QStringLiteral("③ 投注结果"), central);
    steps->addWidget(betStep_, 3);
    steps->addWidget(filterStep_, 4);
    steps->addWidget(resultStep_, 2);
    setCentralWidget(central);

    statusBar()->showMessage(QStringLiteral("就绪"));
    resize(1280, 720);
}

}  // namespace cf::ui
