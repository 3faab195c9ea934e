/*
 * Builds the draw data window: entry boxes for issue, date, time, result and sale, six action
 * buttons, and a grid fed by DrawTableModel over app::DrawMaintenance's table. The maintenance
 * object holds the rows and the current row. Buttons run its actions inside act, and afterwards
 * showCurrentRow moves the grid selection and the boxes to its current row. Clicks in the grid go
 * the other way, through gridRowChanged into setCurrentRow, except while an action runs. In Pick
 * mode OK stores the current draw's result for pickDrawResult; closing in any way runs the
 * maintenance's close.
 */
#include "ui/draw_maintenance_dialog.h"

#include <QDateEdit>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QStyle>
#include <QTabWidget>
#include <QTableView>
#include <QTimeEdit>
#include <QVBoxLayout>

#include <algorithm>

#include "ui/draw_table_model.h"
#include "ui/help_viewer.h"
#include "ui/qt_text.h"
#include "ui/named_button.h"

namespace cf::ui {

namespace {

QPushButton* button(const char* name, const char* text, QWidget* parent) { return textButton(name, text, parent, 84); }

// Field-by-field conversion from the program's DateTime to Qt's date and time types; no range is
// checked here.
QDate qdate(const base::DateTime& t) { return QDate(t.year, t.month, t.day); }
QTime qtime(const base::DateTime& t) { return QTime(t.hour, t.minute, t.second); }

}  // namespace

TfrmLotteryData::TfrmLotteryData(data::Tdm3D& db, app::Dialogs& dialogs, const app::Clock& clock,
                                 std::filesystem::path programFolder, QWidget* parent, DrawDataMode mode)
    : QDialog(parent), history_(db), dialogs_(dialogs), programFolder_(std::move(programFolder)),
      maintenance_(db, history_, dialogs), tableModel_(std::make_unique<DrawTableModel>(maintenance_.table())) {
    // The model listens for the maintenance's row changes so that the grid follows them. The
    // destructor unregisters it.
    maintenance_.setRowListener(tableModel_.get());
    setObjectName("frmLotteryData");
    setWindowTitle(qs(app::kDrawMaintenanceCaption));
    auto* name = new QLabel(qs(maintenance_.gameName()), this);
    name->setObjectName("lblLotteryName");
    QFont bold = name->font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() * 1.3);
    name->setFont(bold);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(name);
    layout->addWidget(createPage(clock), 1);
    layout->addLayout(createBottomRow(mode));
    resize(900, 600);
    // Columns are sized once, after the grid exists. showCurrentRow then selects the maintenance's
    // current row and fills the boxes.
    sizeColumns();
    showCurrentRow();
}

// Unregisters the model first, so that no row change after this point reaches a model about to be
// destroyed.
TfrmLotteryData::~TfrmLotteryData() { maintenance_.setRowListener(nullptr); }

QWidget* TfrmLotteryData::createPage(const app::Clock& clock) {
    auto* tabs = new QTabWidget(this);
    auto* page = new QWidget(tabs);
    auto* top = new QHBoxLayout;
    top->addWidget(createEntryBoxes(clock), 1);
    top->addWidget(createButtons());
    auto* layout = new QVBoxLayout(page);
    layout->addLayout(top);
    layout->addWidget(createGrid(), 1);
    tabs->addTab(page, QStringLiteral(" 期号与开奖结果 "));
    return tabs;
}

QWidget* TfrmLotteryData::createEntryBoxes(const app::Clock& clock) {
    auto* box = new QWidget(this);
    edtIssue_ = new QLineEdit(box);
    edtIssue_->setObjectName("edtIssue");
    dtpEnd_ = new QDateEdit(qdate(clock.now()), box);
    dtpEnd_->setObjectName("dtpEnd");
    dtpEnd_->setCalendarPopup(true);
    dtpEnd_->setDisplayFormat("yyyy-MM-dd");
    // The time box starts at midnight; only loading a draw with a readable start time changes it.
    edtTime_ = new QTimeEdit(QTime(0, 0), box);
    edtTime_->setObjectName("edtTime");
    edtTime_->setDisplayFormat("HH:mm:ss");
    edtResult_ = new QLineEdit(box);
    edtResult_->setObjectName("edtResult");
    // The sale box starts at "0". An entry whose sale is not an integer comes back as
    // SaleNotInteger, and runEntry then focuses this box.
    edtSale_ = new QLineEdit(QStringLiteral("0"), box);
    edtSale_->setObjectName("edtSale");

    auto* when = new QHBoxLayout;
    when->addWidget(dtpEnd_, 1);
    when->addWidget(edtTime_, 1);
    auto* form = new QFormLayout(box);
    form->addRow(QStringLiteral("彩票期号："), edtIssue_);
    form->addRow(QStringLiteral("开奖日期："), when);
    form->addRow(QStringLiteral("开奖结果："), edtResult_);
    form->addRow(QStringLiteral("销售金额："), edtSale_);
    return box;
}

