/*
 * Edits the list of bets that are kept absolutely, held in list_ and shown in lstFilter_. The chip
 * code frame supplies the digit selections. Adding and replacing turn them into an item through
 * tools::absKeepItem, and every edit goes through list_ before refreshList redraws the view. The
 * working file is read on the first show and written by every done; save and load use files the
 * user chooses. refreshing_ keeps the selection handler quiet while the view is refilled.
 */
#include "ui/abs_keep_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "app/file_chooser.h"
#include "tools/abs_keep.h"
#include "ui/chip_code_frame.h"
#include "ui/condition_list_view.h"
#include "ui/filter_dialogs/filter_dialog_frame.h"
#include "ui/list_edit_buttons.h"
#include "ui/qt_text.h"
#include "ui/random_source.h"

namespace cf::ui {

TfrmAbsKeepForm::TfrmAbsKeepForm(AbsKeepContext context, QWidget* parent)
    : TfrmAbsKeepForm(std::move(context), randomSource(), parent) {}

TfrmAbsKeepForm::TfrmAbsKeepForm(AbsKeepContext context, bets::RandomInt random, QWidget* parent)
    : QDialog(parent), context_(std::move(context)) {
    setObjectName(QStringLiteral("frmAbsKeepForm"));
    setWindowTitle(QStringLiteral("绝对保留投注"));
    // chipCode_ must exist before createPage, because the page puts it into its row layout.
    chipCode_ = new TfraChipCode(std::move(random), this);
    chipCode_->setObjectName(QStringLiteral("fraChipCode"));
    auto* tabs = new QTabWidget(this);
    tabs->addTab(createPage(), QStringLiteral("设置保留投注号码"));
    auto* save = namedButton("btnSave", QStringLiteral("保存"), this);
    auto* load = namedButton("btnLoad", QStringLiteral("调出"), this);
    auto* close = namedButton("btnClose", QStringLiteral("关闭"), this);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(save);
    buttons->addWidget(load);
    buttons->addStretch();
    buttons->addWidget(close);
    auto* column = new QVBoxLayout(this);
    column->addWidget(tabs, 1);
    column->addLayout(buttons);
    connect(save, &QPushButton::clicked, this, &TfrmAbsKeepForm::save);
    connect(load, &QPushButton::clicked, this, &TfrmAbsKeepForm::load);
    // Close goes through accept and therefore through done, which writes the list.
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    // At construction the list is still empty; showEvent fills it on the first show.
    refreshList();
}

QWidget* TfrmAbsKeepForm::createPage() {
    auto* page = new QWidget(this);
    const ListEditButtons buttons = createListEditButtons(page);
    lstFilter_ = new QListWidget(page);
    lstFilter_->setObjectName(QStringLiteral("lstFilter"));
    // Extended selection lets several items be deleted together; selectionChanged copies the
    // selection into list_.
    lstFilter_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lblCount_ = new QLabel(page);
    lblCount_->setObjectName(QStringLiteral("lblFltCountInfo"));
    auto* note = new QLabel(QStringLiteral("注：以上投注不参与过滤被绝对保留"), page);
    note->setObjectName(QStringLiteral("lblNote"));
    auto* list = new QVBoxLayout;
    list->addWidget(lstFilter_, 1);
    list->addWidget(lblCount_);
    list->addWidget(note);
    auto* row = new QHBoxLayout(page);
    row->addWidget(chipCode_);
    buttons.layout->addStretch();
    row->addWidget(buttons.column);
    row->addLayout(list, 1);
    connect(buttons.add, &QPushButton::clicked, this, &TfrmAbsKeepForm::addItem);
    connect(buttons.replace, &QPushButton::clicked, this, &TfrmAbsKeepForm::replaceItem);
    connect(buttons.remove, &QPushButton::clicked, this, &TfrmAbsKeepForm::deleteItems);
    connect(buttons.clear, &QPushButton::clicked, this, &TfrmAbsKeepForm::clearItems);
    connect(lstFilter_, &QListWidget::itemSelectionChanged, this, &TfrmAbsKeepForm::selectionChanged);
    // A double click deletes the selected items, just like the delete button.
    connect(lstFilter_, &QListWidget::itemDoubleClicked, this, &TfrmAbsKeepForm::deleteItems);
    return page;
}

void TfrmAbsKeepForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // loaded_ limits the file read to the first show, so showing the dialog again does not
    // overwrite edits made since.
    if (loaded_) return;
    loaded_ = true;
    auto read = tools::readAbsKeepItems(context_.listFile);
    if (!read.status) context_.dialogs.error(read.status.message());
    // The list is replaced only when the file exists; otherwise it keeps its current items.
    if (read.exists) setItems(std::move(read.lines));
}

