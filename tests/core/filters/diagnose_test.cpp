// Diagnose: the verdict of one filter in the validation report (总容错) and
// its tolerance text (容错范围), from the rows its check produced.

#include <gtest/gtest.h>

#include <vector>

#include "core/filters/filter.h"

namespace cf::filters {
namespace {

// A filter whose check produces the given judges, one row each.
class ScriptedFilter : public TFilter {
public:
    using TFilter::TFilter;
    std::vector<int> judges;
    void DebugCheck(std::string_view, bool showAll, TDebugResult& result) const override {
        for (int judge : judges) result.add("条件", "值", judge, showAll);
    }
};

struct Tolerance {
    bool on = false;
    int min = 0;
    int max = 0;
};

struct Case {
    const char* name;
    Tolerance own;
    Tolerance super;
    std::vector<int> judges;
    int totalErr;
    const char* errRange;
};

constexpr int P = kJudgePass, F = kJudgeFail, S = kJudgeSuperFail;

TEST(Diagnose, TotalErrAndErrRangeFollowBothTolerances) {
    const Case cases[] = {
        {"数字测试", {}, {}, {P, P}, 0, "本容(无)\r\n超容(无)"},
        {"数字测试", {}, {}, {P, F}, 1, "本容(无)\r\n超容(无)"},
        {"数字测试", {true, 1, 2}, {}, {F, F, P}, 0, "本容:1-2\r\n超容(无)"},
        {"数字测试", {true, 1, 2}, {}, {P}, 1, "本容:1-2\r\n超容(无)"},
        {"数字测试", {true, 1, 2}, {}, {F, F, F}, 1, "本容:1-2\r\n超容(无)"},
        // A super failure without a super tolerance fails whatever the own range.
        {"数字测试", {true, 0, 5}, {}, {S}, 1, "本容:0-5\r\n超容(无)"},
        // A super tolerance alone is not shown and counts only through the failures.
        {"数字测试", {}, {true, 0, 1}, {S}, 1, "本容(无)\r\n超容(无)"},
        {"数字测试", {}, {true, 0, 1}, {P}, 0, "本容(无)\r\n超容(无)"},
        {"数字测试", {true, 0, 1}, {true, 0, 0}, {S}, 1, "本容:0-1\r\n超容:0-0"},
        // With both ranges the super range decides: two failures above the own maximum pass...
        {"数字测试", {true, 0, 1}, {true, 0, 2}, {S, S}, 0, "本容:0-1\r\n超容:0-2"},
        // ...and too few super failures fail although the own range holds.
        {"数字测试", {true, 0, 3}, {true, 1, 2}, {F}, 1, "本容:0-3\r\n超容:1-2"},
        {"数字测试", {true, 0, 3}, {true, 1, 2}, {S, S, S}, 1, "本容:0-3\r\n超容:1-2"},
        // 常规过滤 reports its failure count.
        {"常规过滤", {}, {}, {F, P, F, F}, 3, "本容(无)\r\n超容(无)"},
        {"常规过滤", {true, 0, 1}, {true, 0, 0}, {S}, 1, "本容:0-1\r\n超容:0-0"},
        {"常规过滤", {true, 0, 1}, {true, 0, 0}, {P}, 0, "本容:0-1\r\n超容:0-0"},
    };
    for (const auto& c : cases) {
        ScriptedFilter f(c.name);
        f.HasOwnTolerance = c.own.on;
        f.OwnMin = c.own.min;
        f.OwnMax = c.own.max;
        f.HasSuperTolerance = c.super.on;
        f.SuperMin = c.super.min;
        f.SuperMax = c.super.max;
        f.judges = c.judges;
        TDebugResult r;
        f.Diagnose("123", true, r);
        const std::string label = std::string(c.name) + " #" + std::to_string(&c - cases);
        EXPECT_EQ(r.FltName, c.name) << label;
        EXPECT_EQ(r.TotalErr, c.totalErr) << label;
        EXPECT_EQ(r.ErrRange, c.errRange) << label;
        EXPECT_EQ(r.Items.size(), c.judges.size()) << label;
    }
}

TEST(Diagnose, StartsFromAnEmptyResultEachTime) {
    ScriptedFilter f("数字测试");
    f.judges = {F, S, P};
    TDebugResult r;
    r.DebugText = "旧文本";
    f.Diagnose("123", false, r);
    EXPECT_EQ(r.Items.size(), 2u) << "failing rows only";
    EXPECT_EQ(r.ErrCount, 2);
    EXPECT_EQ(r.SupErrCount, 1);
    EXPECT_EQ(r.DebugText, "");
    f.judges = {P};
    f.Diagnose("123", false, r);
    EXPECT_TRUE(r.Items.empty());
    EXPECT_EQ(r.ErrCount, 0);
    EXPECT_EQ(r.SupErrCount, 0);
    EXPECT_EQ(r.TotalErr, 0);
}

// A plug-in that fills the whole result keeps it as it gave it.
class WholeResultFilter : public TFilter {
public:
    WholeResultFilter() : TFilter("插件") {}
    void DebugCheck(std::string_view, bool, TDebugResult& result) const override {
        result.FltName = "插件自称";
        result.ErrCount = 4;
        result.TotalErr = 7;
        result.ErrRange = "自定";
    }
};

TEST(Diagnose, ARangeFilledByTheCheckIsLeftAlone) {
    WholeResultFilter f;
    f.HasOwnTolerance = true;
    TDebugResult r;
    f.Diagnose("123", true, r);
    EXPECT_EQ(r.FltName, "插件自称");
    EXPECT_EQ(r.TotalErr, 7);
    EXPECT_EQ(r.ErrRange, "自定");
}

}  // namespace
}  // namespace cf::filters
