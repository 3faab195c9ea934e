#pragma once
// TfrmLotteryData: the dialog "彩票数据维护". It shows app::DrawMaintenance's
// rows through a table model and its current draw, and hands every button to it.
// Opened to pick a draw, it has an OK button that hands back the current draw's result.

#include <QDialog>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/clock.h"
#include "app/draw_maintenance.h"

class QDateEdit;
class QLineEdit;
class QTableView;
class QTimeEdit;

namespace cf::ui {

class DrawTableModel;

enum class DrawDataMode {
    Maintain,
    Pick,  // with the OK button "确 定"
};

class TfrmLotteryData : public QDialog {
    Q_OBJECT
public:
    // The date box starts at the clock's day.
    TfrmLotteryData(data::Tdm3D& db, app::Dialogs& dialogs, const app::Clock& clock,
                    std::filesystem::path programFolder, QWidget* parent = nullptr,
                    DrawDataMode mode = DrawDataMode::Maintain);
    ~TfrmLotteryData() override;

    // The result of the draw the user confirmed with OK; nothing before that.
    const std::optional<std::string>& pickedResult() const { return picked_; }

    // Closing in any way reloads the draw history.
    void done(int result) override;

private:
    QWidget* createPage(const app::Clock& clock);
    QWidget* createEntryBoxes(const app::Clock& clock);
    QWidget* createButtons();
    QWidget* createGrid();
    QLayout* createBottomRow(DrawDataMode mode);
    void pickCurrentDraw();
    void sizeColumns();

    app::DrawEntry entry() const;
    // The grid's current row and the boxes follow the model's current row.
    void showCurrentRow();
    void showCurrentDraw();
    void gridRowChanged(int row);
    // Runs an action; the grid's moves meanwhile are not the user's.
    void act(const std::function<void()>& work);
    void runEntry(app::DrawMaintenance::Outcome (app::DrawMaintenance::*action)(const app::DrawEntry&));
    void runRowAction(void (app::DrawMaintenance::*action)());

    data::TKjInfo history_;
    app::Dialogs& dialogs_;
    std::filesystem::path programFolder_;
    app::DrawMaintenance maintenance_;
    // Goes before the maintenance whose rows it shows.
    std::unique_ptr<DrawTableModel> tableModel_;

    QLineEdit* edtIssue_ = nullptr;
    QDateEdit* dtpEnd_ = nullptr;
    QTimeEdit* edtTime_ = nullptr;
    QLineEdit* edtResult_ = nullptr;
    QLineEdit* edtSale_ = nullptr;
    QTableView* grid_ = nullptr;
    bool acting_ = false;
    std::optional<std::string> picked_;
};

// Opens the draw data window to pick a draw: the result of the draw confirmed
// with OK; nothing when the window was closed otherwise.
std::optional<std::string> pickDrawResult(data::Tdm3D& db, app::Dialogs& dialogs, const app::Clock& clock,
                                          const std::filesystem::path& programFolder, QWidget* parent);

}  // namespace cf::ui
