/*
 * Builds the code-count rows on the first call by asking a CountingCodeCountSource for each value
 * of every seed item and its count. The function-local static keeps that one vector for the rest
 * of the process.
 */
#include "data/code_count_rows.h"

#include "core/number/code_count_source.h"

namespace cf::data {

const std::vector<CodeCountRow>& codeCountRows() {
    static const std::vector<CodeCountRow> rows = [] {
        const number::CountingCodeCountSource counting;
        std::vector<CodeCountRow> all;
        for (const auto& item : number::CountingCodeCountSource::seedItems())
            for (const auto& value : counting.values(item))
                all.push_back({item, value, counting.count(item, value).value_or(0)});
        return all;
    }();
    return rows;
}

}  // namespace cf::data