void TfrmAbsKeepForm::done(int result) {
    // The list is written on accept and on reject alike. A failed write is reported, but the
    // dialog still closes.
    if (const auto status = tools::writeAbsKeep(context_.listFile, list_.lines()); !status)
        context_.dialogs.error(status.message());
    QDialog::done(result);
}

// Empty, after telling the user, when a position has no digits.
std::string TfrmAbsKeepForm::selectedItem() {
    auto item = tools::absKeepItem(chipCode_->selections());
    // absKeepItem yields either the item text or an EmptyPosition carrying the message to show.
    if (const auto* empty = std::get_if<bets::EmptyPosition>(&item)) {
        context_.dialogs.information(empty->message);
        return {};
    }
    return std::get<std::string>(item);
}

void TfrmAbsKeepForm::addItem() {
    // The view is redrawn only when list_ reports the add; replaceItem redraws in every case.
    if (list_.add(selectedItem(), context_.dialogs)) refreshList();
}

void TfrmAbsKeepForm::replaceItem() {
    list_.replace(selectedItem(), context_.dialogs);
    refreshList();
}

void TfrmAbsKeepForm::deleteItems() {
    list_.deleteSelected();
    refreshList();
}

void TfrmAbsKeepForm::clearItems() {
    list_.clear();
    refreshList();
}

void TfrmAbsKeepForm::save() {
    app::FileChooser chooser(context_.dialogs, context_.config);
    const auto file = chooser.ChooseSaveFile(kAbsKeepFileFilter, context_.userFolder, "3d", "绝对保留号码");
    // A cancelled chooser yields no file, and nothing is written.
    if (!file) return;
    if (const auto status = tools::writeAbsKeep(*file, list_.lines()); !status)
        context_.dialogs.error(status.message());
}

void TfrmAbsKeepForm::load() {
    app::FileChooser chooser(context_.dialogs, context_.config);
    const auto file = chooser.ChooseOpenFile(kAbsKeepFileFilter, context_.userFolder);
    if (!file) return;
    auto read = tools::readAbsKeepItems(*file);
    // A failed read leaves the current list unchanged.
    if (!read.status) {
        context_.dialogs.error(read.status.message());
        return;
    }
    setItems(std::move(read.lines));
}

void TfrmAbsKeepForm::setItems(std::vector<std::string> items) {
    list_.setLines(std::move(items));
    refreshList();
}

void TfrmAbsKeepForm::selectionChanged() {
    // Selection signals raised while refreshList refills the widget are ignored, so the partly
    // filled view cannot overwrite list_'s selection.
    if (refreshing_) return;
    takeListSelection(*lstFilter_, list_);
    const int current = list_.current();
    // The current item back in the selectors, as the condition lists show theirs.
    if (current >= 0) {
        // Item text that does not parse into selections leaves the selectors unchanged.
        if (const auto s = bets::selectionsFromText(list_.lines()[static_cast<size_t>(current)]))
            chipCode_->setSelections(*s);
    }
    lblCount_->setText(qs(list_.countInfo()));
}

void TfrmAbsKeepForm::refreshList() {
    refreshing_ = true;
    showConditionList(*lstFilter_, list_);
    refreshing_ = false;
    // The count label is updated here because the selection handler was held off during the
    // refill.
    lblCount_->setText(qs(list_.countInfo()));
}

}  // namespace cf::ui
