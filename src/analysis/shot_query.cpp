/*
 * Classifies how a bet matches the drawn code and checks every bet against the enabled prize
 * templates. runShotCheck empties the database's shot results and walks the bets in order, with
 * line number k as the chip ID. It inserts a row for each bet whose pattern an enabled template
 * lists, then builds the message from the database's summary. enableTemplates decides beforehand
 * which templates count. saveShotResults writes the rows out as 0x07-separated lines.
 */
#include "analysis/shot_query.h"

#include <algorithm>

#include "base/text_file.h"
#include "core/bets/bet_file.h"

namespace cf::analysis {

namespace {

// Equal at position i (0-based): both have a character there and it is the same.
bool samePlace(std::string_view drawn, std::string_view bet, std::size_t i) {
    return i < drawn.size() && i < bet.size() && drawn[i] == bet[i];
}

std::string sortedDigits(std::string_view code) {
    std::string digits(code);
    std::sort(digits.begin(), digits.end());
    return digits;
}

// 组三 / 组六 of the draw: "ABB" with exactly two equal digits, "ABC" with three different.
std::string boxPattern(std::string_view drawn) {
    // Anything other than three characters, or three spaces, has no box pattern.
    if (drawn.size() != 3 || drawn.find_first_not_of(' ') == std::string_view::npos) return {};
    // Counts equal pairs: "112" gives 1 (ABB), "123" gives 0 (ABC), and "111" gives 3, which
    // returns "".
    const int pairs = (drawn[0] == drawn[1]) + (drawn[1] == drawn[2]) + (drawn[0] == drawn[2]);
    if (pairs == 1) return "ABB";
    return pairs == 0 ? "ABC" : "";
}

std::string placePattern(std::string_view drawn, std::string_view bet) {
    const bool h = samePlace(drawn, bet, 0);
    const bool t = samePlace(drawn, bet, 1);
    const bool u = samePlace(drawn, bet, 2);
    // Only these four position matches count. For example, drawn "123" and bet "153" match at the
    // first and last places, which is none of them, so the result is "".
    if (h && t && !u) return "AA*";
    if (!h && t && u) return "*AA";
    if (h && !t && !u) return "A**";
    if (!h && !t && u) return "**A";
    return {};
}

bool wins(const TWinMod& mod, std::string_view pattern) {
    // This is a substring test: a template whose ShotTypeA is "AAA" wins only the AAA pattern, and
    // an empty pattern never wins.
    return !pattern.empty() && mod.ShotTypeA.find(pattern) != std::string::npos;
}

void showProgress(base::Progress& progress, int bets) {
    progress.setMaximum(bets);
    progress.setText(kShotQueryProgressText);
    progress.setPosition(0);
}

// Every kShotPumpInterval bets: the user interface runs; false when the user cancelled.
bool goOn(base::Progress& progress, int line) {
    if (line % kShotPumpInterval != 0) return true;
    progress.pump();
    progress.setPosition(line);
    return !progress.cancelled();
}

}  // namespace

TArrWinMod shotTemplates() { return {TWinMod{"一等奖", 1, "AAA", "", 1000, true}}; }

std::string ShotPattern(std::string_view drawn, std::string_view bet) {
    if (drawn.empty() || bet.empty()) return {};
    if (drawn == bet) return "AAA";
    // Same digits in another order: for example, drawn "123" and bet "321" give "ABC".
    if (sortedDigits(drawn) == sortedDigits(bet)) return boxPattern(drawn);
    return placePattern(drawn, bet);
}

const TWinMod* winningTemplate(const TArrWinMod& templates, std::string_view drawn, std::string_view bet) {
    const std::string pattern = ShotPattern(drawn, bet);
    // The first match in template order wins, so each bet gets at most one row.
    for (const auto& mod : templates)
        if (mod.Enabled && wins(mod, pattern)) return &mod;
    return nullptr;
}

void enableTemplates(TArrWinMod& templates, bool firstRange, std::string_view range) {
    for (auto& mod : templates) mod.Enabled = firstRange || mod.GradeName == range;
}

std::string shotSummary(const std::vector<data::ShotResultGroup>& groups) {
    if (groups.empty()) return std::string(kShotQueryNoHit);
    std::string message(kShotQueryHeader);
    for (const auto& g : groups)
        message += g.winName + "  " + std::to_string(g.count) + " 个，共 " + std::to_string(g.bonus) + " 元\r\n";
    return message;
}

std::string runShotCheck(data::Tdm3D& db, const TArrWinMod& templates, std::string_view drawn,
                         const std::vector<std::string>& bets, base::Progress& progress) {
    // The table is cleared before the empty check, so an empty bet list also leaves it empty.
    db.ClearShotResults();
    if (bets.empty()) return std::string(kShotQueryNoBets);
    showProgress(progress, static_cast<int>(bets.size()));
    for (int line = 1; line <= static_cast<int>(bets.size()); ++line) {
        if (!goOn(progress, line)) break;
        const std::string& bet = bets[static_cast<std::size_t>(line - 1)];
        if (const TWinMod* mod = winningTemplate(templates, drawn, bet))
            db.InsertShotResult({line, bet, mod->GradeName, mod->GradeID, mod->GradeBouns});
    }
    progress.hide();
    return shotSummary(db.ShotResultSummary());
}

std::string runShotCheck(data::Tdm3D& db, const TArrWinMod& templates, std::string_view drawn,
                         const std::filesystem::path& betFile, base::Progress& progress) {
    // A bet file that cannot be read is checked as no bets and yields kShotQueryNoBets.
    return runShotCheck(db, templates, drawn, bets::readCodeLines(betFile).value_or(bets::CodeList{}), progress);
}

std::string shotResultLine(const data::ShotResultRow& row) {
    const std::string sep(1, kShotFieldSeparator);
    return std::to_string(row.chipId) + sep + row.chipStr + sep + row.winName + sep + std::to_string(row.winBonus);
}

base::Status saveShotResults(const std::filesystem::path& file, const std::vector<data::ShotResultRow>& rows) {
    std::vector<std::string> lines;
    lines.reserve(rows.size());
    for (const auto& row : rows) lines.push_back(shotResultLine(row));
    if (!base::writeTextLines(file, lines)) return base::Status::failure(std::string(kShotSaveFailed));
    return base::Status::success();
}

}  // namespace cf::analysis
