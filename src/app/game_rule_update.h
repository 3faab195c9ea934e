#pragma once
// The game-rule update "彩票玩法更新": the server's statements file is fetched to
// "~team.sql" (on a worker, through the download dialog) and run against the
// draw database on the UI thread, where it may only insert, update and delete
// rows of the game-rule tables; the file is deleted whatever happens.

#include <functional>
#include <string>
#include <string_view>

#include "app/dialogs.h"
#include "app/file_download.h"
#include "app/progress.h"
#include "base/program_folder.h"
#include "data/dm_3d.h"
#include "online/http_client.h"

namespace cf::app {

inline constexpr std::string_view kGameRuleFile = "~team.sql";
inline constexpr std::string_view kGameRuleFailed =
    "对不起，更新彩票玩法失败！\r\n可能您的彩票玩法已经更新，或者服务器未提供最新数据下载！";
inline constexpr std::string_view kGameRuleDone = "恭喜，彩票玩法在线升级成功！";

// The tables the downloaded statements may change.
const data::WriteScope& gameRuleScope();

class GameRuleUpdate {
public:
    // The number of statements that succeeded (0 also when the download failed).
    using Finished = std::function<void(int succeeded)>;

    GameRuleUpdate(data::Tdm3D& db, const base::ProgramFolder& folder, online::HttpClient client, Dialogs& dialogs,
                   UiPoster& ui)
        : db_(db), folder_(folder), dialogs_(dialogs), download_(std::move(client), dialogs, ui) {}

    // `bar` is the download dialog's bar. False, with the warning shown, when
    // no server is configured. Not while running().
    bool start(const std::string& serverBase, Progress& bar, Finished finished);
    void cancel() { download_.cancel(); }
    bool running() const { return download_.running(); }

private:
    void apply(bool downloaded);

    data::Tdm3D& db_;
    const base::ProgramFolder& folder_;
    Dialogs& dialogs_;
    Finished finished_;
    FileDownload download_;  // last: its worker ends before the rest goes
};

}  // namespace cf::app
