#pragma once
// TfrmStatAnalyse ("江西时时彩衡码星图表分析"): the trend chart view. The
// left panel picks the chart, the issue range, the source and the scale;
// the chart is painted by ChartPanel from the model the analysis layer
// builds; the note panel explains it. The prediction row takes the user's
// marks and typed codes.

#include <QDialog>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "analysis/chart_engine.h"
#include "analysis/chart_geometry.h"
#include "app/chart_settings.h"
#include "app/dialogs.h"
#include "app/progress.h"
#include "base/ext_ini_file.h"
#include "core/number/indicator_context.h"
#include "ui/chart_painter.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QScrollArea;
class QSpinBox;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace cf::data {
class Tdm3D;
}

namespace cf::ui {

class ChartPanel;

// The charts the main window opens: "图形走势", and the 常规走势图 of a
// position (0 百, 1 十, 2 个) from its "走势" button.
inline constexpr int kCommonTrendChart = 11;
inline constexpr int positionTrendChart(int position) { return 31 + 10 * position; }

// Where the window reads the draws and what it shows them for.
struct StatAnalyseContext {
    base::TExtIniFile& config;
    app::Dialogs& dialogs;
    app::Progress& progress;
    std::filesystem::path programFolder;
    int gameId = 1;
    std::string gameName;
    data::Tdm3D* database = nullptr;  // the drawn rows with machine and ball
    const number::IndicatorContext* history = nullptr;  // read when there is no database
};

class TfrmStatAnalyse : public QDialog {
    Q_OBJECT
public:
    explicit TfrmStatAnalyse(StatAnalyseContext context, QWidget* parent = nullptr);
    ~TfrmStatAnalyse() override;

    // Collapses the tree, selects the chart and draws it.
    void openChart(int id);
    // The chart shown (0 for none).
    int chartId() const { return chartId_; }
    const analysis::ChartModel& model() const { return model_; }
    ChartPanel* chartPanel() const { return panel_; }

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QWidget* createControlPanel();
    QWidget* createRangeControls(QWidget* parent);
    QWidget* createChartSide();
    QWidget* createNotePanel(QWidget* parent);

    // FormShow, also "刷新数据".
    void formShow();
    void fillSources();
    void reload();
    analysis::ChartLoadOptions loadOptions() const;
    void fillRange();
    void rangeChanged();
    void scaleChanged(int index);
    void treeClicked(QTreeWidgetItem* item);
    void chooseChart(QTreeWidgetItem* item);
    void openSettings();
    void savePicture();
    void toggleControlPanel();
    void toggleNotePanel();

    bool tryCodes() const;
    void rebuildModel();
    void showPicture();
    ChartPicture picture() const;

    // The prediction row and the user rows.
    void cellClicked(int row, int column);
    bool actsAt(const ChartCell& cell) const;
    bool isCodeColumn(int column) const;
    bool isCountedColumn(int column) const;
    // The user row of a model row; nothing for a drawn row.
    std::optional<std::size_t> userRowOf(int row) const;
    void toggleMark(int column);
    void editCode(int row, std::optional<std::size_t> userRow);
    void codeTyped(std::optional<std::size_t> userRow, const QString& text);

    StatAnalyseContext context_;
    QString titleFamily_;

    std::vector<analysis::ChartRow> loaded_;  // newest first
    std::vector<int> displayed_;
    std::vector<analysis::ChartRow> userRows_;
    analysis::ChartGroupMarks marks_;
    analysis::ChartModel model_;
    analysis::ChartGeometry geometry_;
    app::ChartSettings settings_;
    int chartId_ = 0;
    int selectedRow_ = -1;

    QWidget* pnlControl_ = nullptr;
    QTreeWidget* tvwStat_ = nullptr;
    QComboBox* cbxFrom_ = nullptr;
    QComboBox* cbxTo_ = nullptr;
    QSpinBox* edtSpan_ = nullptr;
    QComboBox* cbxStatType_ = nullptr;
    QCheckBox* chkCombStat_ = nullptr;
    QComboBox* cbxScale_ = nullptr;
    QToolButton* btnControl_ = nullptr;
    QToolButton* btnNote_ = nullptr;
    QScrollArea* scroll_ = nullptr;
    ChartPanel* panel_ = nullptr;
    QWidget* pnlNote_ = nullptr;
    QLabel* lblNote_ = nullptr;
    QLabel* lblHeight_ = nullptr;
    QLabel* lblWidth_ = nullptr;
};

}  // namespace cf::ui
