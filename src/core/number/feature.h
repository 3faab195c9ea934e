#pragma once
// Feature strings: one symbol per position (hundreds, tens, ones), e.g. "奇偶奇".

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/number/indicator_context.h"

namespace cf::number {

enum class FeatureId {
    OddEven,         // 奇偶特征
    BigSmall,        // 大小特征
    PrimeComposite,  // 质合特征
    Route,           // 012路特征
    HighMiddleLow,   // 大中小特征
    AboveBelow,      // 上下平特征 (against the code's 平均值)
    RiseFall,        // 升平降特征 (history)
    Heat,            // 冷温热特征 (history)
    Neighbour,       // 邻孤传特征 (history)
    Repeat,          // 复隔中特征 (history)
};

std::optional<FeatureId> findFeature(std::string_view name);
// The ten feature names in FeatureId order.
std::vector<std::string_view> featureNames();
bool isFeature(std::string_view name);
// The features computed from the code alone (奇偶特征 ... 上下平特征).
bool isCodeOnlyFeature(std::string_view name);

// The feature of the first three characters of `code`; empty for an unknown name or a
// text that is not a code. `issue` matters only to the history features, which are
// empty where the history gives them no value. For many codes at one issue, take
// the history features from HistoryFeature (history_feature.h) instead.
std::string CodeFeature(std::string_view issue, std::string_view name, std::string_view code,
                        const IndicatorContext& ctx = emptyContext());

// The string at `index` of the feature's FeatureValueList; empty for -1.
std::string featureText(FeatureId id, int index);

// Every string a feature can take (8 or 27), with "N:" before each when numbered.
std::vector<std::string> FeatureValueList(std::string_view name, bool numbered = false);

// Positions in FeatureValueList, for comparing features without building texts:
// of a code-only feature of a code number (-1 for a history feature) ...
int featureIndexOfCode(FeatureId id, int codeNumber);
// ... and of a feature string (-1 when the feature has no such string).
int featureIndexOfText(FeatureId id, std::string_view text);

}  // namespace cf::number
