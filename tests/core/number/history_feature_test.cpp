#include "core/number/history_feature.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/number/code.h"
#include "core/number/issue_cache.h"
#include "core/number/value_test.h"

namespace cf::number {
namespace {

// Issue 004 is not drawn.
const std::vector<Draw> kHistory{
    {"250101001", "123", "", "2025-01-01 09:08:00"}, {"250101002", "456", "", "2025-01-01 09:18:00"},
    {"250101003", "789", "", "2025-01-01 09:28:00"}, {"250101004", "", "", "2025-01-01 09:38:00"},
    {"250101005", "135", "", "2025-01-01 09:48:00"}, {"250101006", "000", "", "2025-01-01 09:58:00"},
};

struct Case {
    const char* feature;
    const char* issue;
    const char* code;
    const char* expected;
};

// Found from the history, and through one cache that moves from issue to issue
// (each case asked twice, the second time answered from the cache).
void expectFeatures(const std::vector<Draw>& history, std::initializer_list<Case> cases) {
    const IssueCache cache;
    const IndicatorContext plain{"", "", history, 1};
    const IndicatorContext cached{"", "", history, 1, &cache};
    for (const auto& c : cases)
        for (const auto* ctx : {&plain, &cached, &cached})
            EXPECT_EQ(CodeFeature(c.issue, c.feature, c.code, *ctx), c.expected)
                << c.feature << " " << c.issue << " " << c.code << (ctx == &cached ? " cached" : "");
}

TEST(HistoryFeature, NeighbourIsolatedRepeatAgainstTheRecordBeforeTheIssue) {
    expectFeatures(kHistory, {
                                 {"邻孤传特征", "250101003", "357", "邻传邻"},  // against 456
                                 {"邻孤传特征", "250101004", "086", "孤传邻"},  // against 789: 0 is not next to 9
                                 {"邻孤传特征", "250101001", "124", "传传邻"},  // the first record: its own result
                                 {"邻孤传特征", "250101005", "123", ""},        // the record before is not drawn
                                 {"邻孤传特征", "250101009", "123", ""},        // no record of the issue
                             });
}

TEST(HistoryFeature, RepeatSkipMiddleAgainstTheTwoRecordsBeforeTheIssue) {
    expectFeatures(kHistory, {
                                 {"复隔中特征", "250101003", "415", "复隔复"},  // 456, then 123
                                 {"复隔中特征", "250101003", "789", "中中中"},
                                 {"复隔中特征", "250101002", "135", "复复中"},  // second record: 123 twice
                                 {"复隔中特征", "250101001", "135", "复复中"},
                                 {"复隔中特征", "250101006", "135", ""},  // the earlier record is not drawn
                                 {"复隔中特征", "250101009", "135", ""},
                             });
}

TEST(HistoryFeature, RiseFlatFallAgainstTheRecordBeforeTheNewestNotAfterTheIssue) {
    expectFeatures(kHistory, {
                                 {"升平降特征", "250101003", "555", "升平降"},   // against 456
                                 {"升平降特征", "2501010025", "024", "降平升"},  // between 002 and 003: against 123
                                 {"升平降特征", "250101001", "123", "平平平"},   // its own result
                                 {"升平降特征", "250101005", "123", ""},         // 004 is not drawn
                                 {"升平降特征", "1", "123", ""},                 // nothing is before
                             });
}

TEST(HistoryFeature, HeatCountsTheSevenNewestRecordsBeforeTheIssue) {
    // The oldest of eight draws is outside the window: 9 is in two results of it, not three.
    const std::vector<Draw> eight{
        {"1", "900", "", "2025-01-01 09:00:00"}, {"2", "911", "", "2025-01-01 09:10:00"},
        {"3", "122", "", "2025-01-01 09:20:00"}, {"4", "133", "", "2025-01-01 09:30:00"},
        {"5", "144", "", "2025-01-01 09:40:00"}, {"6", "155", "", "2025-01-01 09:50:00"},
        {"7", "166", "", "2025-01-01 10:00:00"}, {"8", "977", "", "2025-01-01 10:10:00"},
        {"9", "888", "", "2025-01-01 10:20:00"},
    };
    expectFeatures(eight, {
                              {"冷温热特征", "9", "910", "温热冷"},   // window 8..2
                              {"冷温热特征", "99", "910", "冷热冷"},  // no record of the issue: window 9..3
                          });
    expectFeatures(kHistory, {
                                 {"冷温热特征", "250101004", "147", "冷冷冷"},  // three results
                                 {"冷温热特征", "250101006", "147", ""},        // 004 undrawn in the window
                                 {"冷温热特征", "250101001", "147", ""},        // nothing before the issue
                             });
}

TEST(HistoryFeature, FourDrawnIssuesMakeTheWindow) {
    const std::vector<Draw> four{
        {"1", "120", "", "2025-01-01 09:00:00"},
        {"2", "132", "", "2025-01-01 09:10:00"},
        {"3", "156", "", "2025-01-01 09:20:00"},
        {"4", "178", "", "2025-01-01 09:30:00"},
    };
    expectFeatures(four, {{"冷温热特征", "5", "120", "热温冷"}});
}

TEST(HistoryFeature, TableAnswersEveryCodeLikeCodeFeature) {
    const IndicatorContext ctx{"", "", kHistory, 1};
    const auto feature = HistoryFeature::at(FeatureId::Repeat, "250101003", ctx);
    ASSERT_TRUE(feature.hasValue());
    for (int n = 0; n < kCodeCount; ++n)
        ASSERT_EQ(featureText(FeatureId::Repeat, feature.indexOf(n)),
                  CodeFeature("250101003", "复隔中特征", codeText(n), ctx));
    EXPECT_EQ(feature.indexOf(-1), -1);
    EXPECT_EQ(feature.indexOf(kCodeCount), -1);
    EXPECT_FALSE(HistoryFeature::at(FeatureId::OddEven, "250101003", ctx).hasValue());
    EXPECT_EQ(CodeFeature("250101003", "复隔中特征", "12", ctx), "");
}

TEST(HistoryFeature, ValueTestAgreesWithCodeFeatureAtEveryIssue) {
    for (const char* issue : {"250101003", "250101004", "250101007"}) {
        const IndicatorContext ctx{issue, "", kHistory, 1};
        for (const char* name : {"升平降特征", "冷温热特征", "邻孤传特征", "复隔中特征"}) {
            for (const char* code : {"000", "123", "579", "908"}) {
                const std::string text = CodeFeature(issue, name, code, ctx);
                EXPECT_TRUE(ValueTest(name, text, ctx)(code)) << issue << name << code;
                EXPECT_FALSE(ValueTest(name, "不符", ctx)(code)) << issue << name << code;
            }
        }
    }
}

// A cache answers for the history it was filled from only: the same cache with
// another history, or with a part of its own, finds the features again.
TEST(HistoryFeature, CacheFollowsTheHistoryItIsUsedWith) {
    const IssueCache cache;
    std::vector<Draw> changed = kHistory;
    changed[1].result = "000";  // the record before 003
    const IndicatorContext first{"", "", kHistory, 1, &cache};
    const IndicatorContext second{"", "", changed, 1, &cache};
    const IndicatorContext part{"", "", std::span<const Draw>(kHistory).first(3), 1, &cache};
    EXPECT_EQ(CodeFeature("250101003", "邻孤传特征", "357", first), "邻传邻");
    EXPECT_EQ(CodeFeature("250101003", "邻孤传特征", "357", second), "孤孤孤");
    EXPECT_EQ(CodeFeature("250101003", "邻孤传特征", "357", first), "邻传邻");
    EXPECT_EQ(CodeFeature("250101004", "邻孤传特征", "086", first), "孤传邻");
    EXPECT_EQ(CodeFeature("250101004", "邻孤传特征", "086", part), "");  // 004 is not in the part
    cache.clear();
    EXPECT_EQ(CodeFeature("250101004", "邻孤传特征", "086", first), "孤传邻");
}

}  // namespace
}  // namespace cf::number
