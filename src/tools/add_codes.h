#pragma once
// "添加投注号码": hand-picked codes appended to the working bet set.

#include <filesystem>

#include "base/status.h"
#include "core/bets/code_conversions.h"

namespace cf::tools {

// `lines` with `codes` appended, then sorted in case-insensitive text order;
// `lines` as they are when there are no codes.
// With `skipDuplicates` a code already among the lines, or appended before
// it, is not appended again; duplicates the lines held already stay.
bets::CodeList addCodes(bets::CodeList lines, const bets::CodeList& codes, bool skipDuplicates);

// addCodes() on the working file (none when it does not exist), written
// back. Nothing is read or written when there are no codes.
base::Status addCodesToFile(const std::filesystem::path& workingFile, const bets::CodeList& codes,
                            bool skipDuplicates);

}  // namespace cf::tools
