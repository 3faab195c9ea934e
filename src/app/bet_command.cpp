/*
 * Turns the window's bet request into a generated bet set in TChipIn and formats a summary of the
 * set made. It refuses with a message when no issue is chosen or when generation fails.
 */
#include "app/bet_command.h"

#include <algorithm>

namespace cf::app {

std::string issueWithoutDash(std::string_view issueText) {
    std::string out(issueText);
    // For example, "080120-012" becomes "080120012".
    out.erase(std::remove(out.begin(), out.end(), '-'), out.end());
    return out;
}

bool runBet(bets::TChipIn& chip, const BetRequest& request, Dialogs& dialogs) {
    if (request.issueText.empty()) {
        dialogs.information("请选择当前投注的期号。");
        return false;
    }
    // The chip's fields are set before Generate and stay changed when Generate fails.
    chip.issue = issueWithoutDash(request.issueText);
    chip.setSelections(request.selections);
    chip.playType = request.playType;
    chip.boxSubtype = request.boxSubtype;
    if (auto s = chip.Generate(); !s) {
        dialogs.information(s.message());
        return false;
    }
    return true;
}

std::string betSummary(const bets::TChipIn& chip) {
    return "投注方式：" + chip.PlayTypeText() + "\n\r" + "共产生投注结果: " + std::to_string(chip.Count()) + "注。";
}

}  // namespace cf::app
