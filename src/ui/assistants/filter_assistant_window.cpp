/*
 * A modal window for the filter assistants. It picks an issue range from the history, turns each
 * draw in that range into a value through a DrawValueFn, and shows the values as a trend line, a
 * histogram or an HTML table. Setup stores the filter name, item and message before the window
 * opens. The first showEvent fills the range boxes and the grid and draws the default view. Range
 * changes from the boxes or the F9–F12 keys update range_.positions and lead to Refresh, which
 * redraws the current view and the statistics labels. returnAnswer turns stats_ into answer_ and
 * accepts. Subclasses override AdjustControls and makeDrawValue.
 */
#include "ui/assistants/filter_assistant_window.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QKeyEvent>
#include <QSplitter>
#include <QTableWidget>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include "app/assistant_page.h"
#include "ui/assistants/assistant_chart.h"
#include "ui/assistants/assistant_output.h"
#include "ui/assistants/stat_param_set_dialog.h"
#include "ui/hour_glass.h"
#include "ui/named_button.h"
#include "ui/qt_text.h"

namespace cf::ui {

namespace {

constexpr std::string_view kNoAnswer = "没有结果可以返回，如果确实要离开请点击'关闭'按钮！";
constexpr std::string_view kSystemCaption = "系统提示";

QLabel* boldLabel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

QPushButton* toggle(const char* name, const char* text, bool down, QWidget* parent) {
    QPushButton* button = textButton(name, text, parent);
    button->setCheckable(true);
    button->setChecked(down);
    return button;
}

}  // namespace

TfrmFltAssistant::TfrmFltAssistant(const app::FilterDialogContext& context, QWidget* parent)
    : QDialog(parent), context_(context), settings_(app::readAssistantSettings(context.config)) {
    setObjectName("frmFltAssistant");
    setWindowTitle(QStringLiteral("衡码星过滤助手"));
    resize(980, 640);
    buildControls();
    chart_->applySettings(settings_);
}

// The range keys reach the window from any control that leaves them unused.
void TfrmFltAssistant::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_F12: narrow(); break;
    case Qt::Key_F11: widen(); break;
    case Qt::Key_F9: shiftNewer(); break;
    case Qt::Key_F10: shiftOlder(); break;
    // Keys other than F9–F12 go to QDialog, which keeps its Escape and default-button handling.
    default: QDialog::keyPressEvent(event); return;
    }
    // Accepting the event keeps a range key from reaching the parent.
    event->accept();
}

