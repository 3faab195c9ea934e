#pragma once
// TfrmInvest: the betting plan calculator, a dialog of codefilter ("倍投计算器")
// and the whole of betplanner ("3D倍投计算器"). It shows the form and the
// table; app::InvestWorkflow does the work.

#include <QDialog>

#include <array>
#include <memory>

#include "app/dialogs.h"
#include "app/invest_form.h"

class QComboBox;
class QRadioButton;
class QSpinBox;

namespace cf::app {
class InvestWorkflow;
}

namespace cf::ui {

class InvestTableModel;

class TfrmInvest : public QDialog {
    Q_OBJECT
public:
    // `dialogs` shows the messages and the save dialog: Qt's boxes when null.
    // The bottom bar links to `homePage`; no link when it is empty.
    explicit TfrmInvest(const QString& caption, QWidget* parent = nullptr, app::Dialogs* dialogs = nullptr,
                        const QString& homePage = {});
    ~TfrmInvest() override;

private:
    struct PlayRow {
        tools::PlayType play;
        QRadioButton* radio;
        QSpinBox* count;
        QSpinBox* multiple;
        QSpinBox* bonus;
    };

    QWidget* createInputs();
    QWidget* createPlayRows();
    QWidget* createTargets();
    QWidget* createTable();
    QWidget* createBottomBar(const QString& homePage);

    void radZxClick();      // enables the selected play type's row
    void radAllGetClick();  // enables the selected target's fields
    void btnExecClick();
    void btnExportClick();

    app::InvestForm form() const;

    std::unique_ptr<app::Dialogs> ownDialogs_;
    std::unique_ptr<app::InvestWorkflow> workflow_;
    InvestTableModel* model_ = nullptr;

    QComboBox* cbxIssue_ = nullptr;
    std::array<PlayRow, 3> plays_{};
    QRadioButton* radAllGet_ = nullptr;
    QRadioButton* radHalfGet_ = nullptr;
    QRadioButton* radGainMoney_ = nullptr;
    QComboBox* cbxAllGet_ = nullptr;
    QSpinBox* edtTopIssue_ = nullptr;
    QComboBox* cbxOneHalf_ = nullptr;
    QComboBox* cbxTwoHalf_ = nullptr;
    QComboBox* cbxGainMoney_ = nullptr;
};

}  // namespace cf::ui
