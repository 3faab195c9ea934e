#include "core/bets/list_operation.h"

#include <unordered_set>

#include "core/bets/bet_file.h"

namespace cf::bets {

base::Status applyListOperation(T3DResult& set, const ListOperation& operation) {
    set.LoadExtra(set.files().absKeep);
    CodeSplit split = operation(set.codes());
    set.setCodes(std::move(split.kept));
    set.MergeExtra();
    // Absolute-keep codes that came back are not removed, and the working
    // file mirrors the set as shown, kept codes included.
    std::unordered_set<std::string> present(set.codes().begin(), set.codes().end());
    CodeList removed;
    for (auto& code : split.removed) {
        if (!present.count(code)) removed.push_back(std::move(code));
    }
    if (auto s = WriteBetList(set.files().removed, removed); !s) return s;
    return set.SaveCurrent();
}

}  // namespace cf::bets
