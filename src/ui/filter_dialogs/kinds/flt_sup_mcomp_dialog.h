#pragma once
// TfrmFltSupMComp: the dialog of 超级对比. Step one, the media list lvwMTData
// ("媒体名称", "预测结果") with "添加", "删除", "清空", "导入"; step two, media A
// and B (cbxMTName1 / edtMedia1, cbxMTName2 / edtMedia2) and the ranges of
// their hit difference (cbxMin, cbxMax) and its band (cbxErrMin, cbxErrMax).
// The media list travels in the settings text as its first condition line.

#include "app/filter_dialogs/media_compare_condition.h"
#include "ui/filter_dialogs/assistant_button.h"
#include "ui/filter_dialogs/condition_list_dialog.h"

class QComboBox;
class QLineEdit;
class QTreeWidget;
class QTreeWidgetItem;

namespace cf::ui {

class TfrmFltSupMComp : public TFltSupForm {
    Q_OBJECT
public:
    TfrmFltSupMComp(const app::FilterDialogContext& context, QWidget* parent = nullptr);

    std::vector<std::string> GetConditionLines() const override;
    void SetConditionLines(const std::vector<std::string>& lines) override;
    std::string BuildCondition() override;
    void ShowCondition(const std::string& line) override;

private:
    QWidget* createMediaBox();
    QWidget* createConditionBox();

    std::vector<app::MediaRow> rows() const;
    void appendRow(const app::MediaRow& row);
    void clearRows();
    // Stores the media in the media table of the selected issue.
    void saveMedia(const app::MediaRow& row, int straightCount);
    void addMedia();
    void editMedia(QTreeWidgetItem* item);
    void deleteMedia();
    void clearMedia();
    void importMedia();
    std::optional<MediaQuestion> assistantQuestion() const;
    void showAnswer(const app::AssistantAnswer& answer);

    QTreeWidget* lvwMTData_ = nullptr;
    QComboBox* cbxMTName1_ = nullptr;
    QComboBox* cbxMTName2_ = nullptr;
    QLineEdit* edtMedia1_ = nullptr;
    QLineEdit* edtMedia2_ = nullptr;
    QComboBox* cbxMin_ = nullptr;
    QComboBox* cbxMax_ = nullptr;
    QComboBox* cbxErrMin_ = nullptr;
    QComboBox* cbxErrMax_ = nullptr;
};

}  // namespace cf::ui
