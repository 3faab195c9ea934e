#include "ui/draw_maintenance_dialog.h"

#include <QDateEdit>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimeEdit>
#include <QVBoxLayout>

#include "ui/help_viewer.h"
#include "ui/qt_text.h"

namespace cf::ui {

namespace {

QPushButton* button(const char* name, const char* text, QWidget* parent) {
    auto* b = new QPushButton(QString::fromUtf8(text), parent);
    b->setObjectName(name);
    b->setMinimumWidth(84);
    return b;
}

QDate qdate(const base::DateTime& t) { return QDate(t.year, t.month, t.day); }
QTime qtime(const base::DateTime& t) { return QTime(t.hour, t.minute, t.second); }

}  // namespace

TfrmLotteryData::TfrmLotteryData(data::Tdm3D& db, app::Dialogs& dialogs, std::filesystem::path programFolder,
                                 QWidget* parent)
    : QDialog(parent), history_(db), dialogs_(dialogs), programFolder_(std::move(programFolder)),
      model_(db, history_, dialogs) {
    setObjectName("frmLotteryData");
    setWindowTitle(qs(app::kDrawMaintenanceCaption));
    auto* name = new QLabel(qs(model_.gameName()), this);
    name->setObjectName("lblLotteryName");
    QFont bold = name->font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() * 1.3);
    name->setFont(bold);

    auto* btnClose = button("btnClose", "关 闭", this);
    auto* btnHelp = button("btnHelp", "帮 助", this);
    connect(btnClose, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnHelp, &QPushButton::clicked, this,
            [this] { showHelpPage(app::kDrawMaintenanceHelpPage, programFolder_, this, &dialogs_); });
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(btnClose);
    bottom->addWidget(btnHelp);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(name);
    layout->addWidget(createPage(), 1);
    layout->addLayout(bottom);
    resize(900, 600);
    showRows();
}

QWidget* TfrmLotteryData::createPage() {
    auto* tabs = new QTabWidget(this);
    auto* page = new QWidget(tabs);
    auto* top = new QHBoxLayout;
    top->addWidget(createEntryBoxes(), 1);
    top->addWidget(createButtons());
    auto* layout = new QVBoxLayout(page);
    layout->addLayout(top);
    layout->addWidget(createGrid(), 1);
    tabs->addTab(page, QStringLiteral(" 期号与开奖结果 "));
    return tabs;
}

QWidget* TfrmLotteryData::createEntryBoxes() {
    auto* box = new QWidget(this);
    edtIssue_ = new QLineEdit(box);
    edtIssue_->setObjectName("edtIssue");
    dtpEnd_ = new QDateEdit(QDate::currentDate(), box);
    dtpEnd_->setObjectName("dtpEnd");
    dtpEnd_->setCalendarPopup(true);
    dtpEnd_->setDisplayFormat("yyyy-MM-dd");
    edtTime_ = new QTimeEdit(QTime(0, 0), box);
    edtTime_->setObjectName("edtTime");
    edtTime_->setDisplayFormat("HH:mm:ss");
    edtResult_ = new QLineEdit(box);
    edtResult_->setObjectName("edtResult");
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

QWidget* TfrmLotteryData::createGrid() {
    grid_ = new QTableWidget(this);
    grid_->setObjectName("grdIssue");
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    grid_->verticalHeader()->setVisible(false);
    grid_->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 8);
    grid_->horizontalHeader()->setStretchLastSection(true);
    connect(grid_, &QTableWidget::currentCellChanged, this, [this](int row) { gridRowChanged(row); });
    return grid_;
}

app::DrawEntry TfrmLotteryData::entry() const {
    const QDate d = dtpEnd_->date();
    const QTime t = edtTime_->time();
    return {utf8(edtIssue_->text()), {d.year(), d.month(), d.day()}, {1899, 12, 30, t.hour(), t.minute(), t.second()},
            utf8(edtResult_->text()), utf8(edtSale_->text())};
}

void TfrmLotteryData::showRows() {
    const auto& table = model_.rows();
    const QSignalBlocker block(grid_);
    grid_->clear();
    grid_->setColumnCount(static_cast<int>(table.columns.size()));
    grid_->setRowCount(static_cast<int>(table.rows.size()));
    for (int c = 0; c < grid_->columnCount(); ++c) grid_->setHorizontalHeaderItem(c, new QTableWidgetItem(qs(table.columns[c])));
    for (int r = 0; r < grid_->rowCount(); ++r)
        for (int c = 0; c < grid_->columnCount(); ++c) grid_->setItem(r, c, new QTableWidgetItem(qs(table.rows[r][c])));
    grid_->resizeColumnsToContents();
    if (model_.currentRow() >= 0) grid_->setCurrentCell(model_.currentRow(), 0);
    showCurrentDraw();
}

// A row whose start time cannot be read leaves the date and time boxes as they were.
void TfrmLotteryData::showCurrentDraw() {
    const auto draw = model_.currentDraw();
    if (!draw) return;
    edtIssue_->setText(qs(draw->issue));
    edtResult_->setText(qs(draw->result));
    if (!draw->startTime) return;
    dtpEnd_->setDate(qdate(*draw->startTime));
    edtTime_->setTime(qtime(*draw->startTime));
}

void TfrmLotteryData::gridRowChanged(int row) {
    if (row < 0) return;
    model_.setCurrentRow(row);
    showCurrentDraw();
}

void TfrmLotteryData::runEntry(app::DrawMaintenance::Outcome (app::DrawMaintenance::*action)(const app::DrawEntry&)) {
    if ((model_.*action)(entry()) == app::DrawMaintenance::Outcome::SaleNotInteger) {
        edtSale_->setFocus();
        edtSale_->selectAll();
        return;
    }
    showRows();
}

// No hourglass here: the work includes the file pickers and the question.
void TfrmLotteryData::runRowAction(void (app::DrawMaintenance::*action)()) {
    (model_.*action)();
    showRows();
}

void TfrmLotteryData::done(int result) {
    if (auto s = model_.close(); !s) dialogs_.error(s.message());
    QDialog::done(result);
}

}  // namespace cf::ui
