/*
 * Builds the 超级对比 filter dialog in two steps: a media table of name and predicted result, edited
 * through add, edit, delete, clear and import; and a condition comparing media A and B by the
 * range of their hit-count difference and a wider band. The two name boxes list the table's names
 * in table order, so an index in a box is also a table row. appendRow, clearRows and deleteMedia
 * keep the boxes and the table in step. GetConditionLines writes the table as the first line ahead
 * of the base form's condition lines, and SetConditionLines splits them the same way. Added and
 * edited media are also stored in the database for the selected issue.
 */
#include "ui/filter_dialogs/kinds/flt_sup_mcomp_dialog.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

#include "app/file_chooser.h"
#include "app/filter_dialogs/media_import.h"
#include "app/filter_dialogs/sup_fb_condition.h"
#include "app/media_matches.h"
#include "data/dm_3d.h"
#include "ui/chip_media_dialog.h"
#include "ui/filter_dialogs/assistant_button.h"
#include "ui/filter_dialogs/dialog_controls.h"
#include "ui/hour_glass.h"
#include "ui/qt_text.h"

namespace cf::ui {

namespace {

constexpr int kHelpContext = 483;
constexpr std::string_view kKind = "超级对比";
constexpr std::string_view kImportTypes = "媒体投注文件(*.mdc)|*.mdc";
// Entries of the difference boxes at indexes 0 to 6. showAnswer widens the band by moving along
// these indexes, so it relies on this ascending order.
constexpr std::string_view kDifferences[] = {"-3", "-2", "-1", "0", "1", "2", "3"};
constexpr std::string_view kNoMediaChosen = "对不起，请选择需要分析的媒体！";

// Column indexes of the media table, used both for reading and for writing its items.
enum Column { NameColumn, MediaColumn };

// The box is editable, but NoInsert keeps typed names out of its list, so the list keeps matching
// the table rows one for one.
QComboBox* nameBox(const char* name, QWidget* parent) {
    auto* box = namedComboBox(name, {}, parent);
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    box->setMinimumWidth(90);
    return box;
}

QLineEdit* mediaEdit(const char* name, QWidget* parent) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setMinimumWidth(130);
    return edit;
}

QComboBox* differenceBox(const char* name, std::string_view chosen, QWidget* parent) {
    QComboBox* box = namedComboBox(name, textList(kDifferences), parent);
    selectText(box, chosen);
    return box;
}

// A name box loses the name at `index`; the name shown stays unless it was
// that entry.
void removeName(QComboBox* box, int index) {
    // Example: with names X, Y, Z and Y shown, removing index 1 blanks the text, while removing
    // index 0 keeps Y. The text is saved before removeItem, which may change the current entry,
    // and restored after it.
    const QString shown = box->currentIndex() == index ? QString() : box->currentText();
    box->removeItem(index);
    box->setEditText(shown);
}

}  // namespace

// The base form must already hold a child named btnHelp; the result of findChild is used without a
// null check.
TfrmFltSupMComp::TfrmFltSupMComp(const app::FilterDialogContext& context, QWidget* parent)
    : TFltSupForm(context, kHelpContext, parent) {
    editorLayout()->addWidget(createMediaBox(), 1);
    editorLayout()->addWidget(createConditionBox());
    setSuperToleranceVisible(true);
    setNote(QStringLiteral("注：不符合以上条件的投注将被滤除"));
    findChild<QPushButton*>(QStringLiteral("btnHelp"))->setText(QStringLiteral("帮 助"));
    // Room for the long condition lines.
    resize(sizeHint() + QSize(160, 0));
}

