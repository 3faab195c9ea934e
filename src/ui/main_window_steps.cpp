// The three step panels and the status bar of the main window.

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include "ui/bet_list_view.h"
#include "ui/chip_code_frame.h"
#include "ui/common_filter_widget.h"
#include "ui/filter_rows_page.h"
#include "ui/links_panel.h"
#include "ui/main_window.h"
#include "ui/qt_text.h"
#include "ui/random_source.h"

namespace cf::ui {

namespace {

// Only the step's own title is bold: the second rule sets every widget inside the box back to
// normal weight, so the bold title does not carry over into its labels, buttons and lists.
QGroupBox* stepBox(const QString& title, QWidget* parent) {
    auto* box = new QGroupBox(title, parent);
    box->setStyleSheet(QStringLiteral("QGroupBox { font-weight: bold; } QGroupBox * { font-weight: normal; }"));
    return box;
}

// Clicking the button pops up `menu`. The pointer is read now, so the menu has to exist before the
// step is built for the button to carry it.
QPushButton* menuButton(const QString& text, QMenu* menu, QWidget* parent) {
    auto* button = new QPushButton(text, parent);
    button->setMenu(menu);
    return button;
}

// The click triggers the given QAction, so the button has no handler of its own and runs the same
// command as every other route to that action.
QPushButton* goButton(const QString& text, QAction* action, QWidget* parent) {
    auto* button = new QPushButton(text, parent);
    button->setStyleSheet(QStringLiteral("QPushButton { font-weight: bold; padding: 4px 14px; }"));
    QObject::connect(button, &QPushButton::clicked, action, &QAction::trigger);
    return button;
}

// Room for the widest text the label will show: a panel keeps its width
// when a count or the countdown grows, and nothing is cut off at the
// window's minimum size.
void reserveWidth(QLabel* label, const QString& widest) {
    // Polishing first applies the stylesheet font, such as the countdown's bold, so the
    // measurement uses the font actually drawn. The +4 is a small margin: a text 56 px wide gives
    // a minimum of 60.
    label->ensurePolished();
    label->setMinimumWidth(label->fontMetrics().horizontalAdvance(widest) + 4);
}

// Holds the 61 values "0" to "60", so an item's index equals its value. The box is not editable,
// so only these can be chosen.
QComboBox* toleranceBox(const QString& name, QWidget* parent) {
    auto* box = new QComboBox(parent);
    box->setObjectName(name);
    for (int v = 0; v <= 60; ++v) box->addItem(QString::number(v));
    return box;
}

}  // namespace

// betMenu_ must be set up before this runs. Selections, issue picks and refreshes go straight into
// session_, while the labels created here are only laid out and sized and are filled elsewhere.
QGroupBox* MainWindow::buildBetStep() {
    betStep_ = stepBox(QStringLiteral("① 设置投注方式并投注"), this);
    auto* column = new QVBoxLayout(betStep_);
    column->addWidget(new QLabel(QStringLiteral("选择投注号码"), betStep_));
    selector_ = new TfraChipCode(randomSource(), betStep_);
    // The session's copy is replaced on every change, so it always matches what the selector
    // shows.
    connect(selector_, &TfraChipCode::selectionsChanged, this, [this] { session_.selections = selector_->selections(); });
    column->addWidget(selector_);

    auto* issueRow = new QHBoxLayout;
    issueRow->addWidget(new QLabel(QStringLiteral("距第"), betStep_));
    issueBox_ = new QComboBox(betStep_);
    issueBox_->setObjectName("cbxIssue");
    // Keeps room for ten characters whatever the current items are.
    issueBox_->setMinimumContentsLength(10);
    // activated fires only on the user's choice, so refreshIssues can change the current item
    // without calling pickIssue. The row index is used directly as the session's issue index, so
    // the box's rows must stay in the session's order.
    connect(issueBox_, qOverload<int>(&QComboBox::activated), this,
            [this](int index) { session_.pickIssue(static_cast<size_t>(index)); });
    issueRow->addWidget(issueBox_);
    issueRow->addWidget(new QLabel(QStringLiteral("期 结束还有"), betStep_));
    countdown_ = new QLabel(betStep_);
    countdown_->setStyleSheet(QStringLiteral("color: #c00000; font-weight: bold;"));
    reserveWidth(countdown_, QStringLiteral("00:00:00"));
    issueRow->addWidget(countdown_);
    auto* refresh = new QPushButton(QStringLiteral("刷新"), betStep_);
    // The session moves to the current issue first, so that the list rebuilt by refreshIssues
    // shows that issue as chosen.
    connect(refresh, &QPushButton::clicked, this, [this] {
        session_.selectCurrentIssue();
        refreshIssues();
    });
    issueRow->addWidget(refresh);
    issueRow->addStretch();
    column->addLayout(issueRow);

    auto* invest = new QGroupBox(QStringLiteral("投 资 统 计"), betStep_);
    auto* investRows = new QVBoxLayout(invest);
    betCount_ = new QLabel(invest);
    betAmount_ = new QLabel(invest);
    // Sized for a four-digit count and amount. Longer values still show, but the panel may then
    // widen.
    reserveWidth(betCount_, QStringLiteral("投注数量：1000 注"));
    reserveWidth(betAmount_, QStringLiteral("投注金额：2000 元"));
    investRows->addWidget(betCount_);
    investRows->addWidget(betAmount_);
    column->addWidget(invest);

    auto* actions = new QHBoxLayout;
    actions->addWidget(menuButton(QStringLiteral("投注操作"), betMenu_, betStep_));
    playType_ = new QLabel(betStep_);
    reserveWidth(playType_, QStringLiteral("投注方式：组选投注"));
    // Stretch 1 gives the play-type label all the room left between the menu button and the go
    // button.
    actions->addWidget(playType_, 1);
    actions->addWidget(goButton(QStringLiteral("投注 >>"), command(QStringLiteral("投注")), betStep_));
    column->addLayout(actions);
    column->addStretch();
    // A fixed horizontal policy keeps the panel at its size hint, so widening the window gives the
    // extra room to the other panels.
    betStep_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    return betStep_;
}

// Tab order is fixed: 0 is the common filters, 1 and 2 the two advanced pages, and 3 the plugin
// page. The 全选 and 容错 handlers rely on this order to map a tab to a page.
QGroupBox* MainWindow::buildFilterStep() {
    filterStep_ = stepBox(QStringLiteral("② 设置过滤条件并过滤"), this);
    auto* column = new QVBoxLayout(filterStep_);
    auto& panel = session_.panel();
    auto* tabs = new QTabWidget(filterStep_);
    common_ = new TfrmCommFlt(panel.common, tabs);
    // The dialog context is built anew on each call, so the assistant always sees the current
    // settings.
    common_->setAssistant(
        [this](const std::string& item) { return filterDialogContext().assistants.range("常用过滤", item, ""); });
    tabs->addTab(common_, QStringLiteral("常用过滤"));
    auto edit = [this](app::FilterRow& row) { editRow(row); };
    // The pages take rows 1–15, 16–30 (going by the advancedTab bounds) and the plugin rows. Their
    // order in rowPages_ must match the tab order for the tabIndex − 1 lookup below.
    rowPages_ = {new FilterRowsPage(panel, panel.advancedTab(1, 15), advancedRowNames(), 1, edit, tabs),
                 new FilterRowsPage(panel, panel.advancedTab(16, 30), advancedRowNames(), 16, edit, tabs),
                 new FilterRowsPage(panel, panel.pluginTab(), pluginRowNames(), 0, edit, tabs)};
    tabs->addTab(rowPages_[0], QStringLiteral("高级A"));
    tabs->addTab(rowPages_[1], QStringLiteral("高级B"));
    // The plugin page is wrapped in a container with the add-plugin link, so tab 3 is the
    // container, while rowPages_[2] is still the page whose rows are toggled.
    auto* plugins = new QWidget(tabs);
    auto* pluginColumn = new QVBoxLayout(plugins);
    pluginColumn->addWidget(rowPages_[2]);
    auto* addPlugin = new QLabel(QStringLiteral("<a href=\"#\">点击此处添加新插件</a>"), plugins);
    connect(addPlugin, &QLabel::linkActivated, this, [this] { openPluginManager(); });
    pluginColumn->addWidget(addPlugin);
    tabs->addTab(plugins, QStringLiteral("过滤插件"));
    column->addWidget(tabs, 1);

    auto* tabButtons = new QHBoxLayout;
    auto* all = new QPushButton(QStringLiteral("全选"), filterStep_);
    auto* tolerance = new QPushButton(QStringLiteral("容错"), filterStep_);
    // Tab 0 toggles the common filters; any other tab toggles the page at index − 1. For example,
    // 高级B at index 2 toggles rowPages_[1]. Both buttons then call refreshFilters so the widgets
    // show the changed panel.
    connect(all, &QPushButton::clicked, this, [this, tabs] {
        if (tabs->currentIndex() == 0) session_.panel().common.toggleTicks();
        else session_.panel().toggleTicks(rowPages_[static_cast<size_t>(tabs->currentIndex() - 1)]->rows());
        refreshFilters();
    });
    connect(tolerance, &QPushButton::clicked, this, [this, tabs] {
        if (tabs->currentIndex() == 0) session_.panel().common.toggleTolerance();
        else session_.panel().toggleTolerance(rowPages_[static_cast<size_t>(tabs->currentIndex() - 1)]->rows());
        refreshFilters();
    });
    tabButtons->addWidget(all);
    tabButtons->addWidget(tolerance);
    tabButtons->addStretch();
    column->addLayout(tabButtons);

    auto* totalRow = new QHBoxLayout;
    totalRow->addWidget(menuButton(QStringLiteral("过滤操作"), filterMenu_, filterStep_));
    totalOn_ = new QCheckBox(QStringLiteral("总容错"), filterStep_);
    totalOn_->setObjectName("chkTotalErr");
    totalMin_ = toleranceBox("cbxTotalErr1", filterStep_);
    totalMax_ = toleranceBox("cbxTotalErr2", filterStep_);
    // Unlike the activated signals below, toggled also fires when code sets a different checked
    // state, and each time it writes the state to the panel and refreshes.
    connect(totalOn_, &QCheckBox::toggled, this, [this](bool on) {
        session_.panel().setTotalOn(on);
        refreshFilters();
    });
    // Stores the chosen text as UTF-8; picking "5" stores "5". The two bounds are not compared
    // with each other here.
    connect(totalMin_, qOverload<int>(&QComboBox::activated), this,
            [this] { session_.panel().totalMin = utf8(totalMin_->currentText()); });
    connect(totalMax_, qOverload<int>(&QComboBox::activated), this,
            [this] { session_.panel().totalMax = utf8(totalMax_->currentText()); });
    totalRow->addStretch();
    totalRow->addWidget(totalOn_);
    totalRow->addWidget(totalMin_);
    totalRow->addWidget(new QLabel(QStringLiteral("≤总容错≤"), filterStep_));
    totalRow->addWidget(totalMax_);
    totalRow->addStretch();
    totalRow->addWidget(goButton(QStringLiteral("过滤 >>"), command(QStringLiteral("过滤")), filterStep_));
    column->addLayout(totalRow);
    return filterStep_;
}

QGroupBox* MainWindow::buildResultStep() {
    resultStep_ = stepBox(QStringLiteral("③ 投注结果"), this);
    // Its width comes from its contents alone, so the filter step beside it never moves.
    resultStep_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    auto* column = new QVBoxLayout(resultStep_);
    // Deletion runs through listCommand with the rows selected at the moment of the request, like
    // the window's other list changes.
    list_ = new BetListView(resultStep_);
    connect(list_, &BetListView::deleteRequested, this,
            [this] { listCommand([this] { return session_.list().deleteRows(list_->selectedRows()); }); });
    column->addWidget(list_, 1);
    auto* row = new QHBoxLayout;
    row->addWidget(menuButton(QStringLiteral("结果操作"), resultMenu_, resultStep_));
    listCount_ = new QLabel(resultStep_);
    listCount_->setObjectName("lblBetCount");
    // Sized for a six-digit bet count.
    reserveWidth(listCount_, QStringLiteral("投注数：100000 注"));
    row->addWidget(listCount_, 1);
    auto* buy = new QPushButton(QStringLiteral("在线代购"), resultStep_);
    buy->setEnabled(false);
    row->addWidget(buy);
    column->addLayout(row);
    linksPanel_ = new LinksPanel(resultStep_);
    column->addWidget(linksPanel_);
    return resultStep_;
}

// The status text takes all spare width on the left. The progress bar, data pane and clock are
// permanent widgets, so they stay at the right and are not covered by temporary status messages.
void MainWindow::buildStatusBar() {
    statusText_ = new QLabel(QStringLiteral("就绪"), this);
    statusText_->setObjectName("lblStatus");
    dataPane_ = new QLabel(this);
    clock_ = new QLabel(this);
    clock_->setObjectName("lblClock");
    onlineProgress_ = new QProgressBar(this);
    onlineProgress_->setObjectName("pbOnline");
    onlineProgress_->setRange(0, 0);  // busy: the online requests tell no amount
    onlineProgress_->setFixedWidth(120);
    onlineProgress_->setMaximumHeight(14);
    onlineProgress_->hide();
    // Stretch 1 lets the status text take the width the permanent widgets leave.
    statusBar()->addWidget(statusText_, 1);
    statusBar()->addPermanentWidget(onlineProgress_);
    statusBar()->addPermanentWidget(dataPane_);
    statusBar()->addPermanentWidget(clock_);
}

}  // namespace cf::ui
