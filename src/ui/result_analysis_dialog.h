#pragma once
// TFrmResultAnalysis: the dialog "投注结果分析". Over all bets or a range of
// serial numbers of the bet result it shows how often each digit occurs at
// each position as three bar charts, and the shape counts, the number of bets
// and their amount in the status bar. It changes no file.

#include <QDialog>

#include <array>
#include <string>

#include "core/bets/code_conversions.h"
#include "tools/result_analysis.h"

class QChartView;
class QLabel;
class QRadioButton;
class QSpinBox;

namespace cf::ui {

class TFrmResultAnalysis : public QDialog {
    Q_OBJECT
public:
    // `bets`: the main window's bet result; `playType`: its play type text ("单选投注").
    TFrmResultAnalysis(bets::CodeList bets, const std::string& playType, QWidget* parent = nullptr);

    // "统  计".
    void count();

private:
    QWidget* createRange();
    QWidget* createCharts();
    QWidget* createStatusBar();
    void showAnalysis(const tools::ResultAnalysis& analysis);

    bets::CodeList bets_;
    QRadioButton* rdbAll_ = nullptr;
    QRadioButton* rdbRange_ = nullptr;
    QSpinBox* edtFirst_ = nullptr;
    QSpinBox* edtLast_ = nullptr;
    std::array<QChartView*, 3> charts_{};
    std::array<QLabel*, 5> status_{};
};

}  // namespace cf::ui
