/*
 * The dialog keeps its own copy of the bets and lays out a range row, three chart views and a
 * five-label status bar. Each "统  计" press passes the bets and an optional serial range to
 * tools::analyzeBets. showAnalysis then replaces each view's chart with a newly built bar chart
 * and sets the status texts. The constructor calls showAnalysis once with a default-constructed
 * analysis, so the window opens with charts already in place.
 */
#include "ui/result_analysis_dialog.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStatusBar>
#include <QValueAxis>
#include <QVBoxLayout>

#include <algorithm>

#include "ui/named_button.h"
#include "ui/qt_text.h"

namespace cf::ui {

namespace {

// Upper bound of both serial spin boxes.
constexpr int kHighestSerial = 1000000;
// Indexed like charts_ and status_ respectively; each array must keep the same order as the array
// it names.
const char* const kChartNames[] = {"chtHundreds", "chtTens", "chtOnes"};
const char* const kStatusNames[] = {"lblGroup6", "lblGroup3", "lblLeopard", "lblCount", "lblAmount"};

// Returns a new chart that the caller must own; the bar set, series and axes become owned by the
// chart through append, addSeries and addAxis.
QChart* digitChart(std::string_view title, const std::array<int, 10>& counts) {
    auto* bars = new QBarSet(QStringLiteral("出现次数"));
    QStringList digits;
    for (int digit = 0; digit < 10; ++digit) {
        *bars << counts[static_cast<size_t>(digit)];
        digits << QString::number(digit);
    }
    auto* series = new QBarSeries;
    series->append(bars);
    series->setLabelsVisible(true);
    series->setLabelsPosition(QAbstractBarSeries::LabelsInsideEnd);
    series->setBarWidth(0.7);
    auto* chart = new QChart;
    chart->setTitle(qs(title));
    chart->addSeries(series);
    auto* x = new QBarCategoryAxis;
    x->append(digits);
    auto* y = new QValueAxis;
    y->setLabelFormat(QStringLiteral("%d"));
    // The array always has ten entries, so max_element never returns end and the dereference is
    // valid.
    const int highest = *std::max_element(counts.begin(), counts.end());
    // Example: highest 45 gives top 45 + 4 + 1 = 50; highest 0 gives top 1, so the axis range is
    // never empty.
    const int top = highest + highest / 10 + 1;  // room above the highest bar for its label
    y->setRange(0, top);
    // Whole-number ticks, about ten of them.
    y->setTickType(QValueAxis::TicksDynamic);
    y->setTickAnchor(0);
    // Divides top by ten, rounding up: top 50 gives interval 5 (ticks 0, 5, …, 50); top 7 gives 1,
    // and the max keeps it at least 1.
    y->setTickInterval(std::max(1, (top + 9) / 10));
    chart->addAxis(x, Qt::AlignBottom);
    chart->addAxis(y, Qt::AlignLeft);
    series->attachAxis(x);
    series->attachAxis(y);
    chart->legend()->hide();
    return chart;
}

// The boxes start disabled; the toggled connections in createRange enable them only while
// rdbRange_ is checked.
QSpinBox* serialBox(const char* name, int value, QWidget* parent) {
    auto* box = new QSpinBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setRange(0, kHighestSerial);
    box->setValue(value);
    box->setEnabled(false);
    return box;
}

}  // namespace

TFrmResultAnalysis::TFrmResultAnalysis(bets::CodeList bets, const std::string& playType, QWidget* parent)
    : QDialog(parent), bets_(std::move(bets)) {
    setObjectName("FrmResultAnalysis");
    setWindowTitle(QStringLiteral("投注结果分析"));
    auto* type = new QLabel(QStringLiteral("投注类型：") + qs(playType), this);
    type->setObjectName("lblPlayType");
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(type);
    layout->addWidget(createRange());
    layout->addWidget(createCharts(), 1);
    layout->addWidget(createStatusBar());
    resize(900, 640);
    showAnalysis({});
}

QWidget* TFrmResultAnalysis::createRange() {
    auto* box = new QGroupBox(QStringLiteral("统计范围"), this);
    rdbAll_ = new QRadioButton(QStringLiteral("全部投注数据"), box);
    rdbAll_->setObjectName("rdbAll");
    rdbAll_->setChecked(true);
    rdbRange_ = new QRadioButton(QStringLiteral("从第"), box);
    rdbRange_->setObjectName("rdbRange");
    edtFirst_ = serialBox("edtFirst", 1, box);
    // Defaults the last row to the bet count, so the range initially spans every bet; a count
    // above kHighestSerial is clamped by the spin box.
    edtLast_ = serialBox("edtLast", static_cast<int>(bets_.size()), box);
    // toggled fires on both checking and unchecking, so the boxes follow the radio state. The two
    // radios share the group box, which makes them exclusive.
    connect(rdbRange_, &QRadioButton::toggled, edtFirst_, &QSpinBox::setEnabled);
    connect(rdbRange_, &QRadioButton::toggled, edtLast_, &QSpinBox::setEnabled);
    auto* start = textButton("btnCount", "统  计", box, 84);
    connect(start, &QPushButton::clicked, this, &TFrmResultAnalysis::count);
    auto* layout = new QHBoxLayout(box);
    layout->addWidget(rdbAll_);
    layout->addSpacing(16);
    layout->addWidget(rdbRange_);
    layout->addWidget(edtFirst_);
    layout->addWidget(new QLabel(QStringLiteral("行到第"), box));
    layout->addWidget(edtLast_);
    layout->addWidget(new QLabel(QStringLiteral("行"), box));
    layout->addStretch();
    layout->addWidget(start);
    return box;
}

QWidget* TFrmResultAnalysis::createCharts() {
    auto* box = new QWidget(this);
    auto* layout = new QHBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    for (size_t i = 0; i < charts_.size(); ++i) {
        charts_[i] = new QChartView(box);
        charts_[i]->setObjectName(QString::fromLatin1(kChartNames[i]));
        charts_[i]->setRenderHint(QPainter::Antialiasing);
        layout->addWidget(charts_[i], 1);
    }
    return box;
}

QWidget* TFrmResultAnalysis::createStatusBar() {
    auto* bar = new QStatusBar(this);
    bar->setSizeGripEnabled(false);
    for (size_t i = 0; i < status_.size(); ++i) {
        status_[i] = new QLabel(bar);
        status_[i]->setObjectName(QString::fromLatin1(kStatusNames[i]));
        bar->addWidget(status_[i], 1);
    }
    return bar;
}

void TFrmResultAnalysis::count() {
    std::optional<tools::SerialRange> range;
    // With the range option, both spin values go into SerialRange unchanged. Otherwise range stays
    // empty, which stands for all bets.
    if (rdbRange_->isChecked()) range = tools::SerialRange{edtFirst_->value(), edtLast_->value()};
    showAnalysis(tools::analyzeBets(bets_, range));
}

void TFrmResultAnalysis::showAnalysis(const tools::ResultAnalysis& analysis) {
    for (size_t i = 0; i < charts_.size(); ++i) {
        // The view does not free the chart it shows.
        QChart* old = charts_[i]->chart();
        charts_[i]->setChart(digitChart(tools::kAnalysisTitles[i], analysis.digits[i]));
        // Deleting only after setChart means the view never refers to a freed chart.
        delete old;
    }
    // The order here must match kStatusNames, since both are indexed alike.
    const QString texts[] = {
        QStringLiteral("组六号码：%1注").arg(analysis.group6), QStringLiteral("组三号码：%1注").arg(analysis.group3),
        QStringLiteral("豹子号码：%1注").arg(analysis.leopard), QStringLiteral("投注数量：%1").arg(analysis.count),
        QStringLiteral("投注金额：%1").arg(analysis.amount)};
    for (size_t i = 0; i < status_.size(); ++i) status_[i]->setText(texts[i]);
}

}  // namespace cf::ui
