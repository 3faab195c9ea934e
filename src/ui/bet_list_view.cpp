/*
 * Shows bet codes in a read-only two-column table, with the row number and the spaced digits, and
 * turns three Ctrl keys into copy, select-all and a delete request. event() accepts the
 * ShortcutOverride for those keys so they arrive at keyPressEvent instead of the window's
 * shortcuts. Copying runs selectedRows, then selectedTexts, then copyText, so clipboard lines
 * follow descending row order, each ending in CRLF.
 */
#include "ui/bet_list_view.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QKeyEvent>

#include <algorithm>

#include "core/bets/bet_file.h"
#include "ui/qt_text.h"

namespace cf::ui {

namespace {

// The modifiers must be exactly Ctrl, so Ctrl+Shift+C and similar combinations fail the equality
// and are not claimed.
bool isListKey(const QKeyEvent* key) {
    if (key->modifiers() != Qt::ControlModifier) return false;
    return key->key() == Qt::Key_C || key->key() == Qt::Key_A || key->key() == Qt::Key_X;
}

}  // namespace

// Formats the code as a bet-file line numbered 1 and keeps what follows the first '='. Without any
// '=', find gives npos, npos + 1 wraps to 0, and the whole numbered line comes back.
std::string displayDigits(const std::string& line) {
    std::string numbered = bets::numberedLine(1, line);
    return numbered.substr(numbered.find('=') + 1);
}

BetListView::BetListView(QWidget* parent) : QTableWidget(0, 2, parent) {
    setObjectName("lstResult");
    setHorizontalHeaderLabels({QStringLiteral(" 注号"), QStringLiteral(" 投注结果")});
    horizontalHeader()->setStretchLastSection(true);
    verticalHeader()->hide();
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    verticalHeader()->setDefaultSectionSize(20);
    setColumnWidth(0, 60);
}

void BetListView::showCodes(const std::vector<std::string>& codes) {
    clearContents();
    setRowCount(static_cast<int>(codes.size()));
    // Rows are sized first, then every row gets both items, so selectedTexts can read column 1 of
    // any row.
    for (int i = 0; i < rowCount(); ++i) {
        auto* number = new QTableWidgetItem(QString::number(i + 1));
        number->setTextAlignment(Qt::AlignCenter);
        setItem(i, 0, number);
        setItem(i, 1, new QTableWidgetItem(qs(displayDigits(codes[static_cast<size_t>(i)]))));
    }
}

std::vector<int> BetListView::selectedRows() const {
    std::vector<int> rows;
    for (const auto& index : selectionModel()->selectedRows()) rows.push_back(index.row());
    // Reverse iterators sort the indexes from highest to lowest; removing rows in this order
    // leaves the indexes still to be removed valid.
    std::sort(rows.rbegin(), rows.rend());
    return rows;
}

std::vector<std::string> BetListView::selectedTexts() const {
    std::vector<std::string> texts;
    for (int row : selectedRows()) texts.push_back(utf8(item(row, 1)->text()));
    return texts;
}

QString BetListView::copyText() const {
    QString text;
    for (const auto& line : selectedTexts()) text += qs(line) + QStringLiteral("\r\n");
    return text;
}

void BetListView::copySelection() const {
    // An empty table leaves the clipboard alone; rows with no selection put an empty string on it.
    if (rowCount() > 0) QApplication::clipboard()->setText(copyText());
}

bool BetListView::event(QEvent* e) {
    // The list claims its three keys before the window's shortcuts see them.
    if (e->type() == QEvent::ShortcutOverride && isListKey(static_cast<QKeyEvent*>(e))) {
        e->accept();
        return true;
    }
    return QTableWidget::event(e);
}

void BetListView::keyPressEvent(QKeyEvent* e) {
    // Every other key returns here without reaching QTableWidget, so arrows and other keys do
    // nothing in this list.
    if (!isListKey(e)) return;
    if (e->key() == Qt::Key_C) copySelection();
    if (e->key() == Qt::Key_A) selectAll();
    if (e->key() == Qt::Key_X) emit deleteRequested();
}

}  // namespace cf::ui
