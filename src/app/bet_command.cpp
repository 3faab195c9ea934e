#include "app/bet_command.h"

#include <algorithm>

namespace cf::app {

std::string issueWithoutDash(std::string_view issueText) {
    std::string out(issueText);
    out.erase(std::remove(out.begin(), out.end(), '-'), out.end());
    return out;
}

bool runBet(bets::TChipIn& chip, const BetRequest& request, Dialogs& dialogs, bool showSummary) {
    if (request.issueText.empty()) {
        dialogs.information("请选择当前投注的期号。");
        return false;
    }
    chip.issue = issueWithoutDash(request.issueText);
    chip.setSelections(request.selections);
    chip.playType = request.playType;
    chip.boxSubtype = request.boxSubtype;
    if (auto s = chip.Generate(); !s) {
        dialogs.information(s.message());
        return false;
    }
    if (showSummary) {
        dialogs.information("投注方式：" + chip.PlayTypeText() + "\n\r" + "共产生投注结果: " +
                            std::to_string(chip.Count()) + "注。");
    }
    return true;
}

}  // namespace cf::app
