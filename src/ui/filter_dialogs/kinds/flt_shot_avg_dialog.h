#pragma once
// TfrmFltShotAvg: the dialog of 平均命中. The list holds media texts; the
// range of their average hits ("0.35" to "0.85") sits under it and becomes
// the first condition line: 0.35-0.85, 0123,456,789, 147 ...

#include "ui/filter_dialogs/assistant_button.h"
#include "ui/filter_dialogs/condition_list_dialog.h"

class QLineEdit;

namespace cf::ui {

class MediaSelectors;

class TfrmFltShotAvg : public TFltSupForm {
    Q_OBJECT
public:
    TfrmFltShotAvg(const app::FilterDialogContext& context, QWidget* parent = nullptr);

    // The range line, then the media texts; none, after a message, without
    // a media text or a readable range.
    std::vector<std::string> GetConditionLines() const override;
    void SetConditionLines(const std::vector<std::string>& lines) override;
    std::string BuildCondition() override;
    void ShowCondition(const std::string& line) override;

private:
    QWidget* createRange();
    void importFile();
    std::optional<MediaQuestion> assistantQuestion() const;

    MediaSelectors* media_ = nullptr;
    QLineEdit* edtMinVal_ = nullptr;
    QLineEdit* edtMaxVal_ = nullptr;
};

}  // namespace cf::ui
