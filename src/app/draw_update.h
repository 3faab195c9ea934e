#pragma once
// The draw update of the "开奖数据更新" dialog (TfrmDataUpdate): one feed document
// per day of a date range, every draw stored (inserted, or updated when its issue
// exists), a detail line per draw and per failed day, then the history trimmed to
// the kept draws and reloaded.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/background_job.h"
#include "app/dialogs.h"
#include "app/progress.h"
#include "base/date_time.h"
#include "base/ext_ini_file.h"
#include "data/dm_3d.h"
#include "data/kj_info.h"
#include "online/draw_feed.h"
#include "online/http_client.h"

namespace cf::app {

inline constexpr std::string_view kDrawUpdateCaption = "开奖数据更新";
inline constexpr std::string_view kDrawUpdateDone = "数据更新完毕，欢迎使用！";
// No server configured: where the settings dialog takes its address.
std::string noDrawServerMessage();

std::string dayFailedLine(const base::DateTime& day);  // "更新" + yyyymmdd + "数据出现错误，更新失败！"
std::string drawStoredLine(std::string_view issue);    // issue + "期数据更新成功！"
std::string drawFailedLine(std::string_view issue);    // issue + "期数据更新失败！"

// The entries of the date-range tree tvwDateRange.
enum class DateRangeEntry {
    Today,   // 本日数据
    Week,    // 本周数据: from seven days ago
    Month,   // 本月数据: from thirty days ago
    Smart,   // 智能数据更新: from the date of the newest stored draw
    Custom,  // 自定义日期范围: the user's dates
};

struct DateRange {
    base::DateTime begin;
    base::DateTime end;
};

// Clicking an entry: the end becomes today and the begin follows the entry; the
// custom entry leaves both, and 智能数据更新 leaves the begin when no draw is stored.
DateRange pickDateRange(DateRangeEntry entry, const DateRange& current, const base::DateTime& today,
                        const data::Tdm3D& db);

// The keep option "只保留近 N 期数据" ("SYSTEM"/"KeepData", "TopData").
struct KeepOption {
    bool keep = false;
    int count = 500;
};
KeepOption readKeepOption(const base::TExtIniFile& config);
[[nodiscard]] base::Status writeKeepOption(base::TExtIniFile& config, const KeepOption& option);

struct DrawUpdateRequest {
    DateRange range;
    std::string serverBase;
    KeepOption keep;
};

// Where the update shows its progress: the total bar (days), the bar of one day
// (draws) and the detail list. Used on the UI thread only.
struct DrawUpdateView {
    Progress& total;
    Progress& day;
    std::function<void(const std::string& line)> detail;
};

struct [[nodiscard]] DrawUpdateOutcome {
    int failures = 0;      // failed days and draws
    bool stopped = false;  // "停止更新" ended it early
    base::Status reload = base::Status::success();
};

// The days are fetched on a worker thread; each day's draws are stored, and
// the bars and the detail list follow, on the UI thread through the poster.
class DrawUpdate {
public:
    using Finished = std::function<void(const DrawUpdateOutcome& outcome)>;

    DrawUpdate(data::Tdm3D& db, data::TKjInfo& history, online::HttpClient client, Dialogs& dialogs, UiPoster& ui)
        : db_(db), history_(history), client_(std::move(client)), dialogs_(dialogs), job_(ui) {}

    // "开始更新". After the last day: the message, the trim and reload of the
    // history, then `finished`. False, with the warning shown, when no server
    // is configured. Not while running().
    bool start(const DrawUpdateRequest& request, const DrawUpdateView& view, Finished finished);
    // "停止更新": the fetch under way ends at once and no further day is
    // fetched; the message, the trim and the reload still follow.
    void cancel();
    bool running() const { return job_.running(); }

private:
    void fetchDays(const DrawUpdateRequest& request, const BackgroundJob::Context& context);
    void storeDay(const base::DateTime& day, const online::FeedDocument& document);
    void finish(const base::Status& status, const KeepOption& keep);
    base::Status trimAndReload(const KeepOption& keep);

    data::Tdm3D& db_;
    data::TKjInfo& history_;
    const online::HttpClient client_;
    Dialogs& dialogs_;
    std::optional<DrawUpdateView> view_;
    Finished finished_;
    DrawUpdateOutcome outcome_;
    BackgroundJob job_;  // last: its worker ends before the rest goes
};

}  // namespace cf::app