QWidget* TfrmFltSupMComp::createMediaBox() {
    auto* box = new QGroupBox(QStringLiteral("[第一步：录入媒体推荐投注]"), this);
    auto* row = new QHBoxLayout(box);
    // Extended selection lets deleteMedia remove several rows at once. A double click opens the
    // row in editMedia.
    lvwMTData_ = new QTreeWidget(box);
    lvwMTData_->setObjectName(QStringLiteral("lvwMTData"));
    lvwMTData_->setHeaderLabels({QStringLiteral("媒体名称"), QStringLiteral("预测结果")});
    lvwMTData_->setColumnWidth(NameColumn, 100);
    lvwMTData_->setRootIsDecorated(false);
    lvwMTData_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lvwMTData_->setMinimumHeight(120);
    row->addWidget(lvwMTData_, 1);
    auto* buttons = buttonColumn({{"btnMtAdd", QStringLiteral("添加"), [this] { addMedia(); }},
                                  {"btnMtDelete", QStringLiteral("删除"), [this] { deleteMedia(); }},
                                  {"btnMtClear", QStringLiteral("清空"), [this] { clearMedia(); }},
                                  {"btnMtImport", QStringLiteral("导入"), [this] { importMedia(); }}},
                                 box);
    row->addLayout(buttons);
    connect(lvwMTData_, &QTreeWidget::itemDoubleClicked, this, &TfrmFltSupMComp::editMedia);
    return box;
}

// The defaults are a difference range of -1 to 1 and a band of -2 to 2.
QWidget* TfrmFltSupMComp::createConditionBox() {
    auto* box = new QGroupBox(QStringLiteral("[第二步：设置过滤条件]"), this);
    auto* grid = new QGridLayout(box);
    cbxMTName1_ = nameBox("cbxMTName1", box);
    cbxMTName2_ = nameBox("cbxMTName2", box);
    edtMedia1_ = mediaEdit("edtMedia1", box);
    edtMedia2_ = mediaEdit("edtMedia2", box);
    cbxMin_ = differenceBox("cbxMin", "-1", box);
    cbxMax_ = differenceBox("cbxMax", "1", box);
    cbxErrMin_ = differenceBox("cbxErrMin", "-2", box);
    cbxErrMax_ = differenceBox("cbxErrMax", "2", box);
    auto media = [&](int row, const QString& label, QComboBox* name, QLineEdit* edit) {
        grid->addWidget(new QLabel(label, box), row, 0);
        auto* pair = new QHBoxLayout;
        pair->addWidget(name);
        pair->addWidget(edit, 1);
        grid->addLayout(pair, row, 1);
    };
    auto range = [&](int row, const QString& label, QComboBox* min, QComboBox* max) {
        grid->addWidget(new QLabel(label, box), row, 0);
        auto* pair = new QHBoxLayout;
        pair->addWidget(min);
        pair->addWidget(new QLabel(QStringLiteral("-"), box));
        pair->addWidget(max);
        pair->addStretch();
        grid->addLayout(pair, row, 1);
    };
    media(0, QStringLiteral("A："), cbxMTName1_, edtMedia1_);
    media(1, QStringLiteral("B："), cbxMTName2_, edtMedia2_);
    range(2, QStringLiteral("媒体A-B 命中个数差范围："), cbxMin_, cbxMax_);
    range(3, QStringLiteral("媒体A-B 命中个数差容错范围："), cbxErrMin_, cbxErrMax_);
    // The button asks the question built by assistantQuestion and passes the answer to showAnswer.
    grid->addWidget(mediaAssistantButton(
                        *this, context(), [this] { return assistantQuestion(); },
                        [this](const app::AssistantAnswer& answer) { showAnswer(answer); }, box),
                    4, 1, Qt::AlignRight);
    // Choosing a name shows that row's media beside it.
    for (auto [name, edit] : {std::pair{cbxMTName1_, edtMedia1_}, std::pair{cbxMTName2_, edtMedia2_}}) {
        // The activated index is used as a table row, which holds only while the box list mirrors
        // the table. An index with no row finds a null item and leaves the media text as it is.
        connect(name, qOverload<int>(&QComboBox::activated), this, [this, edit = edit](int index) {
            if (QTreeWidgetItem* item = lvwMTData_->topLevelItem(index)) edit->setText(item->text(MediaColumn));
        });
    }
    return box;
}