void TfrmFltAssistant::buildControls() {
    auto* layout = new QVBoxLayout(this);
    auto* heading = new QHBoxLayout;
    heading->addWidget(boldLabel(QStringLiteral("过滤助手"), this));
    lblFilter_ = boldLabel(QString(), this);
    lblFilter_->setObjectName("lblFilter");
    heading->addWidget(lblFilter_, 1);
    lblMessage_ = new QLabel(this);
    lblMessage_->setObjectName("lblMessage");
    lblMessage_->hide();
    layout->addLayout(heading);

    auto* split = new QSplitter(this);
    auto* sidePanel = new QWidget(split);
    side_ = new QVBoxLayout(sidePanel);
    side_->setContentsMargins(0, 0, 0, 0);
    auto* boxes = new QGridLayout;
    cbxIssueMin_ = new QComboBox(sidePanel);
    cbxIssueMin_->setObjectName("cbxIssueMin");
    cbxIssueMax_ = new QComboBox(sidePanel);
    cbxIssueMax_->setObjectName("cbxIssueMax");
    cbbItem_ = new QComboBox(sidePanel);
    cbbItem_->setObjectName("cbbItem");
    // The box is editable, so an item not in the list can be typed and then reaches onItemChosen
    // when editing finishes.
    cbbItem_->setEditable(true);
    cbbItem_->setMaxVisibleItems(20);
    lblItem_ = new QLabel(QStringLiteral("统计项目："), sidePanel);
    boxes->addWidget(new QLabel(QStringLiteral("起始期号："), sidePanel), 0, 0);
    boxes->addWidget(cbxIssueMin_, 0, 1);
    boxes->addWidget(new QLabel(QStringLiteral("截止期号："), sidePanel), 1, 0);
    boxes->addWidget(cbxIssueMax_, 1, 1);
    boxes->addWidget(lblItem_, 2, 0, 1, 2);
    boxes->addWidget(cbbItem_, 3, 0, 1, 2);
    side_->addLayout(boxes);
    grid_ = new QTableWidget(0, 2, sidePanel);
    grid_->setObjectName("grdData");
    grid_->setHorizontalHeaderLabels({QStringLiteral("期号"), QStringLiteral("开奖号")});
    grid_->setColumnWidth(0, 89);
    grid_->setColumnWidth(1, 55);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->verticalHeader()->hide();
    grid_->horizontalHeader()->setStretchLastSection(true);
    side_->addWidget(grid_, 1);
    sidePanel->setMinimumWidth(190);

    auto* view = new QWidget(split);
    auto* viewLayout = new QVBoxLayout(view);
    viewLayout->setContentsMargins(0, 0, 0, 0);
    chart_ = new AssistantChart(view);
    WebStat_ = new QTextBrowser(view);
    WebStat_->setObjectName("WebStat");
    WebStat_->hide();
    viewLayout->addWidget(chart_);
    viewLayout->addWidget(WebStat_);
    split->addWidget(sidePanel);
    split->addWidget(view);
    split->setStretchFactor(1, 1);
    layout->addWidget(split, 1);
    layout->addWidget(buildBottomBar());

    // Both boxes call onRangeBox. The flag says whether the upper box changed, and that decides
    // whether Refresh always runs.
    connect(cbxIssueMax_, &QComboBox::currentIndexChanged, this, [this] { onRangeBox(true); });
    connect(cbxIssueMin_, &QComboBox::currentIndexChanged, this, [this] { onRangeBox(false); });
    connect(cbbItem_, &QComboBox::activated, this, &TfrmFltAssistant::onItemChosen);
    // A choice can fire both activated and editingFinished. The equality check in onItemChosen
    // keeps the second signal from redrawing.
    connect(cbbItem_->lineEdit(), &QLineEdit::editingFinished, this, &TfrmFltAssistant::onItemChosen);
}

