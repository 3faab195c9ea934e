// A filter prepared again and again (a backtest prepares every filter once
// per issue) judges exactly like a filter made afresh for each preparation,
// whatever it keeps from earlier preparations.

#include <array>
#include <string>
#include <vector>

#include "core/filters/kinds/his_kj_flt.h"
#include "core/filters/kinds/recent_match_table.h"
#include "core/number/miss_total.h"
#include "kind_fixture.h"

namespace cf::filters::test {
namespace {

using Failures = std::vector<int>;

// Collects the judgement of every code in allCodes order, so two vectors are equal only when two
// filters judge each code alike.
Failures failuresOf(const TFilter& filter) {
    Failures all;
    for (const auto& code : number::allCodes()) all.push_back(filter.CountFailures(code));
    return all;
}

// Re-prepares the same object in place with a context built from indicators and an empty second
// part, and returns whether the settings could be read.
bool prepareAgain(TFilter& filter, const std::string& settings, const number::IndicatorContext& indicators) {
    filter.Settings = settings;
    const FilterContext context{indicators, {}};
    return filter.Prepare(context);
}

TEST(PreparedAgain, KindsJudgedBySettingsAloneFollowEachNewSettings) {
    const struct {
        const char* name;
        std::array<const char*, 2> settings;
    } kinds[] = {
        {"3D变换", {"D|H|2D:00,11,22;K|C|1D:0,1,2,3,4,5,6,7,8,9", "D|H|2D:35"}},
        {"数据类型", {"D|基本类型:AAA", "K|号码区段:A区,B区"}},
        {"匹配过滤", {"K|M:0,1,2,3|01234;D|M:3|123,456,789", "D|M:3|123"}},
        {"二码过滤", {"D|0:12,34,56;D|3:19,28;K|S:**", "D|0:12"}},
        {"号码生克", {"K|A1:5SB3:0,5;D|A2:3KB1:1,2", "K|A1:5SB3:0,5"}},
        {"加胆过滤", {"K|A:0123456789;D|P:*9*;K|P:***", "D|P:9**"}},
        {"差值组合", {"D|LR/YYY:SUB=-18,9", "K|RL/YnY:Sub=-9,0,9"}},
        {"合值组合", {"D|YYY:SumEnd=0;D|YnY:Sum=5", "D|YYY:SumEnd=3"}},
    };
    const auto ctx = sevenDraws();
    for (const auto& k : kinds) {
        const Failures first = failuresOf(*prepare(k.name, k.settings[0], ctx).filter);
        const Failures second = failuresOf(*prepare(k.name, k.settings[1], ctx).filter);
        // first and second come from fresh filters. They must differ, or a filter that kept its
        // earlier settings would go unnoticed.
        ASSERT_NE(first, second) << k.name << ": the two settings must judge differently";
        auto again = prepare(k.name, k.settings[0], ctx).filter;
        const std::string unreadable = "X|?";
        // The order repeats a setting, returns to the first one and passes an unreadable one, so
        // state left over from any step shows at the next.
        for (const std::string settings : {k.settings[1], k.settings[1], k.settings[0], "X|?", k.settings[0]}) {
            const bool readable = prepareAgain(*again, settings, ctx);
            EXPECT_EQ(readable, settings != unreadable) << k.name << " " << settings;
            // After X|? the filter must fail no code rather than keep judging by the settings
            // before it.
            const Failures expected = settings == k.settings[0] ? first
                                      : settings == k.settings[1] ? second
                                                                  : Failures(number::kCodeCount);
            EXPECT_EQ(failuresOf(*again), expected) << k.name << " " << settings;
        }
    }
}

// 3,000 records in issue order, some not drawn and one result that is no code,
// with trial numbers; the issues walked lie across the whole history.
struct LongHistory {
    std::vector<number::Draw> draws;

