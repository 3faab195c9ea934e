/*
 * Builds the frame shared by every filter dialog: a single tab whose page layout the subclasses
 * fill, and a button row with help, confirm and close. Only reject sets Cancelled, and closing the
 * window goes through accept instead, so EditSettings can tell cancelling apart from every other
 * way of leaving.
 */
#include "ui/filter_dialogs/filter_dialog_frame.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "ui/help_viewer.h"

namespace cf::ui {

QPushButton* namedButton(const char* name, const QString& text, QWidget* parent) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QString::fromLatin1(name));
    // Without auto-default, a focused button does not become the default, so Enter does not press
    // whichever button last had focus.
    button->setAutoDefault(false);
    return button;
}

TfrmFltBase::TfrmFltBase(const app::FilterDialogContext& context, int helpContext, QWidget* parent)
    : QDialog(parent), context_(context), helpContext_(helpContext) {
    setWindowTitle(QStringLiteral("高级过滤"));
    auto* column = new QVBoxLayout(this);
    tabs_ = new QTabWidget(this);
    auto* page = new QWidget(tabs_);
    page->setObjectName(QStringLiteral("tabFilter"));
    pageLayout_ = new QVBoxLayout(page);
    tabs_->addTab(page, QStringLiteral(" 高级过滤设置 "));
    column->addWidget(tabs_, 1);

    buttonRow_ = new QHBoxLayout;
    auto* help = namedButton("btnHelp", QStringLiteral("帮  助 ？"), this);
    auto* ok = namedButton("btnOk", QStringLiteral("确 定"), this);
    auto* close = namedButton("btnClose", QStringLiteral("关 闭"), this);
    connect(help, &QPushButton::clicked, this,
            [this] { showHelpPage(helpContext_, context_.programFolder, this, &context_.dialogs); });
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    // The connection goes to the override so that Cancelled gets set; Escape reaches the same
    // override.
    connect(close, &QPushButton::clicked, this, &TfrmFltBase::reject);
    buttonRow_->addWidget(help);
    buttonRow_->addStretch();
    buttonRow_->addWidget(ok);
    buttonRow_->addWidget(close);
    column->addLayout(buttonRow_);
}

void TfrmFltBase::reject() {
    // Set before the base reject ends exec, so the caller sees it at once.
    Cancelled = true;
    QDialog::reject();
}

// The window's close box keeps the edits, like "确 定".
void TfrmFltBase::closeEvent(QCloseEvent* event) {
    event->accept();
    // accept is called in place of the default close-box reject, so the edits are kept.
    accept();
}

}  // namespace cf::ui
