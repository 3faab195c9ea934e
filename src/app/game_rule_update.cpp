/*
 * Runs the game-rule update. start checks that a server is set and downloads the statements file
 * into the program folder. apply, called with the download's outcome, runs the file against the
 * database within gameRuleScope, tells the user how it went, deletes the file and passes the count
 * to the stored callback.
 */
#include "app/game_rule_update.h"

#include <system_error>

#include "app/draw_update.h"
#include "online/draw_feed.h"

namespace cf::app {

const data::WriteScope& gameRuleScope() {
    static const data::WriteScope scope{{"LotteryInfo", "LotteryRule", "BonusGrade"}};
    return scope;
}

bool GameRuleUpdate::start(const std::string& serverBase, Progress& bar, Finished finished) {
    if (serverBase.empty()) {
        dialogs_.warning(noDrawServerMessage());
        return false;
    }
    // The callback is stored before the download starts so that apply can reach it when the
    // download ends.
    finished_ = std::move(finished);
    download_.start({online::gameRuleUrl(serverBase), folder_.path(kGameRuleFile), true}, &bar,
                    [this](bool downloaded) { apply(downloaded); });
    return true;
}

void GameRuleUpdate::apply(bool downloaded) {
    const auto file = folder_.path(kGameRuleFile);
    int succeeded = 0;
    if (downloaded) {
        // A result below 1, meaning no statement succeeded, is reported as a failure.
        succeeded = db_.ExecStatementFile(file, gameRuleScope());
        if (succeeded < 1)
            dialogs_.warning(kGameRuleFailed);
        else
            dialogs_.information(kGameRuleDone);
    }
    std::error_code ignored;  // a file that is not there is fine
    // The file is removed on every path, including after a failed download.
    std::filesystem::remove(file, ignored);
    finished_(succeeded);
}

}  // namespace cf::app
