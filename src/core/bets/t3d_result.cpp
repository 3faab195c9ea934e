/*
 * Implements the bet set's edits and its file traffic: counted removal, de-duplication, merging
 * the absolute-keep codes back, and loading and saving through the bet-file helpers. The codes
 * live in one vector. Among the edits only RemoveDuplicates writes the working file itself; the
 * others leave saving to the caller.
 */
#include "core/bets/t3d_result.h"

#include <unordered_map>
#include <unordered_set>

#include "core/bets/bet_file.h"

namespace cf::bets {

// The list acts as a multiset of pending removals: a code listed twice deletes two occurrences,
// and a listed code absent from the set is ignored. Example: set A,B,A with list A deletes only
// the first A, leaves B,A and returns 1.
int T3DResult::RemoveCodes(const CodeList& list) {
    std::unordered_map<std::string, int> pending;
    for (const auto& code : list) ++pending[code];
    CodeList kept;
    kept.reserve(codes_.size());
    int removed = 0;
    for (auto& code : codes_) {
        auto it = pending.find(code);
        if (it != pending.end() && it->second > 0) {
            --it->second;
            ++removed;
        } else {
            kept.push_back(std::move(code));
        }
    }
    codes_ = std::move(kept);
    return removed;
}

base::Status T3DResult::RemoveDuplicates() {
    codes_ = withoutDuplicates(codes_);
    return SaveCurrent();
}

bool T3DResult::LoadExtra(const std::filesystem::path& file) {
    extra_.clear();
    return ReadLines(file, extra_);
}

void T3DResult::MergeExtra() {
    // A code already in the set, or repeated in the extra list, is added once only; the result is
    // sorted ascending whatever the set's own direction.
    std::unordered_set<std::string> present(codes_.begin(), codes_.end());
    for (const auto& code : extra_) {
        if (present.insert(code).second) codes_.push_back(code);
    }
    sortCodes(codes_, true);
}

bool T3DResult::Load(const std::filesystem::path& file) {
    // A file that exists but cannot be read also returns false and leaves the codes unchanged.
    if (!std::filesystem::exists(file)) return false;
    auto lines = readCodeLines(file);
    if (!lines) return false;
    codes_ = std::move(*lines);
    return true;
}

base::Status T3DResult::Save(const std::filesystem::path& file, const std::vector<std::string>& trailer) const {
    return savePlainBetFile(file, codes_, trailer);
}

base::Status T3DResult::SaveTagged(const std::filesystem::path& file) const {
    return saveTaggedBetFile(file, codes_);
}

base::Status T3DResult::SavePlain(const std::filesystem::path& file) const {
    return savePlainBetFile(file, codes_, {});
}

CodeList T3DResult::NumberedDisplay(const CodeList& lines) {
    CodeList out;
    out.reserve(lines.size());
    // Row numbers start at 1.
    for (size_t i = 0; i < lines.size(); ++i) out.push_back(numberedLine(static_cast<int>(i) + 1, lines[i]));
    return out;
}

}  // namespace cf::bets
