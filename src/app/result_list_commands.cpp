/*
 * Carries out the bet list's commands on the shared T3DResult set and reports failures through
 * Dialogs. Commands that change the set in memory end in mirror(), which writes the set to its
 * working file. deleteRows saves the undo copy before it touches the set.
 */
#include "app/result_list_commands.h"

#include <filesystem>
#include <utility>

namespace cf::app {

bool ResultListCommands::listOperation(const bets::ListOperation& operation) {
    // An empty set stays unchanged and returns false, so nothing is redrawn. A failed operation
    // shows its error and still returns true.
    if (set_.empty()) {
        dialogs_.information(kNoBetsYet);
        return false;
    }
    if (auto s = bets::applyListOperation(set_, operation); !s) dialogs_.error(s.message());
    return true;
}

bool ResultListCommands::mirror() {
    // Returns true even when saving fails (after showing the error), because the set in memory has
    // already changed.
    auto s = set_.SaveCurrent();
    if (!s) dialogs_.error(s.message());
    return true;
}

bool ResultListCommands::complement() {
    return listOperation(bets::complement);
}

bool ResultListCommands::shift(int delta) {
    return listOperation([delta](const bets::CodeList& codes) { return bets::shift(codes, delta); });
}

bool ResultListCommands::removeShape(bets::Shape shape) {
    return listOperation([shape](const bets::CodeList& codes) { return bets::removeShape(codes, shape); });
}

bool ResultListCommands::removeRecentDraws(const bets::RecentDraws& draws, std::string_view issue, int count) {
    return listOperation([&](const bets::CodeList& codes) {
        return bets::removeEqualTo(codes, draws.resultsBefore(issue, count));
    });
}

bool ResultListCommands::convert(Conversion conversion) {
    switch (conversion) {
        case Conversion::StraightToGroup3: set_.ToGroup3Box(); break;
        case Conversion::StraightToGroup6: set_.ToGroup6Box(); break;
        case Conversion::Group3ToStraight: set_.Group3ToStraight(); break;
        case Conversion::Group6ToStraight: set_.Group6ToStraight(); break;
    }
    return mirror();
}

bool ResultListCommands::sortAscending() {
    set_.SetAscending();
    set_.Sort();
    return mirror();
}

bool ResultListCommands::sortDescending() {
    set_.SetDescending();
    set_.Sort();
    return mirror();
}

bool ResultListCommands::toggleSort() {
    // When the current order is ascending the toggle sorts descending, otherwise ascending.
    return set_.ascending() ? sortDescending() : sortAscending();
}

bool ResultListCommands::deleteRows(const std::vector<int>& rows) {
    // A declined question or an empty set returns before the undo copy is saved.
    if (!dialogs_.question("你真的要删除选择的数据吗?") || set_.empty()) return false;
    if (auto s = undo_.Save(); !s) {
        dialogs_.error(s.message());
        return false;
    }
    // Marking rows by index ignores out-of-range and repeated rows. Rows {1, 1, 9} on a set of
    // three codes delete only the second code.
    std::vector<bool> deleted(set_.codes().size());
    for (int row : rows)
        if (row >= 0 && row < set_.size()) deleted[static_cast<std::size_t>(row)] = true;
    bets::CodeList kept;
    for (std::size_t i = 0; i < deleted.size(); ++i)
        if (!deleted[i]) kept.push_back(set_.codes()[i]);
    set_.setCodes(std::move(kept));
    return mirror();
}

bool ResultListCommands::removeDuplicates() {
    if (auto s = set_.RemoveDuplicates(); !s) dialogs_.error(s.message());
    return true;
}

bool ResultListCommands::clear() {
    set_.clear();
    return mirror();
}

bool ResultListCommands::undo() {
    if (!undo_.enabled()) return false;
    // Restores the undo copy, then reads the set again from its working file. A failure in either
    // step shows kUndoLoadFailed.
    if (!undo_.Restore() || !set_.Load(set_.files().current)) {
        dialogs_.error(kUndoLoadFailed);
        return false;
    }
    return true;
}

bool ResultListCommands::takeCodes(bets::CodeList codes) {
    set_.setCodes(std::move(codes));
    return mirror();
}

bool ResultListCommands::reloadWorkingFile() {
    // A missing working file empties the set and returns true without an error.
    if (!std::filesystem::exists(set_.files().current)) {
        set_.clear();
        return true;
    }
    if (!set_.Load(set_.files().current)) {
        dialogs_.error("无法读取投注结果文件：" + set_.files().current.string());
        return false;
    }
    return true;
}

}  // namespace cf::app
