#pragma once
// The common ending of the result-list operations (complement, +1/-1, quick
// filters): the absolute-keep codes are read first; afterwards the kept codes
// go to "~CurTZ.3d", the removed ones to "~FltTZ.3d", and the absolute-keep
// codes come back into the set.

#include <functional>

#include "base/status.h"
#include "core/bets/t3d_result.h"

namespace cf::bets {

using ListOperation = std::function<CodeSplit(const CodeList&)>;

base::Status applyListOperation(T3DResult& set, const ListOperation& operation);

}  // namespace cf::bets
