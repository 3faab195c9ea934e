// The window's controls and their layout; loading and drawing are in
// stat_analyse_load.cpp, the prediction row in stat_analyse_predict.cpp.

#include "ui/stat_analyse_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollArea>
#include <QShowEvent>
#include <QSpinBox>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "analysis/chart_catalogue.h"
#include "ui/chart_panel.h"
#include "ui/code_stat_set_dialog.h"
#include "ui/named_button.h"
#include "ui/qt_text.h"

namespace cf::ui {

namespace {

// Width of the left panel, which stays fixed while the chart side takes the rest.
constexpr int kPanelWidth = 240;
// Upper bound of the span box, whose range starts at 0.
constexpr int kMaxSpan = 100;

QComboBox* comboBox(const char* name, QWidget* parent) {
    auto* box = new QComboBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    return box;
}

QToolButton* panelButton(const char* name, const QString& text, const QString& hint, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setText(text);
    button->setToolTip(hint);
    button->setAutoRaise(true);
    return button;
}

// Folders and charts both keep their id under Qt::UserRole, and findItem and chooseChart read it
// back.
void fillTree(QTreeWidget& tree) {
    for (const auto& folder : analysis::chartTree()) {
        auto* node = new QTreeWidgetItem(&tree, QStringList{qs(folder.caption)});
        node->setData(0, Qt::UserRole, folder.id);
        for (const auto& chart : folder.children) {
            auto* leaf = new QTreeWidgetItem(node, QStringList{qs(chart.caption)});
            leaf->setData(0, Qt::UserRole, chart.id);
        }
    }
}

QTreeWidgetItem* findItem(QTreeWidget& tree, int id) {
    // Walks every item, folders and charts alike, and returns the first with the id, or nullptr.
    for (QTreeWidgetItemIterator it(&tree); *it; ++it)
        if ((*it)->data(0, Qt::UserRole).toInt() == id) return *it;
    return nullptr;
}

}  // namespace

// The context is moved in and kept for the window's life, and the title font family is looked up
// once for every picture. The dialog gets minimise and maximise buttons and starts at 1280 by 800.
TfrmStatAnalyse::TfrmStatAnalyse(StatAnalyseContext context, QWidget* parent)
    : QDialog(parent), context_(std::move(context)), titleFamily_(chartTitleFamily()) {
    setObjectName("frmStatAnalyse");
    setWindowTitle(QStringLiteral("江西时时彩衡码星图表分析"));
    setWindowFlags(windowFlags() | Qt::WindowMinMaxButtonsHint);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(createControlPanel());
    layout->addWidget(createChartSide(), 1);
    resize(1280, 800);
}

// An open three-digit field would hand its text to a window half gone.
TfrmStatAnalyse::~TfrmStatAnalyse() {
    panel_->cancelEditing();
}

QWidget* TfrmStatAnalyse::createControlPanel() {
    pnlControl_ = new QWidget(this);
    pnlControl_->setObjectName("pnlControl");
    pnlControl_->setFixedWidth(kPanelWidth);
    auto* layout = new QVBoxLayout(pnlControl_);
    layout->setContentsMargins(0, 0, 0, 0);
    tvwStat_ = new QTreeWidget(pnlControl_);
    tvwStat_->setObjectName("tvwStat");
    tvwStat_->setHeaderHidden(true);
    fillTree(*tvwStat_);
    // A click opens a folder, and a change of current item draws the chart it holds.
    connect(tvwStat_, &QTreeWidget::itemClicked, this, &TfrmStatAnalyse::treeClicked);
    connect(tvwStat_, &QTreeWidget::currentItemChanged, this, &TfrmStatAnalyse::chooseChart);
    layout->addWidget(tvwStat_, 1);
    layout->addWidget(createRangeControls(pnlControl_));

    auto* buttons = new QGridLayout;
    // Every button is made the same way: named, placed in the grid at the given cell and wired to
    // its lambda.
    const auto addButton = [&](const char* name, const char* text, int row, int column, auto work) {
        auto* button = textButton(name, text, pnlControl_);
        button->setAutoDefault(false);  // Enter in the three-digit field must not press a button
        connect(button, &QPushButton::clicked, this, work);
        buttons->addWidget(button, row, column);
    };
    // 刷新数据 reruns formShow, which refills the sources and reloads.
    addButton("btnRefresh", "刷新数据", 0, 0, [this] { formShow(); });
    addButton("btnSet", "参数设置", 0, 1, [this] { openSettings(); });
    addButton("btnSave", "保存图形", 1, 0, [this] { savePicture(); });
    addButton("btnClose", "关  闭", 1, 1, [this] { close(); });
    addButton("btnExpand", "全部展开", 2, 0, [this] { tvwStat_->expandAll(); });
    addButton("btnCollapse", "全部合并", 2, 1, [this] { tvwStat_->collapseAll(); });
    layout->addLayout(buttons);
    return pnlControl_;
}

QWidget* TfrmStatAnalyse::createRangeControls(QWidget* parent) {
    auto* box = new QWidget(parent);
    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(0, 4, 0, 4);
    cbxFrom_ = comboBox("cbxFrom", box);
    cbxTo_ = comboBox("cbxTo", box);
    edtSpan_ = new QSpinBox(box);
    edtSpan_->setObjectName("edtSpan");
    edtSpan_->setRange(0, kMaxSpan);
    edtSpan_->setKeyboardTracking(false);  // one reload per value, not per keystroke
    cbxStatType_ = comboBox("cbxStatType", box);
    chkCombStat_ = new QCheckBox(QStringLiteral("合并走势"), box);
    chkCombStat_->setObjectName("chkCombStat");
    cbxScale_ = comboBox("cbxScale", box);
    // The scale box is filled before its signal is connected, so adding items runs no
    // scaleChanged. Its index later goes to chartScaleFactor.
    for (const auto& name : analysis::chartScaleNames()) cbxScale_->addItem(qs(name));

    grid->addWidget(new QLabel(QStringLiteral("统计范围："), box), 0, 0);
    grid->addWidget(cbxFrom_, 0, 1);
    grid->addWidget(cbxTo_, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("间隔期数："), box), 2, 0);
    grid->addWidget(edtSpan_, 2, 1);
    grid->addWidget(new QLabel(QStringLiteral("走势图类型："), box), 3, 0);
    grid->addWidget(cbxStatType_, 3, 1);
    grid->addWidget(chkCombStat_, 4, 1);
    grid->addWidget(new QLabel(QStringLiteral("图形比例："), box), 5, 0);
    grid->addWidget(cbxScale_, 5, 1);

