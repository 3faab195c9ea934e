/*
 * Implements the 交集滤除 and 交集保留 list dialog on TFltSupForm. Each condition line is the media text
 * of a TfraChipCode selection. app::mediaOfSelections converts a selection to a line and
 * app::selectionsOfMedia converts a line back. Lines can also be appended in bulk from a bet file,
 * and kind_ is passed to that import.
 */
#include "ui/filter_dialogs/kinds/flt_intersection_ex_dialog.h"

#include <QPushButton>
#include <QVBoxLayout>

#include "app/filter_dialogs/media_text.h"
#include "ui/chip_code_frame.h"
#include "ui/filter_dialogs/kinds/media_file_import.h"
#include "ui/random_source.h"

namespace cf::ui {

namespace {

constexpr std::string_view kImportTypes =
    "投注结果文件(*.txt)|*.txt|时时彩投注结果(*.3dc)|*.3dc|所有文件(*.*)|*.*";

}  // namespace

TfrmFltIntersectionEx::TfrmFltIntersectionEx(std::string_view kind, const app::FilterDialogContext& context,
                                             QWidget* parent)
    : TFltSupForm(context, 451, parent), kind_(kind) {
    chipCode_ = new TfraChipCode(randomSource(), this);
    chipCode_->setObjectName(QStringLiteral("fraChipCode"));
    editorLayout()->addWidget(chipCode_);
    editorLayout()->addStretch();
    QPushButton* import = addColumnButton("btnImportFile", QStringLiteral("从文件导入>>"));
    connect(import, &QPushButton::clicked, this, &TfrmFltIntersectionEx::importFile);
    setOwnToleranceVisible(false);
    setAssistantButtons(false, false);
    // Any kind other than exactly "交集保留" gets the removal note.
    setNote(kind == "交集保留" ? QStringLiteral("注：跟以上投注相同的注将被保留")
                               : QStringLiteral("注：跟以上投注相同的注将被滤除"));
    setListWidthFor(QStringLiteral("01234,56789,01234"));
}

std::string TfrmFltIntersectionEx::BuildCondition() { return app::mediaOfSelections(chipCode_->selections()); }

void TfrmFltIntersectionEx::ShowCondition(const std::string& line) {
    // A line that selectionsOfMedia cannot read leaves the selector as it was.
    if (const auto selections = app::selectionsOfMedia(line)) chipCode_->setSelections(*selections);
}

void TfrmFltIntersectionEx::importFile() {
    // Lines are appended only when importMediaLines returns a value.
    if (const auto lines = importMediaLines(context(), {kind_, kImportTypes, true})) appendLines(*lines);
}

}  // namespace cf::ui
