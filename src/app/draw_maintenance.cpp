/*
 * Runs the draw maintenance workflows over the database, the DrawTable grid and the dialogs. Each
 * entry is checked (sale first, then checkDraw), written straight to the database, then mirrored
 * into the grid by showStored, which makes the edited draw's row current. Clear and import reread
 * the whole grid, while delete drops a single row. The current row is clamped after each change,
 * so it stays inside the grid or is -1 when the grid is empty. close reloads the shared TKjInfo
 * history.
 */
#include "app/draw_maintenance.h"

#include <algorithm>
#include <charconv>

#include "app/file_chooser.h"
#include "base/trim.h"
#include "data/draw_check.h"
#include "data/draw_record_file.h"

namespace cf::app {

namespace {

// A '+' is stripped first because from_chars for int accepts only '-'. Every character must be
// consumed, so "12a", "" and "+" fail, and a value beyond int range fails with
// result_out_of_range.
bool isInteger(std::string_view text) {
    int value = 0;
    if (text.starts_with('+')) text.remove_prefix(1);
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return !text.empty() && error == std::errc() && end == text.data() + text.size();
}

// The plain open and save dialogs of this window: they remember no file type, so
// the chooser gets a configuration of its own that is never saved.
class PlainChooser {
public:
    // The scratch configuration starts empty and never saves on write, so whatever the chooser
    // records stays in memory and vanishes with this object.
    explicit PlainChooser(Dialogs& dialogs) : chooser_(dialogs, scratch_) { scratch_.setSaveOnWrite(false); }
    FileChooser* operator->() { return &chooser_; }

private:
    // scratch_ is declared before chooser_, so it is constructed before the chooser receives a
    // reference to it.
    base::TExtIniFile scratch_{"", base::TExtIniFile::Start::Empty};
    FileChooser chooser_;
};

}  // namespace

std::string clearDrawsQuestion(std::string_view gameName) {
    return "确实要删除 [" + std::string(gameName) +
           "] 全部彩票期号和开奖数据吗？\r\n数据删除后将无法恢复，请谨慎使用！";
}

std::string drawsImportedMessage(const data::RecordTransfer& imported) {
    std::string text = "开奖记录导入完毕，本次共成功导入 " + std::to_string(imported.count) + " 条记录！";
    if (imported.refused == 0) return text;
    return text + "\r\n另有 " + std::to_string(imported.refused) + " 行期号或开奖结果格式不正确，未导入（第一处在第 " +
           std::to_string(imported.firstRefusedLine) + " 行）。";
}

std::string drawFaultMessage(data::DrawFault fault, std::string_view issue, const base::DateTime& date) {
    switch (fault) {
        case data::DrawFault::None: return "";
        case data::DrawFault::IssueForm: return std::string(kDrawIssueForm);
        case data::DrawFault::IssueDay: return drawIssueDayMessage(issue, *data::issueDay(issue), date);
        case data::DrawFault::Result: return std::string(kDrawResultForm);
    }
    // Reached only for a value outside the four listed faults.
    return "";
}

std::string drawsExportedMessage(int count) {
    return "开奖记录导出完毕，本次共成功保存 " + std::to_string(count) + " 条记录！";
}

std::string drawExportName(std::string_view gameName) { return std::string(gameName) + "开奖记录.txt"; }

std::string drawIssueDayMessage(std::string_view issue, const base::DateTime& issueDay, const base::DateTime& date) {
    return "对不起，彩票期号 " + std::string(issue) + " 是 " + base::formatDate(issueDay) + " 的期号，与开奖日期 " +
           base::formatDate(date) + " 不符！";
}

// Only the day of date and the clock time of time are used, joined by one space.
std::string enteredDrawTime(const DrawEntry& entry) {
    return base::formatDate(entry.date) + " " + base::formatTime(entry.time);
}

// The table reads the game's row order at once; the first row, if any, becomes current.
DrawMaintenance::DrawMaintenance(data::Tdm3D& db, data::TKjInfo& history, Dialogs& dialogs)
    : db_(db), history_(history), dialogs_(dialogs), gameName_(db.GameName(db.LotteryId())),
      table_(db, db.LotteryId()) {
    setCurrentRow(0);
}

void DrawMaintenance::setCurrentRow(int row) {
    // E.g. row 7 with 5 rows gives 4 and -3 gives 0; an empty table gives -1, which currentDraw
    // treats as no row.
    currentRow_ = table_.rowCount() == 0 ? -1 : std::clamp(row, 0, table_.rowCount() - 1);
}

std::optional<ShownDraw> DrawMaintenance::currentDraw() const {
    if (currentRow_ < 0) return std::nullopt;
    const auto text = [&](std::string_view column) { return table_.text(currentRow_, column); };
    return ShownDraw{text("Issue"), base::parseDateTime(text("StartTime")), base::trimmed(text("Result"))};
}

void DrawMaintenance::refresh() {
    // The position is taken before reload resets the table. max with 0 turns a previous -1 into
    // the first row, so a grid that was empty selects row 0 once rows arrive.
    const int position = currentRow_;
    table_.reload();
    setCurrentRow(std::max(position, 0));
}

void DrawMaintenance::showStored(std::string_view issue) {
    // update returns where the issue now sits after an insert or move. When the database has no
    // such row, the row is dropped and the current row is clamped to the smaller grid.
    if (const auto row = table_.update(issue)) currentRow_ = *row;
    else setCurrentRow(currentRow_);
}

DrawMaintenance::Outcome DrawMaintenance::check(const DrawEntry& entry) {
    // The sale is checked before the draw, so an entry with a bad sale and a bad issue reports
    // only the sale.
    if (!isInteger(entry.sale)) {
        dialogs_.warning(kSaleNotInteger);
        return Outcome::SaleNotInteger;
    }
    const auto fault = data::checkDraw(entry.issue, entry.date, entry.result);
    if (fault == data::DrawFault::None) return Outcome::Done;
    dialogs_.warning(drawFaultMessage(fault, entry.issue, entry.date));
    // Issue form and issue-day faults both give IssueRefused, so the caller focuses the issue box
    // for either.
    return fault == data::DrawFault::Result ? Outcome::ResultRefused : Outcome::IssueRefused;
    return Outcome::Failed;
}

DrawMaintenance::Outcome DrawMaintenance::add(const DrawEntry& entry) {
    if (const auto checked = check(entry); checked != Outcome::Done) return checked;
    // A failed insert leaves the grid untouched; only a successful write reaches showStored.
    if (!db_.InsertDraw(db_.LotteryId(), entry.issue, enteredDrawTime(entry), entry.result)) {
        dialogs_.warning(kDrawAddFailed);
        return Outcome::Failed;
    }
    showStored(entry.issue);
    return Outcome::Done;
}

DrawMaintenance::Outcome DrawMaintenance::save(const DrawEntry& entry) {
    if (const auto checked = check(entry); checked != Outcome::Done) return checked;
    // UpdateDraw is keyed by the entry's issue, so the issue box picks the stored row to correct.
    // A changed start time can move that row in the grid.
    if (!db_.UpdateDraw(db_.LotteryId(), entry.issue, enteredDrawTime(entry), entry.result)) {
        dialogs_.warning(kDrawSaveFailed);
        return Outcome::Failed;
    }
    showStored(entry.issue);
    return Outcome::Done;
}

void DrawMaintenance::deleteCurrent() {
    const auto shown = currentDraw();
    if (!shown) return;
    // The grid loses the row only after the database delete succeeds; on failure the database's
    // LastError is shown and nothing moves.
    if (!db_.DeleteDraw(db_.LotteryId(), shown->issue)) {
        dialogs_.error(db_.LastError());
        return;
    }
    table_.remove(currentRow_);
    // Keeping the same index now shows the next row down, or the new last row when the last one
    // was deleted.
    setCurrentRow(currentRow_);
}

void DrawMaintenance::clear() {
    if (!dialogs_.question(clearDrawsQuestion(gameName_))) return;
    // refresh runs even after a failed delete, so the grid shows whatever the database still
    // holds.
    if (!db_.DeleteGameDraws(db_.LotteryId())) dialogs_.error(db_.LastError());
    refresh();
}

void DrawMaintenance::importRecords() {
    PlainChooser chooser(dialogs_);
    const auto file = chooser->ChooseOpenFile(kDrawImportTypes, std::nullopt);
    if (!file) return;
    const auto imported = data::importDrawRecords(db_, db_.LotteryId(), *file);
    if (imported.status)
        dialogs_.information(drawsImportedMessage(imported));
    else
        dialogs_.error(imported.status.message());
    // The grid is reread after success and failure alike.
    refresh();
}

void DrawMaintenance::exportRecords() {
    PlainChooser chooser(dialogs_);
    const auto file = chooser->ChooseSaveFile(kDrawExportTypes, std::nullopt, "txt", drawExportName(gameName_));
    if (!file) return;
    // No refresh follows, since exporting only reads the database.
    const auto exported = data::exportDrawRecords(db_, db_.LotteryId(), *file);
    if (exported.status)
        dialogs_.information(drawsExportedMessage(exported.count));
    else
        dialogs_.error(exported.status.message());
}

// Reloading the shared TKjInfo lets the main window's history reflect the edits made here; the
// caller reports the status.
base::Status DrawMaintenance::close() { return history_.Load(); }

}  // namespace cf::app
