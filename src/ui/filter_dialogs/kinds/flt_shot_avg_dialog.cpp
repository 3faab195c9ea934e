/*
 * Builds the 平均命中 dialog on the list form TFltSupForm. The list holds media texts composed with
 * MediaSelectors, and a min/max edit pair under it holds the average-hit range. GetConditionLines
 * merges the range and the media through shotAvgLines; SetConditionLines splits them again and
 * hands only the media to the base list. Media can also come from an imported file, which replaces
 * the list. The media assistant fills both edits from its answer.
 */
#include "ui/filter_dialogs/kinds/flt_shot_avg_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include "app/filter_dialogs/shot_avg_lines.h"
#include "ui/filter_dialogs/assistant_button.h"
#include "ui/filter_dialogs/kinds/media_file_import.h"
#include "ui/filter_dialogs/kinds/media_selectors.h"
#include "ui/qt_text.h"

namespace cf::ui {

namespace {

constexpr std::string_view kKind = "平均命中";
// The file types come as description and pattern pairs, separated by '|', and are passed on to
// importMediaLines.
constexpr std::string_view kImportTypes =
    "投注结果文件(*.txt)|*.txt|时时彩投注结果(*.3dc)|*.3dc|超级媒体文件(*.lsm)|*.lsm";

// Digits and "." only.
QLineEdit* averageEdit(const char* name, const std::string& text, QWidget* parent) {
    auto* edit = new QLineEdit(qs(text), parent);
    edit->setObjectName(QString::fromLatin1(name));
    // Any mix of digits and dots gets past the validator. Whether the text is a usable number is
    // left to shotAvgLines.
    edit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9.]*")), edit));
    // The edit is as wide as the text "0.0000" plus 16 pixels.
    edit->setFixedWidth(edit->fontMetrics().horizontalAdvance(QStringLiteral("0.0000")) + 16);
    return edit;
}

}  // namespace

TfrmFltShotAvg::TfrmFltShotAvg(const app::FilterDialogContext& context, QWidget* parent)
    : TFltSupForm(context, 459, parent) {
    media_ = new MediaSelectors(this);
    editorLayout()->addWidget(media_);
    editorLayout()->addStretch();
    QPushButton* import = addColumnButton("btnImportFile", QStringLiteral("导入文件>>"));
    connect(import, &QPushButton::clicked, this, &TfrmFltShotAvg::importFile);
    addUnderList(createRange());
    setOwnToleranceVisible(false);
    setAssistantButtons(false, false);
    setNote({});
    // Sizes the list for a sample media text of three digit groups.
    setListWidthFor(QStringLiteral("01234,56789,01234"));
}

// edtMinVal "≤以上媒体的平均命中范围≤" edtMaxVal, and "过滤助手".
QWidget* TfrmFltShotAvg::createRange() {
    auto* row = new QWidget(this);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    // Both edits start from AverageRange's default bounds.
    const app::AverageRange defaults;
    edtMinVal_ = averageEdit("edtMinVal", defaults.min, row);
    edtMaxVal_ = averageEdit("edtMaxVal", defaults.max, row);
    layout->addWidget(edtMinVal_);
    layout->addWidget(new QLabel(QStringLiteral("≤以上媒体的平均命中范围≤"), row));
    layout->addWidget(edtMaxVal_);
    layout->addStretch();
    layout->addWidget(mediaAssistantButton(
        *this, context(), [this] { return assistantQuestion(); },
        [this](const app::AssistantAnswer& answer) {
            edtMinVal_->setText(qs(answer.minimum));
            edtMaxVal_->setText(qs(answer.maximum));
        },
        row));
    return row;
}

// The media texts, asked about under the caption.
std::optional<MediaQuestion> TfrmFltShotAvg::assistantQuestion() const {
    // With an empty list the assistant is not asked; kNoMediaToCount is shown instead.
    if (ConditionList.lines().empty()) {
        context().dialogs.information(kNoMediaToCount);
        return std::nullopt;
    }
    return MediaQuestion{ConditionList.lines(), utf8(windowTitle())};
}

std::vector<std::string> TfrmFltShotAvg::GetConditionLines() const {
    const app::AverageRange range{utf8(edtMinVal_->text()), utf8(edtMaxVal_->text())};
    app::ShotAvgLines lines = app::shotAvgLines(range, ConditionList.lines());
    // A message from shotAvgLines is shown, and whatever lines it produced are still returned.
    if (!lines.message.empty()) context().dialogs.information(lines.message);
    return std::move(lines.lines);
}

void TfrmFltShotAvg::SetConditionLines(const std::vector<std::string>& lines) {
    const app::ShotAvgSettings settings = app::splitShotAvgLines(lines);
    // The edits change only when the lines held a range; otherwise they keep their text.
    if (settings.range) {
        edtMinVal_->setText(qs(settings.range->min));
        edtMaxVal_->setText(qs(settings.range->max));
    }
    // Only the media reach the base list, so the range line never appears as a list entry.
    TFltSupForm::SetConditionLines(settings.media);
}

std::string TfrmFltShotAvg::BuildCondition() { return media_->media(); }

void TfrmFltShotAvg::ShowCondition(const std::string& line) { media_->showMedia(line); }

// The file's media replace the list.
void TfrmFltShotAvg::importFile() {
    // Nothing changes when importMediaLines returns no value. Otherwise the base SetConditionLines
    // is used, skipping this class's range split.
    if (const auto lines = importMediaLines(context(), {kKind, kImportTypes})) TFltSupForm::SetConditionLines(*lines);
}

}  // namespace cf::ui
