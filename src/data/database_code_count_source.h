#pragma once
// The code-count table of the draw database as a CodeCountSource. Items the
// table has no rows for (the selection items "百位单码", "组选二码", ... whose
// values are lists) are counted over the 1000 codes instead.

#include "core/number/code_count_source.h"
#include "data/dm_3d.h"

namespace cf::data {

class DatabaseCodeCountSource final : public number::CodeCountSource {
public:
    explicit DatabaseCodeCountSource(const Tdm3D& db) : db_(db) {}
    std::vector<std::string> values(std::string_view item) const override;
    std::optional<int> count(std::string_view item, std::string_view value) const override;

private:
    bool stored(std::string_view item) const;

    const Tdm3D& db_;
    number::CountingCodeCountSource counting_;
};

}  // namespace cf::data
