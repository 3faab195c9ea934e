// The window's controls and their layout; the queries are in query_stat_run.cpp.

#include "ui/query_stat_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <span>

#include "analysis/follow_stats.h"
#include "analysis/miss_stats.h"
#include "ui/filter_dialogs/val_sel_frame.h"
#include "ui/qt_text.h"
#include "ui/query_stat_model.h"

namespace cf::ui {

namespace {

// Object-name suffixes and captions for hundreds, tens and ones. Both arrays are indexed by the
// same p, so they must keep the same order and length.
constexpr const char* kPositionNames[] = {"Hun", "Ten", "One"};
constexpr const char* kPositionTexts[] = {"百位", "十位", "个位"};
// The four miss filters in the order of kMissFilterDefaults. createMissFilters indexes names,
// captions and defaults together.
constexpr const char* kMissFilterNames[] = {"ProbDev", "CurMiss", "TheoryDev", "AvgDev"};
constexpr const char* kMissFilterTexts[] = {"概率偏差≤", "本期遗漏≥", "理论偏差≥", "平均偏差≥"};
// The condition panel keeps this fixed width, and the grid takes whatever width is left.
constexpr int kPanelWidth = 330;

QPushButton* button(const QString& name, const char* text, QWidget* parent) {
    auto* b = new QPushButton(QString::fromUtf8(text), parent);
    b->setObjectName(name);
    return b;
}

QToolButton* toolButton(const QString& name, const QString& text, const char* hint, QWidget* parent) {
    auto* b = new QToolButton(parent);
    b->setObjectName(name);
    b->setText(text);
    b->setToolTip(QString::fromUtf8(hint));
    b->setAutoRaise(true);
    return b;
}

// The first choice becomes current, so each box starts on its first entry.
QComboBox* choiceBox(const QString& name, std::span<const std::string_view> choices, QWidget* parent) {
    auto* box = new QComboBox(parent);
    box->setObjectName(name);
    for (auto choice : choices) box->addItem(qs(choice));
    return box;
}

// Qt disables a checkable group's children while the group is unchecked, so each condition stays
// off until its box is ticked.
QGroupBox* conditionGroup(const QString& name, const char* title, QWidget* parent) {
    auto* group = new QGroupBox(QString::fromUtf8(title), parent);
    group->setObjectName(name);
    group->setCheckable(true);  // the group's controls follow its box
    group->setChecked(false);
    return group;
}

// Group nodes hold text only, while each leaf stores its id as UserRole data in column 0, so a
// click can tell a leaf from a group.
void fillTree(QTreeWidget& tree, analysis::StatsTree which) {
    for (const auto& group : analysis::statsTree(which)) {
        auto* node = new QTreeWidgetItem(&tree, QStringList{qs(group.text)});
        for (const auto& leaf : group.leaves) {
            auto* child = new QTreeWidgetItem(node, QStringList{qs(leaf.text)});
            child->setData(0, Qt::UserRole, leaf.id);
        }
    }
}

}  // namespace

// Lays the window out as a range row on top, the fixed-width panel with its three tabs beside the
// grid, and the bottom buttons. The tabs sit at indices 0 (common), 1 (miss) and 2 (follow).
TfrmQueryStat::TfrmQueryStat(const number::IndicatorContext& context, app::Dialogs& dialogs,
                             base::TExtIniFile& config, QWidget* parent)
    : QDialog(parent), context_(context), dialogs_(dialogs), config_(config) {
    setObjectName("frmQueryStat");
    setWindowTitle(QStringLiteral("查询统计"));
    setWindowFlags(windowFlags() | Qt::WindowMinMaxButtonsHint);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(createRangeRow());
    auto* body = new QHBoxLayout;
    panel_ = new QWidget(this);
    panel_->setObjectName("pnlControl");
    panel_->setFixedWidth(kPanelWidth);
    auto* panelLayout = new QVBoxLayout(panel_);
    panelLayout->setContentsMargins(0, 0, 0, 0);
    pcQueryStat_ = new QTabWidget(panel_);
    pcQueryStat_->setObjectName("pcQueryStat");
    pcQueryStat_->addTab(createCommonTab(), QStringLiteral("常规"));
    pcQueryStat_->addTab(createTreeTab(Miss), QStringLiteral("遗漏"));
    pcQueryStat_->addTab(createTreeTab(Follow), QStringLiteral("跟随"));
    panelLayout->addWidget(pcQueryStat_);
    body->addWidget(panel_);
    body->addWidget(createGridSide(), 1);
    layout->addLayout(body, 1);
    layout->addLayout(createBottomRow());
    // Connected after the tabs are added: adding the first tab emits currentChanged, which would
    // otherwise reach pcQueryStatChange on a half-built window.
    connect(pcQueryStat_, &QTabWidget::currentChanged, this, &TfrmQueryStat::pcQueryStatChange);
    resize(1280, 720);  // the 13 columns of the miss grid without scrolling
    setMinimumSize(900, 680);  // the condition panel whole, value list included, beside a part of the grid
}

TfrmQueryStat::~TfrmQueryStat() = default;

QWidget* TfrmQueryStat::createRangeRow() {
    auto* box = new QWidget(this);
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    // Each issue box is editable and wide enough for about ten characters.
    auto issueBox = [box](const char* name) {
        auto* combo = new QComboBox(box);
        combo->setObjectName(name);
        combo->setEditable(true);  // an issue may be typed; the query checks it
        combo->setMinimumContentsLength(10);
        return combo;
    };
    cbxIssueMin_ = issueBox("cbxIssueMin");
    cbxIssueMax_ = issueBox("cbxIssueMax");
    // Only one lottery offers the trial number; this one uses the result.
    cbxCodeType_ = choiceBox("cbxCodeType", analysis::kCodeSourceNames, box);
    // Starts hidden and disabled, so it plays no part unless other code shows it.
    cbxCodeType_->setVisible(false);
    cbxCodeType_->setEnabled(false);
    auto* hide = toolButton("btnHidePanel", QStringLiteral("◀"), "隐藏控制面板", box);
    auto* show = toolButton("btnShowPanel", QStringLiteral("▶"), "显示控制面板", box);
    // Hiding the panel hands its width to the grid, which has the stretch in the body row.
    connect(hide, &QToolButton::clicked, this, [this] { panel_->hide(); });
    connect(show, &QToolButton::clicked, this, [this] { panel_->show(); });
    row->addWidget(hide);
    row->addWidget(show);
    row->addWidget(new QLabel(QStringLiteral("统计期数范围："), box));
    row->addWidget(cbxIssueMin_);
    row->addWidget(new QLabel(QStringLiteral("－"), box));
    row->addWidget(cbxIssueMax_);
    row->addWidget(cbxCodeType_);
    row->addStretch(1);
    return box;
}

QWidget* TfrmQueryStat::createCommonTab() {
    auto* tab = new QWidget(this);
    auto* column = new QVBoxLayout(tab);
    column->addWidget(createFixGroup());
    column->addWidget(createCommItemGroup(), 1);
    column->addWidget(createMatchGroup());
    column->addWidget(createBankerGroup());
    column->addWidget(createMissRangeGroup());
    auto* buttons = new QHBoxLayout;
    auto* all = button("btnSelectAll", "全部选择", tab);
    auto* none = button("btnClearAll", "全部清除", tab);
    connect(all, &QPushButton::clicked, this, [this] { tickAllConditions(true); });
    connect(none, &QPushButton::clicked, this, [this] { tickAllConditions(false); });
    buttons->addStretch(1);
    buttons->addWidget(all);
    buttons->addWidget(none);
    column->addLayout(buttons);
    return tab;
}

QGroupBox* TfrmQueryStat::createFixGroup() {
    grpFix_ = conditionGroup("grpFix", "定位条件", this);
    auto* grid = new QGridLayout(grpFix_);
    // One row per position: a checkbox, a digit-class box, a "with the next digit" label and a
    // relation box. The fix names end in Hun, Ten or One, and the relation boxes are named
    // cbxOperA to cbxOperC.
    for (int p = 0; p < 3; ++p) {
        const QString position = QString::fromUtf8(kPositionNames[p]);
        chkFix_[p] = new QCheckBox(QString::fromUtf8(kPositionTexts[p]), grpFix_);
        chkFix_[p]->setObjectName("chkFix" + position);
        cbxFix_[p] = choiceBox("cbxFix" + position, analysis::digitClassChoices(), grpFix_);
        cbxOper_[p] = choiceBox(QStringLiteral("cbxOper") + QChar('A' + p), analysis::kRelationChoices, grpFix_);
        grid->addWidget(chkFix_[p], p, 0);
        grid->addWidget(cbxFix_[p], p, 1);
        grid->addWidget(new QLabel(QStringLiteral("与下一位"), grpFix_), p, 2);
        grid->addWidget(cbxOper_[p], p, 3);
    }
    grid->setColumnStretch(1, 1);
    return grpFix_;
}

QGroupBox* TfrmQueryStat::createCommItemGroup() {
    grpComm_ = conditionGroup("grpComm", "常规条件", this);
    auto* column = new QVBoxLayout(grpComm_);
    cbxCommItem_ = new QComboBox(grpComm_);
    cbxCommItem_->setObjectName("cbxCommItem");
    cbxCommItem_->setMaxVisibleItems(20);
    fraValSel_ = new TfraValSel(QStringLiteral("选择数值"), TfraValSel::Mode::Range, 5, grpComm_);
    column->addWidget(cbxCommItem_);
    column->addWidget(fraValSel_, 1);
    // Any index change refreshes the value selector. The combo is empty at this point, so the
    // first item added later also triggers the refresh.
    connect(cbxCommItem_, &QComboBox::currentIndexChanged, this, [this] { cbxCommItemChange(); });
    return grpComm_;
}

QGroupBox* TfrmQueryStat::createMatchGroup() {
    grpMatch_ = conditionGroup("grpMatch", "匹配条件", this);
    auto* grid = new QGridLayout(grpMatch_);
    for (int p = 0; p < 3; ++p) {
        const QString position = QString::fromUtf8(kPositionNames[p]);
        chkMatch_[p] = new QCheckBox(QString::fromUtf8(kPositionTexts[p]), grpMatch_);
        chkMatch_[p]->setObjectName("chkMatch" + position);
        edtMatch_[p] = new QLineEdit(grpMatch_);
        edtMatch_[p]->setObjectName("edtMatch" + position);
        // All three positions share one row: position p puts its checkbox at column 2p and its
        // edit at 2p+1, so tens uses columns 2 and 3.
        grid->addWidget(chkMatch_[p], 0, 2 * p);
        grid->addWidget(edtMatch_[p], 0, 2 * p + 1);
    }
    return grpMatch_;
}

QGroupBox* TfrmQueryStat::createBankerGroup() {
    grpDan_ = conditionGroup("grpDan", "胆码条件", this);
    auto* row = new QHBoxLayout(grpDan_);
    for (int i = 0; i < 3; ++i) {
        cbxDan_[i] = choiceBox(QStringLiteral("cbxDan") + QChar('A' + i), analysis::bankerChoices(), grpDan_);
        row->addWidget(cbxDan_[i]);
    }
    return grpDan_;
}

QGroupBox* TfrmQueryStat::createMissRangeGroup() {
    grpMiss_ = conditionGroup("grpMissRange", "遗漏值范围", this);
    auto* row = new QHBoxLayout(grpMiss_);
    // Both spin boxes range from 0 to kMissRangeLimit, and together they start at the full range.
    auto spin = [this](const char* name, int value) {
        auto* box = new QSpinBox(grpMiss_);
        box->setObjectName(name);
        box->setRange(0, analysis::kMissRangeLimit);
        box->setValue(value);
        return box;
    };
    edtMissMin_ = spin("edtMissMin", 0);
    edtMissMax_ = spin("edtMissMax", analysis::kMissRangeLimit);
    row->addWidget(edtMissMin_);
    row->addWidget(new QLabel(QStringLiteral("－"), grpMiss_));
    row->addWidget(edtMissMax_);
    row->addStretch(1);
    return grpMiss_;
}

// Builds the miss or follow tab: tools, the tree, then either the miss filters or the follow
// threshold. The tree pointer is stored in the field matching the tab, which tree() reads back.
QWidget* TfrmQueryStat::createTreeTab(Tab tab) {
    auto* page = new QWidget(this);
    auto* column = new QVBoxLayout(page);
    auto* tree = new QTreeWidget(page);
    tree->setHeaderHidden(true);
    const bool miss = tab == Miss;
    tree->setObjectName(miss ? "tvwMiss" : "tvwFollow");
    fillTree(*tree, miss ? analysis::StatsTree::Miss : analysis::StatsTree::Follow);
    (miss ? tvwMiss_ : tvwFollow_) = tree;
    // The tab is captured by value, so one handler serves both trees and treeClick knows which
    // tree was clicked.
    connect(tree, &QTreeWidget::itemClicked, this, [this, tab](QTreeWidgetItem* item) { treeClick(tab, item); });
    auto* tools = new QHBoxLayout;
    const QString suffix = miss ? QStringLiteral("Miss") : QStringLiteral("Follow");
    auto* expand = toolButton("btnExpand" + suffix, QStringLiteral("＋"), "全部展开", page);
    auto* collapse = toolButton("btnCollapse" + suffix, QStringLiteral("－"), "全部合并", page);
    connect(expand, &QToolButton::clicked, tree, &QTreeWidget::expandAll);
    connect(collapse, &QToolButton::clicked, tree, &QTreeWidget::collapseAll);
    tools->addWidget(expand);
    tools->addWidget(collapse);
    tools->addStretch(1);
    column->addLayout(tools);
    column->addWidget(tree, 1);
    column->addWidget(miss ? createMissFilters() : createFollowThreshold());
    return page;
}

QWidget* TfrmQueryStat::createMissFilters() {
    auto* box = new QGroupBox(QStringLiteral("过滤条件"), this);
    auto* grid = new QGridLayout(box);
    // One row per filter: a checkbox and an edit that starts with its default value, off until the
    // checkbox is ticked.
    for (int i = 0; i < 4; ++i) {
        const QString name = QString::fromUtf8(kMissFilterNames[i]);
        chkMissFilter_[i] = new QCheckBox(QString::fromUtf8(kMissFilterTexts[i]), box);
        chkMissFilter_[i]->setObjectName("chk" + name);
        edtMissFilter_[i] = new QLineEdit(qs(analysis::kMissFilterDefaults[i]), box);
        edtMissFilter_[i]->setObjectName("edt" + name);
        grid->addWidget(chkMissFilter_[i], i, 0);
        grid->addWidget(edtMissFilter_[i], i, 1);
    }
    return box;
}

QWidget* TfrmQueryStat::createFollowThreshold() {
    auto* box = new QWidget(this);
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    chkFollowTimes_ = new QCheckBox(QStringLiteral("跟随次数≥"), box);
    chkFollowTimes_->setObjectName("chkFollowTimes");
    // The follow threshold starts ticked, unlike the miss filters.
    chkFollowTimes_->setChecked(true);
    edtFollowTimes_ = new QLineEdit(qs(analysis::kFollowThresholdDefault), box);
    edtFollowTimes_->setObjectName("edtFollowTimes");
    edtFollowTimes_->setMaximumWidth(60);
    auto* marked = new QLabel(QStringLiteral("被标为红色"), box);
    marked->setStyleSheet(QStringLiteral("color: red"));
    row->addWidget(chkFollowTimes_);
    row->addWidget(edtFollowTimes_);
    row->addWidget(marked);
    row->addStretch(1);
    return box;
}

QWidget* TfrmQueryStat::createGridSide() {
    auto* side = new QWidget(this);
    auto* column = new QVBoxLayout(side);
    column->setContentsMargins(0, 0, 0, 0);
    // The dialog owns the model; the table only shows it, cannot edit it, and lets several cells
    // be selected for copying.
    model_ = new QueryStatModel(this);
    grid_ = new QTableView(side);
    grid_->setObjectName("sgQueryStat");
    grid_->setModel(model_);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    grid_->horizontalHeader()->setVisible(false);  // the fixed rows are the model's first rows
    grid_->verticalHeader()->setVisible(false);
    // Rows are the font's height plus 6 pixels, matching the caption label's minimum height, which
    // uses plus 10.
    grid_->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    grid_->setContextMenuPolicy(Qt::CustomContextMenu);
    auto* menu = new QMenu(grid_);
    menu->setObjectName("pmGrid");
    auto* copy = menu->addAction(QStringLiteral("复制选中数据"));
    copy->setObjectName("N1");
    connect(copy, &QAction::triggered, this, [this] { N1Click(); });
    connect(grid_, &QWidget::customContextMenuRequested, this,
            [this, menu](const QPoint& at) { menu->popup(grid_->viewport()->mapToGlobal(at)); });
    // Sorting happens on a click on a cell the model marks as sortable, since the header row is
    // hidden and the fixed rows are ordinary model rows.
    connect(grid_, &QTableView::clicked, this, [this](const QModelIndex& index) {
        if (model_->sortsBy(index)) model_->sortByColumn(index.column());
    });
    pnlCaption_ = new QLabel(side);
    pnlCaption_->setObjectName("pnlCaption");
    pnlCaption_->setFrameShape(QFrame::StyledPanel);
    pnlCaption_->setFrameShadow(QFrame::Sunken);
    pnlCaption_->setMinimumHeight(fontMetrics().height() + 10);
    column->addWidget(grid_, 1);
    column->addWidget(pnlCaption_);
    return side;
}

QLayout* TfrmQueryStat::createBottomRow() {
    auto* row = new QHBoxLayout;
    auto* query = button("btnQuery", "查询", this);
    auto* save = button("btnExport", "保存", this);
    auto* close = button("btnClose", "关闭", this);
    // As the default button, Query runs when Enter is pressed anywhere in the dialog.
    query->setDefault(true);
    connect(query, &QPushButton::clicked, this, [this] { btnQueryClick(); });
    connect(save, &QPushButton::clicked, this, [this] { btnExportClick(); });
    connect(close, &QPushButton::clicked, this, &QDialog::close);
    row->addStretch(1);
    row->addWidget(query);
    row->addWidget(save);
    row->addWidget(close);
    return row;
}

QTreeWidget* TfrmQueryStat::tree(Tab tab) const { return tab == Miss ? tvwMiss_ : tvwFollow_; }

QString TfrmQueryStat::caption() const { return pnlCaption_->text(); }

void TfrmQueryStat::setCaption(std::string_view text) { pnlCaption_->setText(qs(text)); }

// Ticks or clears all five group boxes and the fix and match checkboxes for each position. The
// miss filter checkboxes, the follow threshold and the value selector's choices are left as they
// are.
void TfrmQueryStat::tickAllConditions(bool on) {
    for (auto* group : {grpFix_, grpComm_, grpMatch_, grpDan_, grpMiss_}) group->setChecked(on);
    for (int p = 0; p < 3; ++p) {
        chkFix_[p]->setChecked(on);
        chkMatch_[p]->setChecked(on);
    }
}

}  // namespace cf::ui
