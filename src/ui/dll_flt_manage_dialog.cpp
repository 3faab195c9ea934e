/*
 * Builds the filter plug-in manager window: a three-column grid of registered plug-ins, read-only
 * boxes for the selected library's path and SHA-256, arrow buttons to reorder, and add, delete, OK
 * and cancel buttons. Each click hands its work to app::PluginManager, which holds the list and
 * the selection. refresh then rebuilds the grid and the boxes from the manager's rows, so the
 * widgets keep no state of their own. OK saves through the manager and closes only when the save
 * succeeds; cancel closes without saving.
 */
#include "ui/dll_flt_manage_dialog.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "ui/qt_text.h"

namespace cf::ui {

namespace {

// Gives each button an object name, by which findChild and style sheets can look it up.
QPushButton* button(const QString& text, const char* name, QWidget* parent) {
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QString::fromUtf8(name));
    return b;
}

}  // namespace

TfrmDllFltManage::TfrmDllFltManage(app::Dialogs& dialogs, base::TExtIniFile& config,
                                   const std::filesystem::path& programFolder, QWidget* parent)
    : QDialog(parent), dialogs_(dialogs), manager_(dialogs, config, programFolder) {
    setObjectName("frmDllFltManage");
    setWindowTitle(qs(app::kPluginManagerCaption));
    auto* column = new QVBoxLayout(this);
    auto* group = new QGroupBox(QStringLiteral("过滤插件"), this);
    auto* inside = new QVBoxLayout(group);
    // The grid starts with zero rows; refresh sets the count from the manager's rows.
    grid_ = new QTableWidget(0, 3, group);
    grid_->setObjectName("sgrdDllFlt");
    grid_->setHorizontalHeaderLabels({QStringLiteral(" 插件名称"), QStringLiteral(" 版本号"), QStringLiteral("   开发商")});
    grid_->setColumnWidth(1, 60);
    grid_->setColumnWidth(2, 140);
    // The name column takes whatever width the fixed 60 px version column and 140 px maker column
    // leave.
    grid_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->verticalHeader()->hide();
    inside->addWidget(grid_);
    file_ = new QLineEdit(group);
    file_->setObjectName("edtDllFilename");
    file_->setReadOnly(true);
    digest_ = new QLineEdit(group);
    digest_->setObjectName("edtDllSha256");
    digest_->setReadOnly(true);
    auto* fileRow = new QHBoxLayout;
    fileRow->addWidget(file_, 1);
    auto* up = button(QStringLiteral("↑"), "btnUp", group);
    auto* down = button(QStringLiteral("↓"), "btnDown", group);
    for (auto* arrow : {up, down}) {
        arrow->setFixedWidth(36);
        fileRow->addWidget(arrow);
    }
    inside->addLayout(fileRow);
    inside->addWidget(digest_);
    column->addWidget(group);
    auto* buttons = new QHBoxLayout;
    auto* add = button(QStringLiteral("添加"), "btnAdd", this);
    auto* remove = button(QStringLiteral("删除"), "btnDelete", this);
    auto* cancel = button(QStringLiteral("取消"), "btnCancel", this);
    auto* ok = button(QStringLiteral("确定"), "btnOK", this);
    for (auto* b : {add, remove}) buttons->addWidget(b);
    buttons->addStretch();
    for (auto* b : {ok, cancel}) buttons->addWidget(b);
    column->addLayout(buttons);

    // A click selects in the manager first. refresh then reselects the grid row and fills the path
    // and digest boxes from the manager's selection.
    connect(grid_, &QTableWidget::cellClicked, this, [this](int row) {
        manager_.select(static_cast<size_t>(row));
        refresh();
    });
    // Wraps each manager call so that the grid and boxes are rebuilt after it, whether or not the
    // call changed anything.
    auto act = [this](auto work) {
        return [this, work] {
            work();
            refresh();
        };
    };
    connect(up, &QPushButton::clicked, this, act([this] { manager_.moveUp(); }));
    connect(down, &QPushButton::clicked, this, act([this] { manager_.moveDown(); }));
    connect(add, &QPushButton::clicked, this, act([this] { manager_.add(); }));
    connect(remove, &QPushButton::clicked, this, act([this] { manager_.removeSelected(); }));
    // Goes to the overridden accept, which saves before it closes.
    connect(ok, &QPushButton::clicked, this, &TfrmDllFltManage::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    refresh();
    resize(520, 340);
}

// Every cell is rebuilt on each call, so a moved, added or removed row shows at its new index. The
// grid's selection is then set from the manager's, not kept from before.
void TfrmDllFltManage::refresh() {
    const auto& rows = manager_.rows();
    grid_->setRowCount(static_cast<int>(rows.size()));
    for (size_t i = 0; i < rows.size(); ++i) {
        const auto& e = rows[i].entry;
        const int r = static_cast<int>(i);
        grid_->setItem(r, 0, new QTableWidgetItem(qs(e.name)));
        grid_->setItem(r, 1, new QTableWidgetItem(qs(e.version)));
        grid_->setItem(r, 2, new QTableWidgetItem(qs(e.maker)));
    }
    const auto selected = manager_.selected();
    if (selected) grid_->selectRow(static_cast<int>(*selected));
    file_->setText(qs(manager_.selectedFile()));
    // A row whose digest is empty shows an empty box, and so does no selection at all.
    digest_->setText(selected && !rows[*selected].sha256.empty() ? "SHA-256: " + qs(rows[*selected].sha256) : QString());
    for (auto* edit : {file_, digest_}) edit->setCursorPosition(0);  // the start of a long text shows
}

// A failed save shows the manager's message and keeps the dialog open with its rows. Only a
// successful save closes it with Accepted.
void TfrmDllFltManage::accept() {
    if (auto s = manager_.save(); !s) {
        dialogs_.error(s.message());
        return;
    }
    QDialog::accept();
}

}  // namespace cf::ui
