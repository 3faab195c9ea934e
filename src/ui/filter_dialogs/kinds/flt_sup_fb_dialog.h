#pragma once
// TfrmFltSupFB: the dialog of 超级分布. A media list ("媒体列表" lstMt with
// its position label lblCount, "导入", "添加", "编辑", "删除", "清空"), the
// count rows of media hit at 3, 2, 1 and 0 positions (chkShot<n> with
// edtShotMin<n>, edtShotMax<n>, edtErrMin<n>, edtErrMax<n>) and the item
// tolerances chkItemErr and chkItemSup.

#include <array>

#include "app/filter_dialogs/sup_fb_condition.h"
#include "ui/filter_dialogs/condition_list_dialog.h"

class QCheckBox;
class QLabel;
class QListWidget;
class QSpinBox;

namespace cf::ui {

class TfrmFltSupFB : public TFltSupForm {
    Q_OBJECT
public:
    TfrmFltSupFB(const app::FilterDialogContext& context, QWidget* parent = nullptr);

    std::string BuildCondition() override;
    void ShowCondition(const std::string& line) override;

private:
    struct CountRow {
        QCheckBox* tick = nullptr;
        std::array<QSpinBox*, 4> fields{};  // count min, count max, band min, band max
    };
    struct ItemTolerance {
        QWidget* box = nullptr;
        QCheckBox* tick = nullptr;
        QSpinBox* min = nullptr;
        QSpinBox* max = nullptr;
    };

    QWidget* createMediaBox();
    QWidget* createCountRows();
    ItemTolerance createItemTolerance(const char* kind, const QString& label, QWidget* parent);
    QWidget* createStatisticsButton(QWidget* parent);
    void countStatistics(int n);
    app::SupFBCondition condition() const;
    void showFields(const app::SupFBCondition& condition);
    void refreshItemTolerance();

    std::vector<std::string> media() const;
    void appendMedia(const std::vector<std::string>& texts);
    void importMedia();
    void addMedia();
    void editMedia();
    void deleteMedia();
    void clearMedia();
    void refreshMediaCount();

    QListWidget* lstMt_ = nullptr;
    QLabel* lblCount_ = nullptr;
    std::array<CountRow, 4> rows_;  // by hit class n
    ItemTolerance itemErr_;
    ItemTolerance itemSup_;
};

}  // namespace cf::ui
