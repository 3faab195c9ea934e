#pragma once
// The query statistics window "查询统计": the common query (常规), the miss
// statistics (遗漏) and the follow statistics (跟随) of the draws within an
// issue range, shown in one grid and saved as text, Excel, Word or HTML.
// The computations are the analysis layer's; the window only shows them.

#include <QDialog>

#include <optional>
#include <string>

#include "analysis/common_query.h"
#include "analysis/stats_items.h"
#include "analysis/stats_range.h"
#include "app/dialogs.h"
#include "base/ext_ini_file.h"
#include "core/number/indicator_context.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QSpinBox;
class QTabWidget;
class QTableView;
class QTreeWidget;
class QTreeWidgetItem;

namespace cf::ui {

class QueryStatModel;
class TfraValSel;

class TfrmQueryStat : public QDialog {
    Q_OBJECT
public:
    enum Tab { Common, Miss, Follow };

    // `context` gives the history and the issue selected in the main window
    // each time the window is shown; it must outlive the window.
    TfrmQueryStat(const number::IndicatorContext& context, app::Dialogs& dialogs, base::TExtIniFile& config,
                  QWidget* parent = nullptr);
    ~TfrmQueryStat() override;

    QueryStatModel& model() { return *model_; }
    // The text of the caption panel under the grid.
    QString caption() const;

    // The tree's leaf of that identifier becomes the current item and runs.
    void selectLeaf(Tab tab, int id);

protected:
    void showEvent(QShowEvent* event) override;

private:
    QWidget* createRangeRow();
    QWidget* createCommonTab();
    QGroupBox* createFixGroup();
    QGroupBox* createCommItemGroup();
    QGroupBox* createMatchGroup();
    QGroupBox* createBankerGroup();
    QGroupBox* createMissRangeGroup();
    QWidget* createTreeTab(Tab tab);
    QWidget* createMissFilters();
    QWidget* createFollowThreshold();
    QWidget* createGridSide();
    QLayout* createBottomRow();

    void fillIssues();
    void fillCommItems();
    void cbxCommItemChange();
    void tickAllConditions(bool on);
    void pcQueryStatChange(int tab);
    void btnQueryClick();
    void btnExportClick();
    void N1Click();
    void treeClick(Tab tab, QTreeWidgetItem* item);

    void runQuery();
    std::optional<analysis::StatsScope> scope();
    analysis::CommonConditions conditions() const;
    void runCommonQuery();
    void runMissStats();
    void runFollowStats();
    // The selected leaf of the tab's tree; nullptr when a group or nothing is selected.
    const analysis::StatsLeaf* selectedLeaf(Tab tab) const;
    std::string exportTitle() const;
    QTreeWidget* tree(Tab tab) const;
    void setCaption(std::string_view text);

    const number::IndicatorContext& context_;
    app::Dialogs& dialogs_;
    base::TExtIniFile& config_;

    QWidget* panel_ = nullptr;
    QComboBox* cbxIssueMin_ = nullptr;
    QComboBox* cbxIssueMax_ = nullptr;
    QComboBox* cbxCodeType_ = nullptr;
    QTabWidget* pcQueryStat_ = nullptr;

    QGroupBox* grpFix_ = nullptr;
    QCheckBox* chkFix_[3] = {};
    QComboBox* cbxFix_[3] = {};
    QComboBox* cbxOper_[3] = {};
    QGroupBox* grpComm_ = nullptr;
    QComboBox* cbxCommItem_ = nullptr;
    TfraValSel* fraValSel_ = nullptr;
    QGroupBox* grpMatch_ = nullptr;
    QCheckBox* chkMatch_[3] = {};
    QLineEdit* edtMatch_[3] = {};
    QGroupBox* grpDan_ = nullptr;
    QComboBox* cbxDan_[3] = {};
    QGroupBox* grpMiss_ = nullptr;
    QSpinBox* edtMissMin_ = nullptr;
    QSpinBox* edtMissMax_ = nullptr;

    QTreeWidget* tvwMiss_ = nullptr;
    QTreeWidget* tvwFollow_ = nullptr;
    QCheckBox* chkMissFilter_[4] = {};
    QLineEdit* edtMissFilter_[4] = {};
    QCheckBox* chkFollowTimes_ = nullptr;
    QLineEdit* edtFollowTimes_ = nullptr;

    QTableView* grid_ = nullptr;
    QueryStatModel* model_ = nullptr;
    QLabel* pnlCaption_ = nullptr;
};

}  // namespace cf::ui