// Media A "|" media B, asked once the stored hits of every media are brought
// up to date.
std::optional<MediaQuestion> TfrmFltSupMComp::assistantQuestion() const {
    // Both names must be non-empty. The stored hits are refreshed only when both a database and a
    // progress display exist, and a failure shows its message and asks nothing. Names M1 and M2
    // give the question text "M1|M2".
    const std::string nameA = utf8(cbxMTName1_->currentText()), nameB = utf8(cbxMTName2_->currentText());
    if (nameA.empty() || nameB.empty()) {
        context().dialogs.information(kNoMediaChosen);
        return std::nullopt;
    }
    if (context().database && context().progress) {
        if (const base::Status updated = app::updateMediaMatches(*context().database, *context().progress); !updated) {
            context().dialogs.error(updated.message());
            return std::nullopt;
        }
    }
    return MediaQuestion{{}, nameA + "|" + nameB};
}

// The difference range as answered; its band two entries wider on each side,
// within the entries offered.
void TfrmFltSupMComp::showAnswer(const app::AssistantAnswer& answer) {
    // Example: an answer of -1 to 1 selects indexes 2 and 4, giving a band of index 0 ("-3") to
    // index 6 ("3"). An answer of 0 to 2 selects indexes 3 and 5, and the band becomes "-2" to "3"
    // because the upper side is capped at the last index. When a box has no current entry, its
    // side of the band is left unchanged.
    selectText(cbxMin_, answer.minimum);
    selectText(cbxMax_, answer.maximum);
    if (cbxMin_->currentIndex() >= 0) cbxErrMin_->setCurrentIndex(std::max(cbxMin_->currentIndex() - 2, 0));
    if (cbxMax_->currentIndex() >= 0)
        cbxErrMax_->setCurrentIndex(std::min(cbxMax_->currentIndex() + 2, cbxErrMax_->count() - 1));
}

// The media table line first; nothing at all without media and conditions.
std::vector<std::string> TfrmFltSupMComp::GetConditionLines() const {
    // As soon as either part is non-empty, the table line is written, even for an empty table, so
    // the first line is always the table.
    const auto table = rows();
    const auto& conditions = ConditionList.lines();
    if (table.empty() && conditions.empty()) return {};
    std::vector<std::string> lines{app::mediaTableLine(table)};
    lines.insert(lines.end(), conditions.begin(), conditions.end());
    return lines;
}

// Precondition: the lines come in the GetConditionLines layout, since a non-empty list always has
// its first line parsed as the table. The rows are cleared before anything is read.
void TfrmFltSupMComp::SetConditionLines(const std::vector<std::string>& lines) {
    clearRows();
    if (lines.empty()) return TFltSupForm::SetConditionLines({});
    for (const app::MediaRow& row : app::parseMediaTableLine(lines.front())) appendRow(row);
    TFltSupForm::SetConditionLines({lines.begin() + 1, lines.end()});
}

// Names and media are taken as shown, so a typed name or hand-edited media text goes into the line
// even if no table row matches.
std::string TfrmFltSupMComp::BuildCondition() {
    return app::mediaCompareLine({utf8(cbxMTName1_->currentText()), utf8(edtMedia1_->text()),
                                  utf8(cbxMTName2_->currentText()), utf8(edtMedia2_->text()),
                                  utf8(cbxMin_->currentText()), utf8(cbxMax_->currentText()),
                                  utf8(cbxErrMin_->currentText()), utf8(cbxErrMax_->currentText())});
}

// setEditText shows the names without choosing a list entry, so the box lists stay as they are.
void TfrmFltSupMComp::ShowCondition(const std::string& line) {
    const app::MediaCompareCondition c = app::parseMediaCompareLine(line);
    cbxMTName1_->setEditText(qs(c.nameA));
    edtMedia1_->setText(qs(c.mediaA));
    cbxMTName2_->setEditText(qs(c.nameB));
    edtMedia2_->setText(qs(c.mediaB));
    selectText(cbxMin_, c.min);
    selectText(cbxMax_, c.max);
    selectText(cbxErrMin_, c.bandMin);
    selectText(cbxErrMax_, c.bandMax);
}

std::vector<app::MediaRow> TfrmFltSupMComp::rows() const {
    std::vector<app::MediaRow> out;
    for (int i = 0; i < lvwMTData_->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = lvwMTData_->topLevelItem(i);
        out.push_back({utf8(item->text(NameColumn)), utf8(item->text(MediaColumn))});
    }
    return out;
}

