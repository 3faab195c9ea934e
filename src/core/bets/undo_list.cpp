/*
 * Keeps one level of undo by copying the working file to the undo file and back.
 */
#include "core/bets/undo_list.h"

#include "base/atomic_file.h"

namespace cf::bets {

namespace {

base::Status copyFile(const std::filesystem::path& from, const std::filesystem::path& to) {
    // An unreadable source is written as an empty file rather than reported.
    auto bytes = base::readFileBytes(from);
    return base::writeFileAtomically(to, bytes.value_or(""));
}

}  // namespace

base::Status TUnDoList::Save() {
    auto s = copyFile(files_.current, files_.undo);
    if (s) enabled_ = true;
    return s;
}

bool TUnDoList::Restore() {
    // Undo is disabled even when the restore then fails.
    enabled_ = false;
    if (!std::filesystem::exists(files_.undo)) return false;
    return copyFile(files_.undo, files_.current).ok();
}

}  // namespace cf::bets
