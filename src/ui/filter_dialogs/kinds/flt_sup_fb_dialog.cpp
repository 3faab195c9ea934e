/*
 * Builds the 超级分布 filter dialog: a media list edited through import, the chip editor, delete and
 * clear; four count rows for media hit at 3, 2, 1 and 0 positions; and two linked item tolerances.
 * The widgets only hold values. condition() gathers them into an app::SupFBCondition, which
 * app::supFBLine turns into the condition text, and ShowCondition runs the other way through
 * app::parseSupFBLine and showFields. refreshMediaCount rewrites the "position/count" label after
 * each change to the list. refreshItemTolerance keeps the enabled state of the tolerance fields in
 * step with their ticks.
 */
#include "ui/filter_dialogs/kinds/flt_sup_fb_dialog.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "app/file_chooser.h"
#include "app/filter_dialogs/media_import.h"
#include "ui/chip_edit_dialog.h"
#include "ui/filter_dialogs/assistant_button.h"
#include "ui/filter_dialogs/dialog_controls.h"
#include "ui/qt_text.h"

namespace cf::ui {

namespace {

constexpr int kHelpContext = 478;
// Passed to app::importMediaFile so the import knows which dialog kind is reading the file.
constexpr std::string_view kKind = "超级分布";
// Description and pattern pairs separated by "|", in the form ChooseOpenFiles is given them.
constexpr std::string_view kImportTypes =
    "文本文件(*.txt)|*.txt|时时彩投注结果(*.3dc)|*.3dc|超级媒体文件(*.lsm)|*.lsm";
// Upper bound of every count and band spin box in the four count rows.
constexpr int kMaxCount = 1000000;
// Upper bound of the item tolerance fields, which therefore run from 0 to 4.
constexpr int kMaxItems = 4;
// The count rows top to bottom.
constexpr int kRowOrder[] = {3, 2, 1, 0};

// Every field made here starts at 0, the bottom of its range.
QSpinBox* spinField(const QString& name, int max, QWidget* parent) {
    auto* field = new QSpinBox(parent);
    field->setObjectName(name);
    field->setRange(0, max);
    return field;
}

}  // namespace

// createCountRows must run before refreshItemTolerance, because that call reads the tolerance
// ticks created there. The last call sets the label to "0/0" for the empty list.
TfrmFltSupFB::TfrmFltSupFB(const app::FilterDialogContext& context, QWidget* parent)
    : TFltSupForm(context, kHelpContext, parent) {
    editorLayout()->addWidget(createMediaBox(), 1);
    editorLayout()->addWidget(createCountRows());
    setNote(QStringLiteral("注：不符合以上条件的投注将被滤除"));
    refreshItemTolerance();
    refreshMediaCount();
    // Room for the long condition lines.
    resize(sizeHint() + QSize(160, 0));
}

// Selection changes and clicks both refresh the label. A double click reaches editMedia, which
// edits the item the click has just made current.
QWidget* TfrmFltSupFB::createMediaBox() {
    auto* box = new QGroupBox(QStringLiteral("媒体列表"), this);
    auto* row = new QHBoxLayout(box);
    auto* listColumn = new QVBoxLayout;
    lstMt_ = new QListWidget(box);
    lstMt_->setObjectName(QStringLiteral("lstMt"));
    lstMt_->setMinimumHeight(110);
    lblCount_ = new QLabel(box);
    lblCount_->setObjectName(QStringLiteral("lblCount"));
    listColumn->addWidget(lstMt_, 1);
    listColumn->addWidget(lblCount_);
    row->addLayout(listColumn, 1);
    auto* buttons = buttonColumn({{"btnMtImport", QStringLiteral("导入"), [this] { importMedia(); }},
                                  {"btnMtAdd", QStringLiteral("添加"), [this] { addMedia(); }},
                                  {"btnMtEdit", QStringLiteral("编辑"), [this] { editMedia(); }},
                                  {"btnMtDelete", QStringLiteral("删除"), [this] { deleteMedia(); }},
                                  {"btnMtClear", QStringLiteral("清空"), [this] { clearMedia(); }}},
                                 box);
    row->addLayout(buttons);
    connect(lstMt_, &QListWidget::currentRowChanged, this, &TfrmFltSupFB::refreshMediaCount);
    connect(lstMt_, &QListWidget::itemClicked, this, &TfrmFltSupFB::refreshMediaCount);
    connect(lstMt_, &QListWidget::itemDoubleClicked, this, &TfrmFltSupFB::editMedia);
    return box;
}

// Row n: "命中 n 位媒体", "个数范围" min "－" max, "容错范围" min "－" max;
// then the item tolerances and "统计".
QWidget* TfrmFltSupFB::createCountRows() {
    // Grid columns: 0 holds the tick, 1 to 3 the count range, 4 a 12-pixel gap, 5 to 7 the band
    // range and 8 the stretch. Each header label spans three columns.
    auto* box = new QGroupBox(QStringLiteral("命中分布"), this);
    auto* grid = new QGridLayout(box);
    grid->addWidget(new QLabel(QStringLiteral("个数范围"), box), 0, 1, 1, 3, Qt::AlignCenter);
    grid->addWidget(new QLabel(QStringLiteral("容错范围"), box), 0, 5, 1, 3, Qt::AlignCenter);
    int gridRow = 1;
    // Rows are laid out in kRowOrder, so hit class 3 is on top, but each row is stored at
    // rows_[n]. The index of rows_ therefore always equals the hit class, whatever the row's place
    // on screen.
    for (int n : kRowOrder) {
        CountRow& row = rows_[static_cast<size_t>(n)];
        row.tick = new QCheckBox(QStringLiteral("命中 %1 位媒体").arg(n), box);
        row.tick->setObjectName(QStringLiteral("chkShot%1").arg(n));
        const QString names[] = {QStringLiteral("edtShotMin%1"), QStringLiteral("edtShotMax%1"),
                                 QStringLiteral("edtErrMin%1"), QStringLiteral("edtErrMax%1")};
        // For n = 2 the fields get the object names edtShotMin2, edtShotMax2, edtErrMin2 and
        // edtErrMax2.
        for (size_t i = 0; i < row.fields.size(); ++i) row.fields[i] = spinField(names[i].arg(n), kMaxCount, box);
        grid->addWidget(row.tick, gridRow, 0);
        grid->addWidget(row.fields[0], gridRow, 1);
        grid->addWidget(new QLabel(QStringLiteral("－"), box), gridRow, 2);
        grid->addWidget(row.fields[1], gridRow, 3);
        grid->addWidget(row.fields[2], gridRow, 5);
        grid->addWidget(new QLabel(QStringLiteral("－"), box), gridRow, 6);
        grid->addWidget(row.fields[3], gridRow, 7);
        ++gridRow;
    }
    grid->setColumnMinimumWidth(4, 12);
    grid->setColumnStretch(8, 1);
    // Both tolerances go on the grid row after the four count rows, that is row 5, spanning
    // columns 0 to 7.
    itemErr_ = createItemTolerance("ItemErr", QStringLiteral("≤项容错≤"), box);
    itemSup_ = createItemTolerance("ItemSup", QStringLiteral("≤项超容≤"), box);
    auto* itemRow = new QHBoxLayout;
    itemRow->addWidget(itemErr_.box);
    itemRow->addSpacing(12);
    itemRow->addWidget(itemSup_.box);
    itemRow->addStretch();
    itemRow->addWidget(createStatisticsButton(box));
    grid->addLayout(itemRow, gridRow, 0, 1, 8);
    return box;
}

// chk<kind> [edt<kind>Min] label [edt<kind>Max], the fields 0 to 4.
TfrmFltSupFB::ItemTolerance TfrmFltSupFB::createItemTolerance(const char* kind, const QString& label,
                                                              QWidget* parent) {
    // For kind "ItemErr" the names are chkItemErr, edtItemErrMin and edtItemErrMax. Connecting the
    // tick makes every toggle rerun refreshItemTolerance.
    ItemTolerance item;
    item.box = new QWidget(parent);
    auto* layout = new QHBoxLayout(item.box);
    layout->setContentsMargins(0, 0, 0, 0);
    const QString name = QString::fromLatin1(kind);
    item.tick = new QCheckBox(item.box);
    item.tick->setObjectName("chk" + name);
    item.min = spinField("edt" + name + "Min", kMaxItems, item.box);
    item.max = spinField("edt" + name + "Max", kMaxItems, item.box);
    for (QWidget* w : std::initializer_list<QWidget*>{item.tick, item.min, new QLabel(label, item.box), item.max})
        layout->addWidget(w);
    connect(item.tick, &QCheckBox::toggled, this, &TfrmFltSupFB::refreshItemTolerance);
    return item;
}

// "统计": the media assistant on the count of one row.
QWidget* TfrmFltSupFB::createStatisticsButton(QWidget* parent) {
    // The button is disabled when the context offers no media assistant. Its menu has one action
    // per count row, in the same top-to-bottom order as the rows.
    QPushButton* button = namedButton("btnStat", QStringLiteral("统计"), parent);
    button->setEnabled(static_cast<bool>(context().assistants.media));
    auto* menu = new QMenu(button);
    for (int n : kRowOrder)
        connect(menu->addAction(QStringLiteral("命中%1位媒体个数").arg(n)), &QAction::triggered, this,
                [this, n] { countStatistics(n); });
    button->setMenu(menu);
    return button;
}

// The answer's range becomes the count range of row n.
void TfrmFltSupFB::countStatistics(int n) {
    // With an empty list no question is asked; only a notice is shown.
    if (lstMt_->count() == 0) {
        context().dialogs.information(kNoMediaToCount);
        return;
    }
    // The question carries the media texts and, for n = 2, "命中2位". If there is no answer or
    // answerBounds yields nothing, no field changes. Only the count min and max are set; the band
    // fields stay as they were.
    const auto answer = askMedia(*this, context(), {media(), "命中" + std::to_string(n) + "位"});
    const auto bounds = answer ? app::answerBounds(*answer) : std::nullopt;
    if (!bounds) return;
    CountRow& row = rows_[static_cast<size_t>(n)];
    row.fields[0]->setValue(bounds->first);
    row.fields[1]->setValue(bounds->second);
}

// The item tolerance enables its fields and the item super tolerance,
// whose fields follow it while it is enabled and ticked.
void TfrmFltSupFB::refreshItemTolerance() {
    // Example: with chkItemErr unticked, all four fields and chkItemSup are disabled, but
    // chkItemSup keeps its checked state for when chkItemErr is ticked again.
    const bool err = itemErr_.tick->isChecked();
    itemErr_.min->setEnabled(err);
    itemErr_.max->setEnabled(err);
    itemSup_.tick->setEnabled(err);
    const bool sup = err && itemSup_.tick->isChecked();
    itemSup_.min->setEnabled(sup);
    itemSup_.max->setEnabled(sup);
}

// Each row is copied to c.rows[n] by hit class. Values are read even from unticked rows and
// disabled fields.
app::SupFBCondition TfrmFltSupFB::condition() const {
    app::SupFBCondition c;
    c.media = media();
    for (size_t n = 0; n < rows_.size(); ++n) {
        const CountRow& row = rows_[n];
        c.rows[n] = {row.tick->isChecked(), row.fields[0]->value(), row.fields[1]->value(), row.fields[2]->value(),
                     row.fields[3]->value()};
    }
    c.itemErr = itemErr_.tick->isChecked();
    c.itemErrMin = itemErr_.min->value();
    c.itemErrMax = itemErr_.max->value();
    c.itemSup = itemSup_.tick->isChecked();
    c.itemSupMin = itemSup_.min->value();
    c.itemSupMax = itemSup_.max->value();
    return c;
}

// The list is cleared first so the media are not appended twice. An unticked row keeps whatever
// its fields already held. setValue clamps each number to the field's range.
void TfrmFltSupFB::showFields(const app::SupFBCondition& c) {
    lstMt_->clear();
    appendMedia(c.media);
    for (size_t n = 0; n < rows_.size(); ++n) {
        const app::SupFBCountRow& shown = c.rows[n];
        rows_[n].tick->setChecked(shown.ticked);
        if (!shown.ticked) continue;
        const int values[] = {shown.countMin, shown.countMax, shown.bandMin, shown.bandMax};
        for (size_t i = 0; i < rows_[n].fields.size(); ++i) rows_[n].fields[i]->setValue(values[i]);
    }
    itemErr_.tick->setChecked(c.itemErr);
    itemSup_.tick->setChecked(c.itemSup);
    if (c.itemErr) {
        itemErr_.min->setValue(c.itemErrMin);
        itemErr_.max->setValue(c.itemErrMax);
    }
    if (c.itemSup) {
        itemSup_.min->setValue(c.itemSupMin);
        itemSup_.max->setValue(c.itemSupMax);
    }
    // setChecked emits toggled only when the state changes, so this call sets the enabled state
    // even when neither tick changed.
    refreshItemTolerance();
}

// The dialogs service is passed to supFBLine together with the gathered condition.
std::string TfrmFltSupFB::BuildCondition() { return app::supFBLine(condition(), context().dialogs); }

void TfrmFltSupFB::ShowCondition(const std::string& line) { showFields(app::parseSupFBLine(line)); }

// The list texts in list order, converted to UTF-8.
std::vector<std::string> TfrmFltSupFB::media() const {
    std::vector<std::string> texts;
    for (int i = 0; i < lstMt_->count(); ++i) texts.push_back(utf8(lstMt_->item(i)->text()));
    return texts;
}

void TfrmFltSupFB::appendMedia(const std::vector<std::string>& texts) {
    for (const std::string& text : texts) lstMt_->addItem(qs(text));
    refreshMediaCount();
}

// The chosen files in turn; a missing one ends the import, one that cannot
// be read is skipped.
void TfrmFltSupFB::importMedia() {
    // The user folder is passed only when it is non-empty; otherwise the chooser picks its own
    // start folder.
    app::FileChooser chooser(context().dialogs, context().config);
    const auto folder = context().userFolder.empty() ? std::nullopt : std::optional(context().userFolder);
    for (const auto& file : chooser.ChooseOpenFiles(kImportTypes, folder)) {
        // A file's lines are appended and its message shown before stop is checked, so the lines
        // read before a stop are kept.
        const app::MediaImport read = app::importMediaFile(kKind, file);
        appendMedia(read.lines);
        if (!read.message.empty()) context().dialogs.information(read.message);
        if (read.stop) break;
    }
}

// Selecting the new last row fires currentRowChanged, which moves the label's position to that
// row.
void TfrmFltSupFB::addMedia() {
    TfrmChipEdit editor(this);
    editor.setWindowTitle(QStringLiteral("输入媒体复式"));
    if (editor.exec() != QDialog::Accepted) return;
    appendMedia({editor.media()});
    lstMt_->setCurrentRow(lstMt_->count() - 1);
}

// If the editor refuses the current text, a notice is shown and the item is left unchanged. A
// cancel also leaves it unchanged. The label needs no refresh because neither the position nor the
// count changes.
void TfrmFltSupFB::editMedia() {
    QListWidgetItem* item = lstMt_->currentItem();
    if (!item) return;
    TfrmChipEdit editor(this);
    editor.setWindowTitle(QStringLiteral("输入媒体复式"));
    if (!editor.setMedia(utf8(item->text()))) {
        context().dialogs.information(app::kBadMedia);
        return;
    }
    if (editor.exec() != QDialog::Accepted) return;
    item->setText(qs(editor.media()));
}

// Deleting a null current item does nothing. Deleting an item removes it from the list before the
// label is refreshed.
void TfrmFltSupFB::deleteMedia() {
    delete lstMt_->currentItem();
    refreshMediaCount();
}

void TfrmFltSupFB::clearMedia() {
    lstMt_->clear();
    refreshMediaCount();
}

// "%d/%d": the selected position from 1 (0 without one) and the count.
void TfrmFltSupFB::refreshMediaCount() {
    lblCount_->setText(QStringLiteral("%1/%2").arg(lstMt_->currentRow() + 1).arg(lstMt_->count()));
}

}  // namespace cf::ui