    // The range boxes only re-filter the loaded rows, while span, source and the combined tick
    // reload from the source. fillRange and fillSources block these boxes so that refilling them
    // starts no reload.
    connect(cbxFrom_, &QComboBox::currentIndexChanged, this, &TfrmStatAnalyse::rangeChanged);
    connect(cbxTo_, &QComboBox::currentIndexChanged, this, &TfrmStatAnalyse::rangeChanged);
    connect(edtSpan_, &QSpinBox::valueChanged, this, &TfrmStatAnalyse::reload);
    connect(cbxStatType_, &QComboBox::currentIndexChanged, this, &TfrmStatAnalyse::reload);
    connect(chkCombStat_, &QCheckBox::toggled, this, &TfrmStatAnalyse::reload);
    connect(cbxScale_, &QComboBox::currentIndexChanged, this, &TfrmStatAnalyse::scaleChanged);
    return box;
}

QWidget* TfrmStatAnalyse::createChartSide() {
    auto* side = new QWidget(this);
    auto* layout = new QVBoxLayout(side);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* strip = new QHBoxLayout;
    btnControl_ = panelButton("btnControl", QStringLiteral("◀"), QStringLiteral("隐藏控制面板"), side);
    btnNote_ = panelButton("btnNote", QStringLiteral("▼"), QStringLiteral("隐藏注释面板"), side);
    connect(btnControl_, &QToolButton::clicked, this, &TfrmStatAnalyse::toggleControlPanel);
    connect(btnNote_, &QToolButton::clicked, this, &TfrmStatAnalyse::toggleNotePanel);
    strip->addWidget(btnControl_);
    strip->addWidget(btnNote_);
    strip->addStretch();
    layout->addLayout(strip);

    // The chart panel lives inside the scroll area, whose viewport height picture() passes on.
    scroll_ = new QScrollArea(side);
    scroll_->setObjectName("sbStat");
    scroll_->setBackgroundRole(QPalette::Base);
    panel_ = new ChartPanel(scroll_);
    // The panel asks actsAt which cells react, and reports clicks to cellClicked.
    panel_->setActsAt([this](const ChartCell& cell) { return actsAt(cell); });
    connect(panel_, &ChartPanel::cellClicked, this, &TfrmStatAnalyse::cellClicked);
    scroll_->setWidget(panel_);
    layout->addWidget(scroll_, 1);
    layout->addWidget(createNotePanel(side));
    return side;
}

