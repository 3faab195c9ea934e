#pragma once
// TfrmLotteryData: the dialog "彩票数据维护". It shows app::DrawMaintenance's
// rows and current draw and hands every button to it.

#include <QDialog>

#include <filesystem>

#include "app/draw_maintenance.h"

class QDateEdit;
class QLineEdit;
class QTableWidget;
class QTimeEdit;

namespace cf::ui {

class TfrmLotteryData : public QDialog {
    Q_OBJECT
public:
    TfrmLotteryData(data::Tdm3D& db, app::Dialogs& dialogs, std::filesystem::path programFolder,
                    QWidget* parent = nullptr);

    // Closing in any way reloads the draw history.
    void done(int result) override;

private:
    QWidget* createPage();
    QWidget* createEntryBoxes();
    QWidget* createButtons();
    QWidget* createGrid();

    app::DrawEntry entry() const;
    void showRows();
    void showCurrentDraw();
    void gridRowChanged(int row);
    void runEntry(app::DrawMaintenance::Outcome (app::DrawMaintenance::*action)(const app::DrawEntry&));
    void runRowAction(void (app::DrawMaintenance::*action)());

    data::TKjInfo history_;
    app::Dialogs& dialogs_;
    std::filesystem::path programFolder_;
    app::DrawMaintenance model_;

    QLineEdit* edtIssue_ = nullptr;
    QDateEdit* dtpEnd_ = nullptr;
    QTimeEdit* edtTime_ = nullptr;
    QLineEdit* edtResult_ = nullptr;
    QLineEdit* edtSale_ = nullptr;
    QTableWidget* grid_ = nullptr;
};

}  // namespace cf::ui