QWidget* TfrmFltAssistant::buildBottomBar() {
    auto* bar = new QWidget(this);
    auto* rows = new QVBoxLayout(bar);
    rows->setContentsMargins(0, 0, 0, 0);
    auto* top = new QHBoxLayout;
    views_ = new QButtonGroup(this);
    // The index of each entry becomes its button id, which is the view number used by setView and
    // view_. The trend button starts down.
    const char* viewNames[][2] = {{"btnTrend", "走势图"}, {"btnHistogram", "直方图"}, {"btnTable", "统计表"}};
    for (int i = 0; i < 3; ++i) {
        QPushButton* button = toggle(viewNames[i][0], viewNames[i][1], i == 0, bar);
        views_->addButton(button, i);
        top->addWidget(button);
    }
    btnHistogram_ = qobject_cast<QPushButton*>(views_->button(HistogramView));
    // idClicked passes the button id straight to setView.
    connect(views_, &QButtonGroup::idClicked, this, &TfrmFltAssistant::setView);
    QPushButton* grid = toggle("btnGrid", "坐标网格线显示", true, bar);
    QPushButton* threeD = toggle("btn3D", "三维显示", false, bar);
    QPushButton* clearPicture = textButton("btnClearPicture", "清除背景图案", bar);
    // The display toggles act on the chart directly and need no redraw.
    connect(grid, &QPushButton::toggled, chart_, &AssistantChart::setGridVisible);
    connect(threeD, &QPushButton::toggled, chart_, &AssistantChart::setThreeD);
    connect(clearPicture, &QPushButton::clicked, chart_, &AssistantChart::clearBackgroundPicture);
    for (QPushButton* b : {grid, threeD, clearPicture}) top->addWidget(b);
    top->addStretch();
    lblMin_ = new QLabel(bar);
    lblMin_->setObjectName("lblMin");
    lblMax_ = new QLabel(bar);
    lblMax_->setObjectName("lblMax");
    lblAvg_ = new QLabel(bar);
    lblAvg_->setObjectName("lblAvg");
    for (QLabel* l : {lblMin_, lblMax_, lblAvg_}) top->addWidget(l);
    rows->addLayout(top);

    auto* bottom = new QHBoxLayout;
    QPushButton* save = textButton("btnSave", "保存统计图表", bar);
    QPushButton* print = textButton("btnPrint", "打印统计图表", bar);
    QPushButton* setup = textButton("btnSetup", "参数设置", bar);
    QPushButton* answer = textButton("btnReturn", "返回设置", bar, 84);
    QPushButton* close = textButton("btnClose", "关 闭", bar, 84);
    // The default button, so Enter returns the answer.
    answer->setDefault(true);
    connect(save, &QPushButton::clicked, this, &TfrmFltAssistant::saveChart);
    connect(print, &QPushButton::clicked, this, &TfrmFltAssistant::printChart);
    connect(setup, &QPushButton::clicked, this, &TfrmFltAssistant::openSettings);
    connect(answer, &QPushButton::clicked, this, &TfrmFltAssistant::returnAnswer);
    connect(close, &QPushButton::clicked, this, &TfrmFltAssistant::reject);
    for (QPushButton* b : {save, print, setup}) bottom->addWidget(b);
    bottom->addStretch();
    bottom->addWidget(answer);
    bottom->addWidget(close);
    rows->addLayout(bottom);
    // At this point stats_ is still empty, so the labels show only their captions.
    showStatsLabels();
    return bar;
}

void TfrmFltAssistant::Setup(const std::string& filterName, const std::string& item, const std::string& message) {
    filterName_ = filterName;
    item_ = item;
    message_ = message;
    // The blocker keeps clearing and refilling the box from calling onItemChosen.
    const QSignalBlocker block(cbbItem_);
    cbbItem_->clear();
    for (std::string_view name : analysis::assistantItems(filterName)) cbbItem_->addItem(qs(name));
    const int at = cbbItem_->findText(qs(item));
    if (at >= 0) cbbItem_->setCurrentIndex(at);
    // findText gives -1 for an item not in the list, so the edit text is set afterwards to show
    // the item in any case.
    cbbItem_->setEditText(qs(item));
    AdjustControls();
    ShowTitle(filterName, item, message);
}

void TfrmFltAssistant::ShowTitle(const std::string& filterName, const std::string& item, const std::string& message) {
    const QString title = qs(item.empty() ? filterName : filterName + "（" + item + "）");
    chart_->setTitle(title);
    lblFilter_->setText(title);
    lblMessage_->setText(qs(message));
}

void TfrmFltAssistant::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // showEvent can arrive again if the window is shown again, and shown_ makes the setup run only
    // once.
    if (shown_) return;
    shown_ = true;
    view_ = DefaultView();
    if (QAbstractButton* button = views_->button(view_)) button->setChecked(true);
    {
        // The scope restores the busy cursor before Refresh, which sets its own.
        const HourGlass busy;
        fillRangeBoxes();
        // The grid is filled only when the range passes the check.
        if (checkRange()) readGrid();
    }
    Refresh();
}

void TfrmFltAssistant::fillRangeBoxes() {
    range_ = analysis::assistantRange(history(), context_.indicators.selectedIssue, settings_.rangeLength);
    QStringList issues;
    for (const std::string& issue : range_.issues) issues << qs(issue);
    for (QComboBox* box : {cbxIssueMin_, cbxIssueMax_}) {
        // The blocker keeps onRangeBox from running while a box is cleared and filled and the
        // other is still half built.
        const QSignalBlocker block(box);
        box->clear();
        box->addItems(issues);
    }
    showRange();
}

