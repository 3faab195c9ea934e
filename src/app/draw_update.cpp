/*
 * Runs the draw update. start checks the server base, resets the outcome and sizes the total bar
 * to the days in the range, then hands fetchDays to the background job. The worker fetches one
 * feed document per day and posts each one to the UI thread. There, storeDay saves the day's draws
 * in one transaction, writes detail lines and counts failures in outcome_. When the job ends,
 * finish hides the bar, shows the messages, trims and reloads the history by the keep option, and
 * passes the outcome to the stored callback.
 */
#include "app/draw_update.h"

#include <algorithm>
#include <charconv>

#include "app/config_keys.h"
#include "app/config_settings.h"

namespace cf::app {

namespace {

constexpr long long kSecondsPerDay = 24 * 60 * 60;

// Shifts by whole days counted as seconds; a negative count goes back, so -7 gives the same time
// of day seven days earlier.
base::DateTime daysLater(const base::DateTime& date, long long days) { return date.plusSeconds(days * kSecondsPerDay); }

}  // namespace

std::string noDrawServerMessage() {
    return "对不起，尚未设置开奖数据服务器地址，无法更新开奖数据！\r\n请在" +
           settingsFieldPlace(kNetworkPageCaption, kServerBaseLabel) + "中填写。";
}

std::string dayFailedLine(const base::DateTime& day) {
    return "更新" + online::dayText(day) + "数据出现错误，更新失败！";
}

std::string drawStoredLine(std::string_view issue) { return std::string(issue) + "期数据更新成功！"; }

std::string drawFailedLine(std::string_view issue) { return std::string(issue) + "期数据更新失败！"; }

DateRange pickDateRange(DateRangeEntry entry, const DateRange& current, const base::DateTime& today,
                        const data::Tdm3D& db) {
    // dateOnly drops the time of day, so every preset range starts and ends on whole dates.
    const base::DateTime date = today.dateOnly();
    switch (entry) {
    case DateRangeEntry::Today: return {date, date};
    case DateRangeEntry::Week: return {daysLater(date, -7), date};
    case DateRangeEntry::Month: return {daysLater(date, -30), date};
    // Begins at the newest stored draw's date for the current lottery; with no stored draw,
    // value_or keeps the current begin, while the end still becomes today.
    case DateRangeEntry::Smart: return {db.LatestDrawDate(db.LotteryId()).value_or(current.begin), date};
    case DateRangeEntry::Custom: return current;
    }
    // Reached only for a value outside the listed entries; the range then stays as it is.
    return current;
}

KeepOption readKeepOption(const base::TExtIniFile& config) {
    // A count that is no positive number keeps everything rather than deleting draws.
    const std::string top = readKey(config, config::kTopData);
    int count = 0;
    // from_chars must consume the whole text: for "12x" it stops before the x, so end differs and
    // the default is used.
    const auto [end, error] = std::from_chars(top.data(), top.data() + top.size(), count);
    // A bad or non-positive count gives keep false with the default count, so "0" or "" both read
    // as {false, 500}.
    if (error != std::errc() || end != top.data() + top.size() || count < 1) return {false, KeepOption{}.count};
    return {readKey(config, config::kKeepData), count};
}

base::Status writeKeepOption(base::TExtIniFile& config, const KeepOption& option) {
    // Both keys are set inside one update call, and that call's status goes back to the caller.
    return config.update([&](base::TExtIniFile& edited) {
        setKey(edited, config::kTopData, std::to_string(option.count));
        setKey(edited, config::kKeepData, option.keep);
    });
}

bool DrawUpdate::start(const DrawUpdateRequest& request, const DrawUpdateView& view, Finished finished) {
    // Checked before any member changes, so a refused start leaves the previous view, callback and
    // outcome untouched.
    if (request.serverBase.empty()) {
        dialogs_.warning(noDrawServerMessage());
        return false;
    }
    view_.emplace(view);
    finished_ = std::move(finished);
    outcome_ = DrawUpdateOutcome{};
    // Days for the bar's maximum: a range seven days long gives 604800 / 86400 = 7, and the loop
    // then posts positions 0 to 7. A range ending before it begins clamps to 0.
    const long long days = base::secondsBetween(request.range.begin, request.range.end) / kSecondsPerDay;
    view_->total.setMaximum(static_cast<int>(std::max(days, 0LL)));
    view_->total.setPosition(0);
    // The request is captured by value, so the worker does not depend on the caller's object; the
    // finish callback keeps only the keep option.
    job_.start([this, request](const BackgroundJob::Context& context) {
                   fetchDays(request, context);
                   return base::Status::success();  // a failed day is a detail line
               },
               [this, keep = request.keep](const base::Status& status) { finish(status, keep); });
    return true;
}

void DrawUpdate::cancel() {
    if (!running()) return;
    // Set before cancelling, because the worker still returns success and only this flag tells the
    // caller the update ended early.
    outcome_.stopped = true;
    job_.cancel();
}

// On the worker: fetches and reads each day, handing it to the UI thread.
void DrawUpdate::fetchDays(const DrawUpdateRequest& request, const BackgroundJob::Context& context) {
    const base::DateTime first = request.range.begin.dateOnly();
    // Compares whole dates, so an end that carries a time of day still includes its own day; the
    // stop flag is tested before each day.
    for (long long offset = 0; !context.stopped() && daysLater(first, offset) <= request.range.end.dateOnly();
         ++offset) {
        const base::DateTime day = daysLater(first, offset);
        // Posted rather than set here, because view_ is used on the UI thread only; offset is the
        // index of the day being started.
        context.post([this, offset] { view_->total.setPosition(static_cast<int>(offset)); });
        const online::Fetched fetched = client_.get(online::feedDayUrl(request.serverBase, day), context.stop());
        if (context.stopped()) return;  // a stopped day is no failed day
        // A failed fetch is not parsed; its default document goes to storeDay like any other.
        online::FeedDocument document = fetched.status ? online::parseFeedDocument(fetched.body) : online::FeedDocument{};
        // The document is moved into the posted call, so the worker keeps none of it after the
        // hand-over.
        context.post([this, day, document = std::move(document)] { storeDay(day, document); });
    }
}

// One transaction per day keeps the UI thread's share short.
void DrawUpdate::storeDay(const base::DateTime& day, const online::FeedDocument& document) {
    if (document.kind == online::FeedDocument::Kind::Malformed) {
        view_->detail(dayFailedLine(day));
        ++outcome_.failures;
        return;
    }
    view_->day.setMaximum(static_cast<int>(document.draws.size()));
    view_->day.setPosition(0);
    std::vector<std::string> lines;
    int failures = 0;
    // If the transaction does not commit, the per-draw lines are replaced by one day failure line,
    // and the day counts as a single failure whatever its draws did.
    const bool committed = db_.InTransaction([&] {
        for (const auto& element : document.draws) {
            const auto draw = online::drawOf(element);
            // A draw that cannot be read from its element counts as failed without touching the
            // database.
            const bool stored = draw && db_.SaveDraw(db_.LotteryId(), draw->issue, draw->startTime, draw->result);
            lines.push_back(stored ? drawStoredLine(element.qh) : drawFailedLine(element.qh));
            failures += !stored;
        }
        // Returns true whatever the individual draws did, so a failed draw alone does not decide
        // the commit.
        return true;
    });
    if (!committed) lines.assign(1, dayFailedLine(day));
    for (const auto& line : lines) view_->detail(line);
    outcome_.failures += committed ? failures : 1;
    view_->day.setPosition(static_cast<int>(document.draws.size()));
}

void DrawUpdate::finish(const base::Status& status, const KeepOption& keep) {
    view_->total.hide();
    // A worker error is shown first; the done message follows in every case.
    if (!status) dialogs_.error(status.message());
    dialogs_.information(kDrawUpdateDone);
    // The trim and reload run even after a stop or a failure, and their status is kept in the
    // outcome.
    outcome_.reload = trimAndReload(keep);
    if (!outcome_.reload) dialogs_.error(outcome_.reload.message());
    finished_(outcome_);
}

base::Status DrawUpdate::trimAndReload(const KeepOption& keep) {
    // KeepData takes the count when keeping is on and -1 when it is off.
    history_.KeepData = keep.keep ? keep.count : -1;
    return history_.Load();
}

}  // namespace cf::app
