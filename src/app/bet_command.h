#pragma once
// "投注 >>": the window's selections and issue go into TChipIn, which
// expands them into the bet set.

#include <string>

#include "app/dialogs.h"
#include "core/bets/chip_in.h"

namespace cf::app {

struct BetRequest {
    std::string issueText;  // as the issue box shows it ("080120-012"); empty when none selected
    bets::Selections selections;
    bets::PlayType playType = bets::PlayType::Straight;
    int boxSubtype = bets::kBoxBoth;
};

// True when a bet set was generated; a refusal is shown through `dialogs`.
bool runBet(bets::TChipIn& chip, const BetRequest& request, Dialogs& dialogs);

// The play type and count of the bet set just made, shown after the list
// with the option "投注完毕后显示投注结果信息".
std::string betSummary(const bets::TChipIn& chip);

// The issue box text without its "-".
std::string issueWithoutDash(std::string_view issueText);

}  // namespace cf::app
