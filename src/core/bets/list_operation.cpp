#include "core/bets/list_operation.h"

#include "core/bets/bet_file.h"

namespace cf::bets {

base::Status applyListOperation(T3DResult& set, const ListOperation& operation) {
    set.LoadExtra(set.files().absKeep);
    CodeSplit split = operation(set.codes());
    set.setCodes(std::move(split.kept));
    base::Status saved = set.SaveCurrent();
    if (saved) saved = WriteBetList(set.files().removed, split.removed);
    // The absolute-keep codes join the set as shown; the working file keeps
    // the codes the operation kept.
    set.MergeExtra();
    return saved;
}

}  // namespace cf::bets
