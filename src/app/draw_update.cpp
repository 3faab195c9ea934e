#include "app/draw_update.h"

#include <charconv>

#include "app/config_keys.h"
#include "online/draw_feed.h"

namespace cf::app {

namespace {

constexpr long long kSecondsPerDay = 24 * 60 * 60;

base::DateTime daysLater(const base::DateTime& date, long long days) { return date.plusSeconds(days * kSecondsPerDay); }

}  // namespace

std::string dayFailedLine(const base::DateTime& day) {
    return "更新" + online::dayText(day) + "数据出现错误，更新失败！";
}

std::string drawStoredLine(std::string_view issue) { return std::string(issue) + "期数据更新成功！"; }

std::string drawFailedLine(std::string_view issue) { return std::string(issue) + "期数据更新失败！"; }

DateRange pickDateRange(DateRangeEntry entry, const DateRange& current, const base::DateTime& today,
                        const data::Tdm3D& db) {
    const base::DateTime date = today.dateOnly();
    switch (entry) {
    case DateRangeEntry::Today: return {date, date};
    case DateRangeEntry::Week: return {daysLater(date, -7), date};
    case DateRangeEntry::Month: return {daysLater(date, -30), date};
    case DateRangeEntry::Smart: return {db.LatestDrawDate(db.LotteryId()).value_or(current.begin), date};
    case DateRangeEntry::Custom: return current;
    }
    return current;
}

KeepOption readKeepOption(const base::TExtIniFile& config) {
    // A count that is no positive number keeps everything rather than deleting draws.
    const std::string top = readKey(config, config::kTopData);
    int count = 0;
    const auto [end, error] = std::from_chars(top.data(), top.data() + top.size(), count);
    if (error != std::errc() || end != top.data() + top.size() || count < 1) return {false, KeepOption{}.count};
    return {readKey(config, config::kKeepData), count};
}

void writeKeepOption(base::TExtIniFile& config, const KeepOption& option) {
    writeKey(config, config::kTopData, std::to_string(option.count));
    writeKey(config, config::kKeepData, option.keep);
}

DrawUpdateOutcome DrawUpdate::run(const DrawUpdateRequest& request, DrawUpdateView& view) {
    if (request.serverBase.empty()) {
        dialogs_.warning(kNoDrawServer);
        return {};
    }
    const base::DateTime first = request.range.begin.dateOnly();
    const long long days = base::secondsBetween(request.range.begin, request.range.end) / kSecondsPerDay;
    view.total.setMaximum(static_cast<int>(std::max(days, 0LL)));
    view.total.setPosition(0);
    DrawUpdateOutcome outcome{true, 0, base::Status::success()};
    for (long long offset = 0; daysLater(first, offset) <= request.range.end.dateOnly(); ++offset) {
        if (view.total.cancelled()) break;
        view.total.setPosition(static_cast<int>(offset));
        outcome.failures += updateDay(request.serverBase, daysLater(first, offset), view);
    }
    view.total.hide();
    dialogs_.information(kDrawUpdateDone);
    outcome.reload = trimAndReload(request.keep);
    if (!outcome.reload) dialogs_.error(outcome.reload.message());
    return outcome;
}

// The failures of one day.
int DrawUpdate::updateDay(const std::string& serverBase, const base::DateTime& day, DrawUpdateView& view) {
    const online::Fetched fetched = client_.get(online::feedDayUrl(serverBase, day));
    const online::FeedDocument document =
        fetched.status ? online::parseFeedDocument(fetched.body) : online::FeedDocument{};
    if (document.kind == online::FeedDocument::Kind::Malformed) {
        view.detail(dayFailedLine(day));
        return 1;
    }
    int failures = 0;
    view.day.setMaximum(static_cast<int>(document.draws.size()));
    view.day.setPosition(0);
    int position = 0;
    for (const auto& element : document.draws) {
        const auto draw = online::drawOf(element);
        const bool stored = draw && db_.SaveDraw(db_.LotteryId(), draw->issue, draw->startTime, draw->result);
        view.detail(stored ? drawStoredLine(element.qh) : drawFailedLine(element.qh));
        failures += !stored;
        view.day.pump();
        view.day.setPosition(++position);
    }
    return failures;
}

base::Status DrawUpdate::trimAndReload(const KeepOption& keep) {
    history_.KeepData = keep.keep ? keep.count : -1;
    return history_.Load();
}

}  // namespace cf::app
