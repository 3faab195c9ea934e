/*
 * Builds the 超级媒体 filter editor: a compound media selector, four range boxes holding 0 to 3, and a
 * keep/remove choice. BuildCondition turns these into one line through app::supMediaCondition.
 * ShowCondition parses a line with app::supMediaLine and puts its parts back into the same
 * widgets. The save button writes every line in the condition list to an .lsm file. The import
 * button reads a chosen file through importMediaLines, passing the current choice and ranges, and
 * appends the lines it returns.
 */
#include "ui/filter_dialogs/kinds/flt_sup_media_dialog.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>

#include "app/file_chooser.h"
#include "app/filter_dialogs/sup_media_line.h"
#include "app/media_file.h"
#include "ui/filter_dialogs/dialog_controls.h"
#include "ui/filter_dialogs/kinds/media_file_import.h"
#include "ui/filter_dialogs/kinds/media_selectors.h"
#include "ui/qt_text.h"

namespace cf::ui {

namespace {

constexpr std::string_view kKind = "超级媒体";
constexpr std::string_view kSaveTypes = "超级媒体文件(*.lsm)|*.lsm";
constexpr std::string_view kImportTypes =
    "投注结果文件(*.txt)|*.txt|超级媒体文件(*.lsm)|*.lsm|时时彩投注结果(*.3dc)|*.3dc";

// Offers "0" to "3" and selects `chosen`. If `chosen` is not one of them, selectText gets -1 from
// findText and the box is left with no entry selected.
QComboBox* hitsBox(const char* name, const std::string& chosen, QWidget* parent) {
    QComboBox* box = namedComboBox(name, {"0", "1", "2", "3"}, parent);
    selectText(box, chosen);
    return box;
}

}  // namespace

TfrmFltSupMedia::TfrmFltSupMedia(const app::FilterDialogContext& context, QWidget* parent)
    : TFltSupForm(context, 457, parent) {
    // The editor column stacks widgets in the order they are added: media first, then ranges, then
    // the choice, with a stretch that takes up the rest.
    media_ = new MediaSelectors(this);
    editorLayout()->addWidget(media_);
    editorLayout()->addWidget(createRanges());
    editorLayout()->addWidget(createChoice());
    editorLayout()->addStretch();
    QPushButton* save = addColumnButton("btnSaveFile", QStringLiteral("保存文件"));
    QPushButton* import = addColumnButton("btnImportFile", QStringLiteral("导入文件"));
    connect(save, &QPushButton::clicked, this, &TfrmFltSupMedia::saveFile);
    connect(import, &QPushButton::clicked, this, &TfrmFltSupMedia::importFile);
    // Shows the super-tolerance control, clears the note and sizes the condition list from a
    // sample line in the widest expected form.
    setSuperToleranceVisible(true);
    setNote({});
    setListWidthFor(QStringLiteral("K|01234,56789,01234:0-2:0-3"));
}

// "[设置条件]": min "≤匹配个数≤" max, then min "≤容错个数≤" max.
QWidget* TfrmFltSupMedia::createRanges() {
    auto* group = new QGroupBox(QStringLiteral("[设置条件]"), this);
    auto* grid = new QGridLayout(group);
    // The boxes start from a default-constructed SupMediaRanges, so the dialog opens with the app
    // layer's default ranges.
    const app::SupMediaRanges defaults;
    cbxMin_ = hitsBox("cbxMin", defaults.matchMin, group);
    cbxMax_ = hitsBox("cbxMax", defaults.matchMax, group);
    cbxErrMin_ = hitsBox("cbxErrMin", defaults.errorMin, group);
    cbxErrMax_ = hitsBox("cbxErrMax", defaults.errorMax, group);
    grid->addWidget(cbxMin_, 0, 0);
    grid->addWidget(new QLabel(QStringLiteral("≤匹配个数≤"), group), 0, 1, Qt::AlignCenter);
    grid->addWidget(cbxMax_, 0, 2);
    grid->addWidget(cbxErrMin_, 1, 0);
    grid->addWidget(new QLabel(QStringLiteral("≤容错个数≤"), group), 1, 1, Qt::AlignCenter);
    grid->addWidget(cbxErrMax_, 1, 2);
    grid->setColumnStretch(3, 1);
    return group;
}

QWidget* TfrmFltSupMedia::createChoice() {
    auto* group = new QGroupBox(QStringLiteral("[过滤操作]"), this);
    auto* row = new QHBoxLayout(group);
    radKeep_ = new QRadioButton(QStringLiteral("保留"), group);
    radKeep_->setObjectName(QStringLiteral("radKeep"));
    radDel_ = new QRadioButton(QStringLiteral("滤除　符合条件的投注"), group);
    radDel_->setObjectName(QStringLiteral("radDel"));
    // Keep is the default. The two buttons share a group box, so checking one unchecks the other.
    radKeep_->setChecked(true);
    row->addWidget(radKeep_);
    row->addWidget(radDel_);
    row->addStretch();
    return group;
}

// Fields go in the order match min, match max, error min, error max, as the box texts stand.
// Nothing checks that min ≤ max.
app::SupMediaRanges TfrmFltSupMedia::ranges() const {
    return {utf8(cbxMin_->currentText()), utf8(cbxMax_->currentText()), utf8(cbxErrMin_->currentText()),
            utf8(cbxErrMax_->currentText())};
}

std::string TfrmFltSupMedia::BuildCondition() {
    return app::supMediaCondition(radDel_->isChecked(), media_->media(), ranges());
}

void TfrmFltSupMedia::ShowCondition(const std::string& line) {
    const app::SupMediaLine shown = app::supMediaLine(line);
    (shown.remove ? radDel_ : radKeep_)->setChecked(true);
    // A line without selections leaves the media selectors as they were. The choice and the four
    // boxes are always overwritten.
    if (shown.selections) media_->setSelections(*shown.selections);
    // Any range text outside "0" to "3" leaves its box with no entry selected.
    selectText(cbxMin_, shown.ranges.matchMin);
    selectText(cbxMax_, shown.ranges.matchMax);
    selectText(cbxErrMin_, shown.ranges.errorMin);
    selectText(cbxErrMax_, shown.ranges.errorMax);
}

void TfrmFltSupMedia::saveFile() {
    app::FileChooser chooser(context().dialogs, context().config);
    // The dialog suggests an .lsm name and starts in the user folder when there is one. Cancelling
    // returns before anything is written.
    const auto file = chooser.ChooseSaveFile(kSaveTypes, userFolderOf(context()), "lsm", "媒体推荐文件.lsm");
    if (!file) return;
    // Writes every line in ConditionList, not just the one being edited. A failed write shows its
    // message as an error.
    if (const base::Status written = app::writeSupMediaFile(*file, ConditionList.lines()); !written)
        context().dialogs.error(written.message());
}

void TfrmFltSupMedia::importFile() {
    // The import opens where the file dialog was last left, not in the user folder. The current
    // remove choice and ranges go with it as options for the lines it produces.
    const MediaFileImport import{kKind, kImportTypes, false, {radDel_->isChecked(), ranges()}};
    // Nothing is appended when the user cancels or the import reports a message.
    if (const auto lines = importMediaLines(context(), import)) appendLines(*lines);
}

}  // namespace cf::ui
