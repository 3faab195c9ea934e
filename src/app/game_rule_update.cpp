#include "app/game_rule_update.h"

#include <system_error>

#include "app/draw_update.h"
#include "app/file_download.h"
#include "online/draw_feed.h"

namespace cf::app {

const data::WriteScope& gameRuleScope() {
    static const data::WriteScope scope{{"LotteryInfo", "LotteryRule", "BonusGrade"}};
    return scope;
}

int updateGameRules(data::Tdm3D& db, const base::ProgramFolder& folder, const std::string& serverBase,
                    const online::HttpClient& client, Progress& bar, Dialogs& dialogs) {
    if (serverBase.empty()) {
        dialogs.warning(kNoDrawServer);
        return 0;
    }
    const auto file = folder.path(kGameRuleFile);
    int succeeded = 0;
    if (downloadFile(client, online::gameRuleUrl(serverBase), file, &bar, dialogs, true)) {
        succeeded = db.ExecStatementFile(file, gameRuleScope());
        if (succeeded < 1)
            dialogs.warning(kGameRuleFailed);
        else
            dialogs.information(kGameRuleDone);
    }
    std::error_code ignored;  // a file that is not there is fine
    std::filesystem::remove(file, ignored);
    return succeeded;
}

}  // namespace cf::app
