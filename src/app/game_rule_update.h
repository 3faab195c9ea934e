#pragma once
// The game-rule update "彩票玩法更新": the server's statements file is fetched to
// "~team.sql" and run against the draw database, where it may only insert,
// update and delete rows of the game-rule tables; the file is deleted whatever
// happens.

#include <string>
#include <string_view>

#include "app/dialogs.h"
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

// `bar` is the download dialog's bar (shown). Returns the number of statements
// that succeeded (0 also when the download failed or no server is configured).
int updateGameRules(data::Tdm3D& db, const base::ProgramFolder& folder, const std::string& serverBase,
                    const online::HttpClient& client, Progress& bar, Dialogs& dialogs);

}  // namespace cf::app
