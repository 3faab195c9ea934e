#pragma once
// The condition line of the 超级分布 dialog: its media list, the count rows of
// media hit at 3, 2, 1 and 0 positions, and the item tolerances, going into
// a line "TJ:m1/m2/|M0:0-5+0-9/M3:0-1+0-2/|E:0-1S:0-0" and back.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "app/dialogs.h"

namespace cf::app {

inline constexpr std::string_view kNoMedia = "请输入至少一条媒体！";
// A listed media text the bet editor cannot show.
inline constexpr std::string_view kBadMedia = "媒体格式不对，请您仔细检查！";

// How many media the code hits at n positions, and the wider band.
struct SupFBCountRow {
    bool ticked = false;
    int countMin = 0;
    int countMax = 0;
    int bandMin = 0;
    int bandMax = 0;
};

struct SupFBCondition {
    std::vector<std::string> media;
    std::array<SupFBCountRow, 4> rows;  // by hit class n
    bool itemErr = false;
    int itemErrMin = 0;
    int itemErrMax = 0;
    bool itemSup = false;  // written only with itemErr
    int itemSupMin = 0;
    int itemSupMax = 0;
};

// Empty without media (then telling the user) or without a ticked row.
std::string supFBLine(const SupFBCondition& condition, Dialogs& dialogs);

// What the dialog shows for a line; unreadable numbers show as 0, an item
// part that is no "E:" leaves both item tolerances unticked.
SupFBCondition parseSupFBLine(std::string_view line);

}  // namespace cf::app
