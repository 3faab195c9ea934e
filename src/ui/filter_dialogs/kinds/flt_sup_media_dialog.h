#pragma once
// TfrmFltSupMedia: the dialog of 超级媒体. A line keeps ("K|") or removes
// ("D|") the codes whose hits on a compound media lie in the match range,
// with a wider error range for super failures: K|0123,456,789:0-2:0-3.
// Its lines are saved to and imported from ".lsm" files; bet result files
// import as media, each with the choice and the four boxes.

#include "app/filter_dialogs/media_import.h"
#include "ui/filter_dialogs/condition_list_dialog.h"

class QComboBox;
class QRadioButton;

namespace cf::ui {

class MediaSelectors;

class TfrmFltSupMedia : public TFltSupForm {
    Q_OBJECT
public:
    TfrmFltSupMedia(const app::FilterDialogContext& context, QWidget* parent = nullptr);

    std::string BuildCondition() override;
    void ShowCondition(const std::string& line) override;

private:
    QWidget* createRanges();
    QWidget* createChoice();
    app::SupMediaRanges ranges() const;
    void saveFile();
    void importFile();

    MediaSelectors* media_ = nullptr;
    QComboBox* cbxMin_ = nullptr;
    QComboBox* cbxMax_ = nullptr;
    QComboBox* cbxErrMin_ = nullptr;
    QComboBox* cbxErrMax_ = nullptr;
    QRadioButton* radKeep_ = nullptr;
    QRadioButton* radDel_ = nullptr;
};

}  // namespace cf::ui
