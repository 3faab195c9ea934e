/*
 * Shows the lines removed by the filter run as a checkable, multi-column list under a read-only
 * memo of the filter conditions. The user can tick, query, reclaim, delete, sort, print or save
 * these lines. Reclaiming moves ticked lines into reclaimed_, while deleting discards them. The
 * two count labels and the query buttons are refreshed after each change: through itemChanged for
 * single ticks, or by a direct refreshCounts() call where signals were blocked for a bulk change.
 */
#include "ui/filter_tz_window.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextDocument>
#include <QVBoxLayout>

#include "app/batch_reclaim.h"
#include "app/file_chooser.h"
#include "base/text_file.h"
#include "ui/filter_dialogs/filter_dialog_frame.h"
#include "ui/hour_glass.h"
#include "ui/qt_text.h"
#include "ui/report_output.h"

namespace cf::ui {

namespace {

constexpr std::string_view kCaption = "系统提示";
constexpr std::string_view kSaveFilter = "时时彩过滤结果(*.3df)|*.3df";
constexpr int kColumnWidth = 100;

QComboBox* digitBox(const char* name, QWidget* parent) {
    auto* box = new QComboBox(parent);
    box->setObjectName(QString::fromUtf8(name));
    box->addItem(QStringLiteral("*"));
    // The first entry "*" means any digit, as the query row's note says; 0 to 9 follow it.
    for (int d = 0; d < 10; ++d) box->addItem(QString::number(d));
    return box;
}

QLabel* countLabel(const char* name, QWidget* parent) {
    auto* label = new QLabel(QStringLiteral("0"), parent);
    label->setObjectName(QString::fromUtf8(name));
    return label;
}

}  // namespace

TfrmFilterTZ::TfrmFilterTZ(FilterTZContext context, QWidget* parent) : QDialog(parent), context_(std::move(context)) {
    setObjectName(QStringLiteral("frmFilterTZ"));
    setWindowTitle(QStringLiteral("过滤回收"));
    auto* memo = new QPlainTextEdit(this);
    memo->setObjectName(QStringLiteral("MemFilterCondition"));
    memo->setReadOnly(true);
    memo->setPlainText(qs(base::joinLines(context_.filterMemo, "\n")));
    lstFilterTZ_ = new QListWidget(this);
    lstFilterTZ_->setObjectName(QStringLiteral("lstFilterTZ"));
    lstFilterTZ_->setFlow(QListView::TopToBottom);
    lstFilterTZ_->setWrapping(true);
    lstFilterTZ_->viewport()->installEventFilter(this);
    for (const auto& line : app::removedLines(context_.files)) {
        auto* item = new QListWidgetItem(qs(line), lstFilterTZ_);
        // Adds checkability to the default flags so each removed line can be ticked.
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
    lblTotal_ = countLabel("lblTotal", this);
    lblSelect_ = countLabel("lblSelect", this);
    auto* heading = new QHBoxLayout;
    heading->addWidget(new QLabel(QStringLiteral("下面的注在本次过滤中被滤除（总计"), this));
    heading->addWidget(lblTotal_);
    heading->addWidget(new QLabel(QStringLiteral("注， 你选择了"), this));
    heading->addWidget(lblSelect_);
    heading->addWidget(new QLabel(QStringLiteral("注）"), this));
    heading->addStretch();
    auto* buttons = new QHBoxLayout;
    const std::pair<const char*, const char*> commands[] = {{"btnReclaim", "回 收"}, {"btnDelete", "删 除"},
                                                            {"btnSort", "排 序"},    {"btnPrint", "打 印"},
                                                            {"btnSave", "保 存"},    {"btnClose", "关 闭"}};
    std::vector<QPushButton*> made;
    for (const auto& [name, text] : commands) {
        made.push_back(namedButton(name, QString::fromUtf8(text), this));
        buttons->addWidget(made.back());
    }
    // These connections depend on the order of commands: index 0 is 回 收 and index 5 is 关 闭, so
    // reordering that table means reordering these lines.
    connect(made[0], &QPushButton::clicked, this, &TfrmFilterTZ::reclaim);
    connect(made[1], &QPushButton::clicked, this, &TfrmFilterTZ::deleteTicked);
    connect(made[2], &QPushButton::clicked, this, &TfrmFilterTZ::sortLines);
    connect(made[3], &QPushButton::clicked, this, &TfrmFilterTZ::print);
    connect(made[4], &QPushButton::clicked, this, &TfrmFilterTZ::save);
    connect(made[5], &QPushButton::clicked, this, &QDialog::accept);
    // Each tick the user toggles updates both counts through this connection.
    connect(lstFilterTZ_, &QListWidget::itemChanged, this, &TfrmFilterTZ::refreshCounts);
    auto* column = new QVBoxLayout(this);
    column->addWidget(memo);
    column->addLayout(heading);
    column->addWidget(lstFilterTZ_, 1);
    column->addWidget(createQuery());
    column->addLayout(buttons);
    // Starts with two columns; eventFilter() recomputes the count once the viewport has its real
    // size.
    layOutColumns(2);
    refreshCounts();
}

QWidget* TfrmFilterTZ::createQuery() {
    auto* box = new QWidget(this);
    cbbHun_ = digitBox("cbbHun", box);
    cbbTen_ = digitBox("cbbTen", box);
    cbbOne_ = digitBox("cbbOne", box);
    auto* select = namedButton("btnQuery", QStringLiteral("查询选择"), box);
    auto* clear = namedButton("btnClear", QStringLiteral("清除选择"), box);
    queryButtons_ = {select, clear};
    auto* row = new QHBoxLayout(box);
    row->addWidget(new QLabel(QStringLiteral("号码选择："), box));
    const std::pair<const char*, QComboBox*> places[] = {{"百位号：", cbbHun_}, {"十位号：", cbbTen_}, {"个位号：", cbbOne_}};
    for (const auto& [text, combo] : places) {
        row->addWidget(new QLabel(QString::fromUtf8(text), box));
        row->addWidget(combo);
    }
    row->addWidget(new QLabel(QStringLiteral("注：“*”表示任意数字"), box));
    row->addWidget(select);
    row->addWidget(clear);
    connect(select, &QPushButton::clicked, this, &TfrmFilterTZ::query);
    connect(clear, &QPushButton::clicked, this, &TfrmFilterTZ::untickAll);
    return box;
}

// The list's viewport has its new size only when it gets its own resize event.
bool TfrmFilterTZ::eventFilter(QObject* watched, QEvent* event) {
    if (watched == lstFilterTZ_->viewport() && event->type() == QEvent::Resize)
        layOutColumns(lstFilterTZ_->width() / kColumnWidth);
    return QDialog::eventFilter(watched, event);
}

void TfrmFilterTZ::layOutColumns(int columns) {
    // Zero columns, which a list narrower than 100 pixels gives, count as one, and the cell width
    // stays at least one pixel.
    const int width = lstFilterTZ_->viewport()->width() / std::max(1, columns);
    lstFilterTZ_->setGridSize(QSize(std::max(1, width), lstFilterTZ_->fontMetrics().height() + 4));
}

std::vector<int> TfrmFilterTZ::tickedRows() const {
    std::vector<int> rows;
    for (int i = 0; i < lstFilterTZ_->count(); ++i) {
        if (lstFilterTZ_->item(i)->checkState() == Qt::Checked) rows.push_back(i);
    }
    return rows;
}

// From the last to the first, as the rows shift.
void TfrmFilterTZ::removeRows(const std::vector<int>& rows, bool reclaim) {
    for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
        // takeItem() hands ownership over; the unique_ptr deletes the item at the end of each
        // pass, after its text has been copied.
        std::unique_ptr<QListWidgetItem> item(lstFilterTZ_->takeItem(*row));
        // Because removal runs from last to first, reclaimed_ receives the ticked lines in reverse
        // list order.
        if (reclaim) reclaimed_.push_back(utf8(item->text()));
    }
    refreshCounts();
}

void TfrmFilterTZ::reclaim() {
    if (!context_.dialogs.question("你要回收当前选中的投注吗？")) return;
    const auto rows = tickedRows();
    removeRows(rows, true);
    const std::string message =
        rows.empty() ? "请先选择您想回收的投注！" : "本次总计回收投注数：" + std::to_string(rows.size()) + "注";
    context_.dialogs.captionedInformation(message, kCaption);
}

void TfrmFilterTZ::deleteTicked() {
    if (!context_.dialogs.question("你要删除当前选择的号码吗?")) return;
    removeRows(tickedRows(), false);
}

void TfrmFilterTZ::sortLines() {
    HourGlass wait;
    std::vector<std::string> lines;
    for (int i = 0; i < lstFilterTZ_->count(); ++i) lines.push_back(utf8(lstFilterTZ_->item(i)->text()));
    std::sort(lines.begin(), lines.end());
    // Texts are rewritten in place with signals blocked, so check states stay with their rows and
    // no count refresh runs; neither the number of lines nor the number of ticks changes.
    QSignalBlocker quiet(lstFilterTZ_);
    for (int i = 0; i < lstFilterTZ_->count(); ++i) lstFilterTZ_->item(i)->setText(qs(lines[i]));
}

void TfrmFilterTZ::query() {
    QSignalBlocker quiet(lstFilterTZ_);
    const auto hun = utf8(cbbHun_->currentText());
    const auto ten = utf8(cbbTen_->currentText());
    const auto one = utf8(cbbOne_->currentText());
    for (int i = 0; i < lstFilterTZ_->count(); ++i) {
        auto* item = lstFilterTZ_->item(i);
        // Every line is ticked or unticked anew, so a query replaces all earlier ticks.
        item->setCheckState(app::matchesDigits(utf8(item->text()), hun, ten, one) ? Qt::Checked : Qt::Unchecked);
    }
    quiet.unblock();
    // The blocked itemChanged signals never arrive, so the counts are refreshed once here instead.
    refreshCounts();
}

void TfrmFilterTZ::untickAll() {
    QSignalBlocker quiet(lstFilterTZ_);
    for (int i = 0; i < lstFilterTZ_->count(); ++i) lstFilterTZ_->item(i)->setCheckState(Qt::Unchecked);
    quiet.unblock();
    refreshCounts();
}

void TfrmFilterTZ::print() {
    QStringList lines;
    // Printing takes all lines, ticked or not, joined by line breaks.
    for (int i = 0; i < lstFilterTZ_->count(); ++i) lines << lstFilterTZ_->item(i)->text();
    QTextDocument document;
    document.setPlainText(lines.join(QLatin1Char('\n')));
    app::FileChooser chooser(context_.dialogs, context_.config);
    printDocument(document, windowTitle(), chooser, this);
}

void TfrmFilterTZ::save() {
    app::FileChooser chooser(context_.dialogs, context_.config);
    auto file = chooser.ChooseSaveFile(kSaveFilter, context_.userFolder, "3df", "过滤结果");
    // A cancelled file choice returns with nothing written.
    if (!file) return;
    std::vector<std::string> lines;
    for (int i = 0; i < lstFilterTZ_->count(); ++i) lines.push_back(utf8(lstFilterTZ_->item(i)->text()));
    // A failed write shows its message as a warning and skips the success note.
    if (auto s = base::writeTextLines(*file, lines); !s) {
        context_.dialogs.warning(s.message());
        return;
    }
    context_.dialogs.information("过滤结果保存成功！");
}

void TfrmFilterTZ::refreshCounts() {
    lblTotal_->setText(QString::number(lstFilterTZ_->count()));
    lblSelect_->setText(QString::number(tickedRows().size()));
    // Query and clear are usable only while the list has lines.
    for (auto* button : queryButtons_) button->setEnabled(lstFilterTZ_->count() > 0);
}

}  // namespace cf::ui
