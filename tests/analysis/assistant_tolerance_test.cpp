// The tolerance assistant: condition names, the removal lines built from the
// draws before, and the failures counted per draw.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/assistant_tolerance.h"

namespace cf::analysis {
namespace {

// The "202400" prefix gives seven-digit issues only for fewer than ten results.
std::vector<number::Draw> historyOf(const std::vector<std::string>& results) {
    std::vector<number::Draw> history;
    for (std::size_t i = 0; i < results.size(); ++i)
        history.push_back({"202400" + std::to_string(i + 1), results[i], "", ""});
    return history;
}

TEST(ToleranceNames, TextUpToTheValues) {
    // The name is the text up to the values: the kind letter and the text from ':' (or from '='
    // for 差值组合 and 合值组合) are cut off. Lines are split at CR LF or ';'. For 常用指标 the whole line is
    // kept.
    EXPECT_EQ(toleranceConditionNames("单值排除", "D|和数值:0,1,2\r\nK|遗传值:1\r\n"),
              (std::vector<std::string>{"和数值", "遗传值"}));
    EXPECT_EQ(toleranceConditionNames("余数过滤", "D|和数值/3:0;D|邻期位和|百位:2"),
              (std::vector<std::string>{"和数值/3", "邻期位和|百位"}));
    EXPECT_EQ(toleranceConditionNames("差值组合", "D|LR/YYn:SUB=-1,1"), (std::vector<std::string>{"LR/YYn:SUB"}));
    EXPECT_EQ(toleranceConditionNames("合值组合", "K|YYY:SumEnd=0,5"), (std::vector<std::string>{"YYY:SumEnd"}));
    EXPECT_EQ(toleranceConditionNames("常用指标", "D|和数值:1"), (std::vector<std::string>{"D|和数值:1"}));
    EXPECT_TRUE(hasToleranceLines("3D变换"));
    EXPECT_FALSE(hasToleranceLines("常用指标"));
}

TEST(ToleranceLines, OnePerKindFromTheDrawsBefore) {
    // 1 last drawn at 2024001, 2 and 3 too: two draws have passed for each.
    const auto history = historyOf({"123", "456", "789"});
    number::IndicatorContext ctx;
    ctx.history = history;
    // The last draw is 123, the one before it 135, and the target issue 2024004. `first` has no
    // draw before, so 遗传值 becomes 0 and 合值跨度 becomes −1 there.
    const PreviousDraws draws{"123", "135", "2024004", ctx};
    const PreviousDraws first{"123", "", "2024004", ctx};
    const struct {
        std::string kind, name;
        const PreviousDraws& draws;
        std::string line;
    } cases[] = {
        {"单值排除", "和数值", draws, "D|和数值:6"},
        {"单值排除", "遗传值", draws, "D|遗传值:2"},  // 1 and 3 of 123 occur in 135
        {"单值排除", "遗传值", first, "D|遗传值:0"},
        {"单值排除", "合值跨度", draws, "D|合值跨度:3"},  // |6 - 9|
        {"单值排除", "合值跨度", first, "D|合值跨度:-1"},
        {"单值排除", "遗漏总值", draws, "D|遗漏总值:6"},
        {"振幅过滤", "和数值", draws, "D|和数值:-3"},
        {"个数过滤", "奇数个数", draws, "D|奇数个数:2"},
        {"奇偶过滤", "和数值", draws, "D|和数值:0"},
        {"大小过滤", "和数值", draws, "D|和数值:1"},
        {"012路过滤", "跨度值", draws, "D|跨度值:2"},
        {"遗漏总值", "YYn|数字遗漏总值", draws, "D|YYn|数字遗漏总值:4"},
        {"余数过滤", "和数值/4", draws, "D|和数值/4:2"},
        {"邻期组合", "邻期位和|百位", draws, "D|邻期位和|百位:2"},
        {"邻期组合", "邻期位差|十位", draws, "D|邻期位差|十位:-1"},
        {"3D变换", "H|2D", draws, "D|H|2D:35"},
        {"3D变换", "C|1D", draws, "D|C|1D:0"},
        {"差值组合", "LR/YYn:SUB", draws, "D|LR/YYn:SUB=-1"},
        {"合值组合", "YYY:SumEnd", draws, "D|YYY:SumEnd=6"},
        {"特征过滤", "奇偶特征", draws, "D|奇偶特征:奇偶奇"},
    };
    for (const auto& c : cases) EXPECT_EQ(removalLine(c.kind, c.name, c.draws), c.line) << c.kind << " " << c.name;
    // 常用指标 gives no removal line. previousIssueOf subtracts one from a numeric issue and gives ""
    // for a non-numeric one.
    EXPECT_EQ(removalLine("常用指标", "和数值", draws), std::nullopt);
    EXPECT_EQ(previousIssueOf("2024001"), "2024000");
    EXPECT_EQ(previousIssueOf("x1"), "");
}

TEST(ToleranceDrawValueTest, ConditionsOnWhichEachDrawRepeatsTheOneBefore) {
    // 奇数个数 / 大数个数: 000 0/0, 123 2/0, 145 2/1, 789 2/3, 785 2/3.
    const auto history = historyOf({"123", "145", "789", "785", ""});
    const AssistantRange range = assistantRange(history, "2024005", 50);
    filters::TFilterFactory3D factory;
    number::IndicatorContext context;
    context.history = history;
    const auto names = toleranceConditionNames("个数过滤", "D|奇数个数:0;D|大数个数:1");
    int asked = 0;
    const ToleranceDrawValue value(factory, "个数过滤", names, context, {}, [&](const std::string&) {
        ++asked;
        return false;
    });
    std::vector<int> counts;
    for (const auto& point : walkRange(history, range, false, value)) counts.push_back(point.value);
    // Each draw is counted against the one before (000 for the first): 123 repeats only the big
    // count, 145 and 789 only the odd count, and 785 both, giving 1, 1, 1, 2. The lines prepare,
    // so the callback is never asked.
    EXPECT_EQ(counts, (std::vector<int>{1, 1, 1, 2}));
    EXPECT_EQ(asked, 0);
    // Lines that do not prepare ask, and a No gives 0.
    const ToleranceDrawValue refused(factory, "个数过滤", {"不是指标"}, context, {}, [&](const std::string&) {
        ++asked;
        return false;
    });
    const auto points = walkRange(history, range, false, refused);
    ASSERT_EQ(points.size(), 4u);
    EXPECT_EQ(points.front().value, 0);
    EXPECT_EQ(asked, 4);
}

}  // namespace
}  // namespace cf::analysis