QWidget* TfrmLotteryData::createButtons() {
    using M = app::DrawMaintenance;
    auto* box = new QWidget(this);
    auto* grid = new QGridLayout(box);
    auto* add = button("btnAdd", "添 加", box);
    auto* save = button("btnSave", "保 存", box);
    auto* remove = button("btnDelete", "删 除", box);
    auto* import = button("btnImport", "导 入", box);
    auto* exportButton = button("btnExport", "导 出", box);
    auto* clear = button("btnClear", "清 空", box);
    add->setDefault(true);  // Enter in the boxes adds, never closes
    // add and save read the boxes through runEntry; the other four actions take no input and go
    // through runRowAction.
    connect(add, &QPushButton::clicked, this, [this] { runEntry(&M::add); });
    connect(save, &QPushButton::clicked, this, [this] { runEntry(&M::save); });
    connect(remove, &QPushButton::clicked, this, [this] { runRowAction(&M::deleteCurrent); });
    connect(import, &QPushButton::clicked, this, [this] { runRowAction(&M::importRecords); });
    connect(exportButton, &QPushButton::clicked, this, [this] { runRowAction(&M::exportRecords); });
    connect(clear, &QPushButton::clicked, this, [this] { runRowAction(&M::clear); });
    grid->addWidget(add, 0, 0);
    grid->addWidget(save, 1, 0);
    grid->addWidget(remove, 2, 0);
    grid->addWidget(import, 0, 1);
    grid->addWidget(exportButton, 1, 1);
    grid->addWidget(clear, 2, 1);
    grid->setRowStretch(3, 1);
    return box;
}

// Every row has the same height and no width depends on the rows, so 100,000
// draws cost no more to show than a screenful.
QWidget* TfrmLotteryData::createGrid() {
    grid_ = new QTableView(this);
    grid_->setObjectName("grdIssue");
    grid_->setModel(tableModel_.get());
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    grid_->verticalHeader()->setVisible(false);
    grid_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // The fixed row height is the font height plus 8; for example, a 16 px font gives 24 px rows.
    grid_->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 8);
    // A stretched last column would change width whenever the vertical scroll
    // bar comes or goes with the rows, and scrolling by whole columns jumps.
    grid_->horizontalHeader()->setStretchLastSection(false);
    grid_->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    // The user's moves of the current row reach gridRowChanged, which ignores them while act is
    // running.
    connect(grid_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) { gridRowChanged(current.row()); });
    return grid_;
}

QLayout* TfrmLotteryData::createBottomRow(DrawDataMode mode) {
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    // In Pick mode both OK and a double-click pick the current draw.
    if (mode == DrawDataMode::Pick) {
        auto* btnOk = button("btnOK", "确 定", this);
        connect(btnOk, &QPushButton::clicked, this, [this] { pickCurrentDraw(); });
        connect(grid_, &QTableView::doubleClicked, this, [this] { pickCurrentDraw(); });
        bottom->addWidget(btnOk);
    }
    auto* btnClose = button("btnClose", "关 闭", this);
    auto* btnHelp = button("btnHelp", "帮 助", this);
    // When picking, only OK hands a draw back.
    connect(btnClose, &QPushButton::clicked, this, mode == DrawDataMode::Pick ? &QDialog::reject : &QDialog::accept);
    connect(btnHelp, &QPushButton::clicked, this,
            [this] { showHelpPage(app::kDrawMaintenanceHelpPage, programFolder_, this, &dialogs_); });
    bottom->addWidget(btnClose);
    bottom->addWidget(btnHelp);
    return bottom;
}

// An empty grid has no draw to hand back: OK then closes like "关 闭".
void TfrmLotteryData::pickCurrentDraw() {
    // Reads the maintenance's current draw, not the grid's selection; showCurrentRow and
    // gridRowChanged keep the two in step.
    const auto draw = maintenance_.currentDraw();
    if (!draw) {
        reject();
        return;
    }
    // Set just before accept, so pickDrawResult finds it once exec returns Accepted.
    picked_ = draw->result;
    accept();
}

// Each column as wide as its caption or its usual values, whichever is wider,
// once: the widths stay whatever rows the actions bring.
void TfrmLotteryData::sizeColumns() {
    QHeaderView* header = grid_->horizontalHeader();
    // Adds the focus frame margin plus one on each side, and 8 more. With a margin of 2 that is
    // 2*(2+1)+8 = 14 px on top of the sample text's width.
    const int margins = 2 * (grid_->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid_) + 1) + 8;
    for (int c = 0; c < tableModel_->columnCount(); ++c) {
        const auto look = app::drawColumnLook(maintenance_.table().columnName(c));
        const int values = grid_->fontMetrics().horizontalAdvance(qs(look.sample)) + margins;
        // The header's size hint covers the caption, so the wider of caption and sample wins.
        header->resizeSection(c, std::max(header->sectionSizeHint(c), values));
    }
}