// The name boxes offer the new name without choosing it.
void TfrmFltSupMComp::appendRow(const app::MediaRow& row) {
    // Adding the first item to an empty box can make it the current entry, so the shown text is
    // saved and put back. Duplicate names are not checked and are appended again.
    lvwMTData_->addTopLevelItem(new QTreeWidgetItem({qs(row.name), qs(row.media)}));
    for (QComboBox* box : {cbxMTName1_, cbxMTName2_}) {
        const QString shown = box->currentText();
        box->addItem(qs(row.name));
        box->setEditText(shown);
    }
}

void TfrmFltSupMComp::clearRows() {
    lvwMTData_->clear();
    for (QComboBox* box : {cbxMTName1_, cbxMTName2_}) box->clear();
}

// Without a database nothing is stored. A failed save only shows a notice; the row stays in the
// table.
void TfrmFltSupMComp::saveMedia(const app::MediaRow& row, int straightCount) {
    data::Tdm3D* database = context().database;
    if (!database) return;
    const auto& at = context().indicators;
    if (!database->SaveMedia(row.name, at.selectedIssue, straightCount, at.gameId, row.media))
        context().dialogs.information(app::kSaveMediaFailed);
}

// The row is listed even when the media table refuses it.
void TfrmFltSupMComp::addMedia() {
    TfrmChipMedia editor(context().database, this);
    if (editor.exec() != QDialog::Accepted) return;
    // The editor's name passes through mediaRowName before the row is listed and saved.
    const app::MediaRow row{app::mediaRowName(editor.mediaName()), editor.media()};
    appendRow(row);
    saveMedia(row, editor.straightCount());
}

// The name is shown fixed, so only the media column can change. Media the editor refuses produce a
// notice, and the editor is never opened.
void TfrmFltSupMComp::editMedia(QTreeWidgetItem* item) {
    TfrmChipMedia editor(context().database, this);
    if (!editor.setMedia(utf8(item->text(MediaColumn)))) {
        context().dialogs.information(app::kBadMedia);
        return;
    }
    editor.showFixedName(utf8(item->text(NameColumn)));
    if (editor.exec() != QDialog::Accepted) return;
    item->setText(MediaColumn, qs(editor.media()));
    saveMedia({utf8(item->text(NameColumn)), editor.media()}, editor.straightCount());
}

// Every selected row from the last, with the names at its position; the
// media table keeps them.
void TfrmFltSupMComp::deleteMedia() {
    // Going from the last row down keeps the lower indexes valid while rows are taken out. The
    // same index is removed from both name boxes so they stay aligned with the table.
    for (int i = lvwMTData_->topLevelItemCount() - 1; i >= 0; --i) {
        if (!lvwMTData_->topLevelItem(i)->isSelected()) continue;
        delete lvwMTData_->takeTopLevelItem(i);
        for (QComboBox* box : {cbxMTName1_, cbxMTName2_}) removeName(box, i);
    }
}

void TfrmFltSupMComp::clearMedia() {
    // Nothing is asked for an empty table. Clearing touches only the table and the name boxes, not
    // the database.
    if (lvwMTData_->topLevelItemCount() > 0 && context().dialogs.question(app::kClearMediaQuestion)) clearRows();
}

void TfrmFltSupMComp::importMedia() {
    app::FileChooser chooser(context().dialogs, context().config);
    const auto folder = context().userFolder.empty() ? std::nullopt : std::optional(context().userFolder);
    const auto file = chooser.ChooseOpenFile(kImportTypes, folder);
    if (!file) return;
    // Only the file reading runs under the hourglass. Imported rows get their names normalised and
    // are listed, but they are not saved to the database. The message is shown after all rows have
    // been appended.
    app::MediaImport read;
    {
        HourGlass hourglass;  // while the file is read
        read = app::importMediaFile(kKind, *file);
    }
    for (const std::string& line : read.lines) {
        app::MediaRow row = app::mediaRowOf(line);
        row.name = app::mediaRowName(row.name);
        appendRow(row);
    }
    if (!read.message.empty()) context().dialogs.information(read.message);
}

}  // namespace cf::ui