    explicit LongHistory(bool ascending) {
        // A fixed seed makes the same history on every run; next keeps the bits from 16 up of the
        // state before taking the modulus.
        unsigned state = 99;
        auto next = [&state](int modulo) {
            state = state * 1103515245u + 12345u;
            return number::codeText(static_cast<int>((state >> 16) % static_cast<unsigned>(modulo)));
        };
        for (int i = 0; i < 3000; ++i) {
            // Results cover few codes at first, so the set grows as the issue moves.
            std::string result = i % 97 == 5 ? "" : next(i < 1500 ? 200 : 1000);
            if (i == 1200) result = "12";
            // The fields are the issue number counting up from 240000000, the result, a trial
            // number and an empty field.
            draws.push_back({std::to_string(240000000 + i), result, next(1000), ""});
        }
        // Swapping records 10 and 2000 puts the issues out of order for the second run.
        if (!ascending) std::swap(draws[10], draws[2000]);
    }
};

TEST(PreparedAgain, HistoryAllDrawsWindowFollowsTheIssue) {
    for (const bool ascending : {true, false}) {
        const LongHistory history(ascending);
        number::IndicatorContext ctx;
        ctx.history = history.draws;
        for (const std::string settings : {"D|R|所有开奖:所有", "D|S|组选两码:所有", "D|R|组六特征:2500"}) {
            // The filter is prepared once with an empty context, then re-prepared for every issue
            // below on the same object.
            auto filter = prepare("历史开奖", settings, number::emptyContext()).filter;
            // substr takes the text between the fourth character and the colon, for example 所有开奖
            // out of D|R|所有开奖:所有.
            const auto kind = number::findRecentMatchKind(settings.substr(4, settings.find(':') - 4));
            ASSERT_TRUE(kind) << settings;
            // The issues spread across the history: near its start, past the switch at record
            // 1100, just after the non-code result, past record 1500, the last record, and one
            // beyond the last.
            for (int issue : {240000003, 240001100, 240001201, 240001600, 240002999, 240003000}) {
                ctx.selectedIssue = std::to_string(issue);
                ASSERT_TRUE(prepareAgain(*filter, settings, ctx)) << settings << " " << issue;
                // settings[2] is the R or S letter. A setting ending in 所有 walks all draws, and
                // the other walks 2500.
                const auto values = number::recentDrawValues(ctx.selectedIssue, settings[2] == 'S',
                                                             settings.ends_with("所有") ? kAllDraws : 2500, ctx);
                const CodeSet walked = codesMatchingAny(*kind, values);
                // Each code must fail exactly when the directly computed set holds it.
                for (int n = 0; n < number::kCodeCount; ++n)
                    ASSERT_EQ(filter->CountFailures(number::codeText(n)), walked[static_cast<std::size_t>(n)] ? 1 : 0)
                        << settings << " " << issue << " " << n << (ascending ? "" : " (issues out of order)");
            }
        }
    }
}

TEST(PreparedAgain, MissSumFollowsTheIssue) {
    for (const bool ascending : {true, false}) {
        const LongHistory history(ascending);
        number::IndicatorContext ctx;
        ctx.history = history.draws;
        for (const std::string kind : {"数字遗漏总值", "同位遗漏总值"}) {
            const std::string settings = "D|YnY|" + kind + ":0";
            auto filter = prepare("遗漏总值", settings, number::emptyContext()).filter;
            for (int issue : {240000003, 240001201, 240001202, 240002999, 240003000}) {
                ctx.selectedIssue = std::to_string(issue);
                ASSERT_TRUE(prepareAgain(*filter, settings, ctx)) << kind << " " << issue;
                for (const auto& code : number::allCodes()) {
                    TDebugResult shown;
                    // Passing true returns the value row even for a passing code, and at(0) throws
                    // if no row is shown.
                    filter->DebugCheck(code, true, shown);
                    // MissTotal computes the same value straight from the context.
                    const int walked = number::MissTotal(kind, ctx.selectedIssue, code, "YnY", ctx);
                    ASSERT_EQ(shown.Items.at(0).Value, std::to_string(walked)) << kind << " " << issue << " " << code;
                }
            }
        }
    }
}

}  // namespace
}  // namespace cf::filters::test
