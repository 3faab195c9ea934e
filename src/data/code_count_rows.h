#pragma once
// The rows of the code-count table CodeCountStat: for every item whose value
// depends on the code alone, each value with the number of codes having it.
// Counted once per process over the 1000 codes.

#include <string>
#include <vector>

namespace cf::data {

struct CodeCountRow {
    std::string item;
    std::string value;
    int count = 0;
};

const std::vector<CodeCountRow>& codeCountRows();

}  // namespace cf::data