QWidget* TfrmStatAnalyse::createNotePanel(QWidget* parent) {
    pnlNote_ = new QWidget(parent);
    pnlNote_->setObjectName("pnlNote");
    auto* layout = new QHBoxLayout(pnlNote_);
    layout->setContentsMargins(4, 2, 4, 2);
    lblNote_ = new QLabel(pnlNote_);
    lblNote_->setObjectName("lblNote");
    lblNote_->setWordWrap(true);
    // The note can be selected with the mouse for copying.
    lblNote_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(lblNote_, 1);
    auto* size = new QVBoxLayout;
    size->addWidget(new QLabel(QStringLiteral("图形大小："), pnlNote_));
    lblHeight_ = new QLabel(pnlNote_);
    lblHeight_->setObjectName("lblHeight");
    lblWidth_ = new QLabel(pnlNote_);
    lblWidth_->setObjectName("lblWidth");
    size->addWidget(lblHeight_);
    size->addWidget(lblWidth_);
    layout->addLayout(size);
    return pnlNote_;
}

void TfrmStatAnalyse::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Only shows that the program asks for reload the data. A spontaneous show from the window
    // system, such as restoring from minimised, keeps the chart as it is.
    if (!event->spontaneous()) formShow();
}

void TfrmStatAnalyse::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    // The bar charts fill the visible area.
    if (model_.chart != nullptr && model_.chart->kind == analysis::ChartKind::Bars) showPicture();
}

void TfrmStatAnalyse::formShow() {
    // Sources come first, since reload reads the source box and the combined tick through
    // loadOptions.
    fillSources();
    reload();
    // The tree is expanded after the load, and focus goes to the chart panel.
    tvwStat_->expandAll();
    panel_->setFocus();
}

void TfrmStatAnalyse::openChart(int id) {
    tvwStat_->collapseAll();
    QTreeWidgetItem* item = findItem(*tvwStat_, id);
    // An unknown id leaves the tree collapsed and the chart unchanged.
    if (item == nullptr) return;
    {
        // The blocker keeps currentItemChanged from drawing the chart, so chooseChart runs exactly
        // once below.
        const QSignalBlocker block(tvwStat_);
        tvwStat_->setCurrentItem(item);
    }
    chooseChart(item);
}

// A folder opens and hands over to its first chart.
void TfrmStatAnalyse::treeClicked(QTreeWidgetItem* item) {
    // Moving the current item to the first child fires currentItemChanged, which draws that chart.
    // Items without children return early, because becoming current already drew them.
    if (item == nullptr || item->childCount() == 0) return;
    item->setExpanded(true);
    tvwStat_->setCurrentItem(item->child(0));
}

void TfrmStatAnalyse::chooseChart(QTreeWidgetItem* item) {
    const int id = item == nullptr ? 0 : item->data(0, Qt::UserRole).toInt();
    // A null item or an id of 0 changes nothing.
    if (id == 0) return;
    chartId_ = id;
    // A new chart drops the user rows, marks and selection but keeps the loaded draws.
    userRows_.clear();
    marks_.clear();
    selectedRow_ = -1;
    rebuildModel();
    showPicture();
}

void TfrmStatAnalyse::scaleChanged(int index) {
    // Only the geometry changes; the model is kept and just repainted.
    geometry_ = analysis::chartGeometry(analysis::chartScaleFactor(index));
    showPicture();
}

void TfrmStatAnalyse::openSettings() {
    TfrmCodeStatSet dialog(context_.config, context_.dialogs, this);
    // A cancelled settings dialog changes nothing. After OK, the settings are read back from the
    // config and the picture is repainted without rebuilding the model.
    if (dialog.exec() != QDialog::Accepted) return;
    settings_ = app::readChartSettings(context_.config);
    showPicture();
}

void TfrmStatAnalyse::toggleControlPanel() {
    // Each toggle flips visibility and turns the arrow and hint to match: ◀ while shown and ▶
    // while hidden.
    const bool show = !pnlControl_->isVisible();
    pnlControl_->setVisible(show);
    btnControl_->setText(show ? QStringLiteral("◀") : QStringLiteral("▶"));
    btnControl_->setToolTip(show ? QStringLiteral("隐藏控制面板") : QStringLiteral("显示控制面板"));
}

void TfrmStatAnalyse::toggleNotePanel() {
    // The note panel shows ▼ while shown and ▲ while hidden.
    const bool show = !pnlNote_->isVisible();
    pnlNote_->setVisible(show);
    btnNote_->setText(show ? QStringLiteral("▼") : QStringLiteral("▲"));
    btnNote_->setToolTip(show ? QStringLiteral("隐藏注释面板") : QStringLiteral("显示注释面板"));
}

}  // namespace cf::ui
