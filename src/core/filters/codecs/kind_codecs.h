#pragma once
// The codec of every condition-list filter kind, by the kind's display name.
// The kind reads its lines through it; the kind's dialog writes the record
// its controls describe through it, after the build rules (whose messages
// the dialog shows).

#include <string_view>
#include <vector>

#include "core/filters/codecs/condition_codec.h"

namespace cf::filters {

// Messages of the build rules.
inline constexpr std::string_view kTooFewPositions = "对不起，请选择2个以上号码！";
inline constexpr std::string_view kNoDifference = "对不起，请至少选择一个差值！";
inline constexpr std::string_view kNoSum = "对不起，请至少选择一个合值！";
inline constexpr std::string_view kNoPosition = "请至少选择一个号码位！";
inline constexpr std::string_view kIncompleteCode = "开奖号码不完整，请下载最新开奖号码！";

struct KindCodec {
    std::string_view kind;
    ConditionCodec codec;
};

// Every kind with a codec, in the order of the filter rows.
const std::vector<KindCodec>& kindCodecs();
// The codec of the kind `kind`; std::out_of_range for a kind without one.
const ConditionCodec& kindCodec(std::string_view kind);

}  // namespace cf::filters