void TfrmFltAssistant::showRange() {
    const QSignalBlocker blockMin(cbxIssueMin_);
    const QSignalBlocker blockMax(cbxIssueMax_);
    // Both boxes are blocked, so setting one index cannot start onRangeBox before the other index
    // is set.
    cbxIssueMax_->setCurrentIndex(range_.positions.upper);
    cbxIssueMin_->setCurrentIndex(range_.positions.lower);
}

void TfrmFltAssistant::onRangeBox(bool upper) {
    // The positions are ordered {upper, lower}, and the upper position comes from the max box.
    range_.positions = {cbxIssueMax_->currentIndex(), cbxIssueMin_->currentIndex()};
    if (checkRange()) readGrid();
    // A change to the upper box always redraws. A change to the lower box redraws only when the
    // upper box has text.
    if (upper || !range_.upperText().empty()) Refresh();
}

bool TfrmFltAssistant::checkRange() {
    // An empty text means a box has no issue, and the range fails without a message.
    if (range_.upperText().empty() || range_.lowerText().empty()) return false;
    if (const base::Status status = analysis::checkAssistantRange(range_); !status) {
        context_.dialogs.captionedError(status.message(), analysis::kAssistantRangeErrorCaption);
        return false;
    }
    return true;
}

void TfrmFltAssistant::readGrid() {
    grid_->setRowCount(0);
    for (const number::Draw& draw : history()) {
        // Undrawn issues and issues outside the range are left out of the grid.
        if (draw.result.empty() || !range_.admits(draw.issue)) continue;
        const int row = grid_->rowCount();
        grid_->insertRow(row);
        grid_->setItem(row, 0, new QTableWidgetItem(qs(draw.issue)));
        grid_->setItem(row, 1, new QTableWidgetItem(qs(draw.result)));
    }
}

// This path, used by the range keys, moves the boxes and redraws. It neither calls checkRange nor
// refills the grid.
void TfrmFltAssistant::setPositions(analysis::RangePositions positions) {
    range_.positions = positions;
    showRange();
    Refresh();
}

void TfrmFltAssistant::narrow() { setPositions(analysis::narrowRange(range_.positions, lastPosition())); }

void TfrmFltAssistant::widen() { setPositions(analysis::widenRange(range_.positions, lastPosition())); }

void TfrmFltAssistant::shiftNewer() { setPositions(analysis::shiftNewer(range_.positions)); }

void TfrmFltAssistant::shiftOlder() { setPositions(analysis::shiftOlder(range_.positions, lastPosition())); }

// Returns -1 when the range holds no issues.
int TfrmFltAssistant::lastPosition() const { return static_cast<int>(range_.issues.size()) - 1; }

void TfrmFltAssistant::setView(int view) {
    view_ = view;
    if (QAbstractButton* button = views_->button(view)) button->setChecked(true);
    Refresh();
}

void TfrmFltAssistant::Refresh() {
    const HourGlass busy;
    // The table and the chart share one area, and only one of them is visible.
    WebStat_->setVisible(view_ == TableView);
    chart_->setVisible(view_ != TableView);
    if (view_ == TableView) {
        ShowTable();
    } else {
        // The old series is cleared first, so an empty walk leaves an empty chart rather than the
        // previous one.
        chart_->clearSeries();
        if (view_ == TrendView) DrawTrend();
        else DrawHistogram();
    }
    showStatsLabels();
}

// seedQ is true only for the trend walk.
std::vector<analysis::AssistantPoint> TfrmFltAssistant::walk(bool seedQ) {
    return analysis::walkRange(history(), range_, seedQ, makeDrawValue());
}

// The default value comes from item_ looked up in the history. Subclasses replace this hook.
analysis::DrawValueFn TfrmFltAssistant::makeDrawValue() { return analysis::RangeDrawValue(history(), item_); }