app::DrawEntry TfrmLotteryData::entry() const {
    const QDate d = dtpEnd_->date();
    const QTime t = edtTime_->time();
    // The time travels in a DateTime whose date part is fixed at 1899-12-30; only hour, minute and
    // second come from the time box, and the date goes in its own field.
    return {utf8(edtIssue_->text()), {d.year(), d.month(), d.day()}, {1899, 12, 30, t.hour(), t.minute(), t.second()},
            utf8(edtResult_->text()), utf8(edtSale_->text())};
}

void TfrmLotteryData::showCurrentRow() {
    // A negative row means no current row. The grid selection is then left alone, and
    // showCurrentDraw returns without a draw.
    const int row = maintenance_.currentRow();
    if (row >= 0) {
        // Up or down to the row; the columns stay where the user scrolled them.
        const int across = grid_->horizontalScrollBar()->value();
        const QModelIndex current = tableModel_->index(row, 0);
        grid_->selectionModel()->setCurrentIndex(
            current, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        grid_->scrollTo(current);
        // scrollTo may also scroll sideways to column 0; restoring the saved value undoes that.
        grid_->horizontalScrollBar()->setValue(across);
    }
    showCurrentDraw();
}

// A row whose start time cannot be read leaves the date and time boxes as they were.
void TfrmLotteryData::showCurrentDraw() {
    const auto draw = maintenance_.currentDraw();
    // Without a current draw every box stays as it was. The sale box is never set from a draw, so
    // it keeps what was last typed.
    if (!draw) return;
    edtIssue_->setText(qs(draw->issue));
    edtResult_->setText(qs(draw->result));
    if (!draw->startTime) return;
    dtpEnd_->setDate(qdate(*draw->startTime));
    edtTime_->setTime(qtime(*draw->startTime));
}

void TfrmLotteryData::gridRowChanged(int row) {
    // Negative rows come when the selection is cleared. While acting_ is set, row changes come
    // from model updates and showCurrentRow, not from the user, so they must not move the
    // maintenance's current row.
    if (row < 0 || acting_) return;
    maintenance_.setCurrentRow(row);
    showCurrentDraw();
}

void TfrmLotteryData::act(const std::function<void()>& work) {
    // Restores acting_ to its previous value when the scope ends, even if the work throws, so
    // nested calls leave it right.
    const QScopedValueRollback acting(acting_, true);
    work();
}

// A refused entry keeps the boxes as typed.
void TfrmLotteryData::runEntry(app::DrawMaintenance::Outcome (app::DrawMaintenance::*action)(const app::DrawEntry&)) {
    using Outcome = app::DrawMaintenance::Outcome;
    // Only a placeholder; the action's outcome always overwrites it.
    auto outcome = Outcome::Done;
    act([&] { outcome = (maintenance_.*action)(entry()); });
    // Only Done refills the grid position and the boxes from the new current row; any other
    // outcome skips this.
    if (outcome == Outcome::Done) showCurrentRow();
    // Three outcomes map to the box at fault, which gets focus with its text selected for
    // retyping. Any other outcome that is not Done just returns.
    QLineEdit* refused = outcome == Outcome::SaleNotInteger  ? edtSale_
                         : outcome == Outcome::IssueRefused  ? edtIssue_
                         : outcome == Outcome::ResultRefused ? edtResult_
                                                             : nullptr;
    if (refused == nullptr) return;
    refused->setFocus();
    refused->selectAll();
}

// No hourglass here: the work includes the file pickers and the question.
void TfrmLotteryData::runRowAction(void (app::DrawMaintenance::*action)()) {
    act([&] { (maintenance_.*action)(); });
    // Runs whatever the action did, since delete, import and clear can change the row count and
    // the current row.
    showCurrentRow();
}

void TfrmLotteryData::done(int result) {
    // A failed close is reported but still lets the window close.
    if (auto s = maintenance_.close(); !s) dialogs_.error(s.message());
    QDialog::done(result);
}

std::optional<std::string> pickDrawResult(data::Tdm3D& db, app::Dialogs& dialogs, const app::Clock& clock,
                                          const std::filesystem::path& programFolder, QWidget* parent) {
    TfrmLotteryData dialog(db, dialogs, clock, programFolder, parent, DrawDataMode::Pick);
    // Any close other than Accepted yields nothing, including "关 闭", Escape, and OK on an empty
    // grid. Accepted comes only from pickCurrentDraw with a draw.
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.pickedResult();
}

}  // namespace cf::ui