void TfrmFltAssistant::DrawTrend() {
    const auto points = walk(true);
    // Only the trend and table views set stats_, so the histogram keeps the statistics of the last
    // walk. The previous average is passed along with the new points.
    stats_ = analysis::assistantStats(points, stats_.average);
    std::vector<ChartPoint> line;
    line.reserve(points.size());
    for (const auto& p : points) line.push_back({qs(analysis::trendLabel(p.issue)), static_cast<double>(p.value)});
    chart_->showLine(line);
}

void TfrmFltAssistant::DrawHistogram() {
    counts_ = analysis::countValues(walk(false));
    std::vector<ChartPoint> bars;
    for (std::size_t i = 0; i < counts_.size(); ++i)
        if (counts_[i] != 0)
            bars.push_back({QString::number(static_cast<int>(i) + analysis::kHistogramLow), double(counts_[i])});
    chart_->showBars(bars);
}

analysis::AssistantTable TfrmFltAssistant::BuildTableRows() {
    const auto points = walk(false);
    stats_ = analysis::assistantStats(points, stats_.average);
    return analysis::assistantTableRows(points, filterName_, item_, stats_);
}

void TfrmFltAssistant::ShowTable() {
    // The page is written as a file under the program folder and then shown from disk.
    const app::BuiltPage page = app::writeAssistantPage(base::ProgramFolder(context_.programFolder), BuildTableRows());
    if (!page.status) {
        context_.dialogs.error(page.status.message());
        return;
    }
    const QUrl url = QUrl::fromLocalFile(qpath(page.file));
    // Setting the same URL again would not re-read the rewritten file, so the browser reloads
    // instead.
    if (WebStat_->source() == url) WebStat_->reload();
    else WebStat_->setSource(url);
}

void TfrmFltAssistant::onItemChosen() {
    const std::string item = utf8(cbbItem_->currentText());
    // Choosing the same item again does nothing.
    if (item == item_) return;
    item_ = item;
    chart_->setTitle(qs(filterName_ + " - " + item_));
    lblFilter_->setText(qs(filterName_ + "（" + item_ + "）"));
    Refresh();
}

void TfrmFltAssistant::hideStatistics() {
    for (QLabel* label : {lblMin_, lblMax_, lblAvg_}) label->hide();
}

void TfrmFltAssistant::showStatsLabels() {
    lblMin_->setText(qs("最小值：" + stats_.minimum));
    lblMax_->setText(qs("最大值：" + stats_.maximum));
    lblAvg_->setText(qs("平均值：" + stats_.average));
}

void TfrmFltAssistant::returnAnswer() {
    // An empty minimum or maximum means no values were walked. The user is pointed to the Close
    // button instead.
    if (stats_.minimum.empty() || stats_.maximum.empty()) {
        context_.dialogs.captionedInformation(kNoAnswer, kSystemCaption);
        return;
    }
    answer_ = analysis::assistantAnswer(item_, stats_);
    accept();
}

void TfrmFltAssistant::saveChart() {
    app::FileChooser chooser(context_.dialogs, context_.config);
    if (view_ == TableView) {
        savePageAs(*WebStat_, chooser, context_.dialogs);
    } else if (range_.upperText().empty() || range_.lowerText().empty()) {
        context_.dialogs.captionedError("您还没有生成任何统计图表！", "错误");
    } else {
        saveChartBitmap(*chart_, context_.programFolder, item_, context_.dialogs);
    }
}

void TfrmFltAssistant::printChart() {
    app::FileChooser chooser(context_.dialogs, context_.config);
    // The chart is visible in every view except the table. A null chart makes printAssistantView
    // print the page.
    printAssistantView(chart_->isVisible() ? chart_ : nullptr, *WebStat_, chooser, context_.dialogs, this);
}

void TfrmFltAssistant::openSettings() {
    TfrmStatParamSet dialog(context_.config, context_.dialogs, this);
    if (dialog.exec() != QDialog::Accepted) return;
    // Settings are read back from config only after the dialog is accepted. The chart takes them
    // at once, and the next draw uses them.
    settings_ = app::readAssistantSettings(context_.config);
    chart_->applySettings(settings_);
}

}  // namespace cf::ui
