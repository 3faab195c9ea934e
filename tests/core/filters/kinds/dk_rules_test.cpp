// The rules every "D|"/"K|" kind shares, tried on each kind with one of its
// bodies: a "K|" line fails exactly the codes a "D|" line does not, the own
// tolerance folds the count, an unreadable line makes the settings invalid,
// and the check rows agree with the count for all 1000 codes.

#include <gtest/gtest.h>

#include "core/filters/sup_filter.h"
#include "kind_fixture.h"

namespace cf::filters::test {
namespace {

// line() prefixes body and unreadable with "D|" or "K|". The two differ in a single detail, such
// as the full-width colons that 比例过滤 reads.
struct KindBodies {
    const char* name;
    const char* body;        // readable
    const char* unreadable;  // a body the kind cannot read
};

const KindBodies kKinds[] = {
    {"单值排除", "跨度值:5", "跨度值:x"},
    {"常用指标", "和数值:0,1,2,25,26,27", "和数值:1,a"},
    {"个数过滤", "奇数个数:1,2", "奇数:1"},
    {"振幅过滤", "和数值:-3,3", "和数值-3"},
    {"余数过滤", "和数值/3:0", "和数值/0:0"},
    {"比例过滤", "DZX|1：1：1", "DZX|1:1:1"},
    {"奇偶过滤", "百位数:1", "百位数:1,0"},
    {"大小过滤", "跨度值:1", "跨度:1"},
    {"012路过滤", "合值:0", "合值:"},
    {"相对大小", "最大数|H:9", "最大数|Q:9"},
    {"特征过滤", "奇偶特征:奇偶奇,偶奇偶", "奇偶特征:奇偶"},
    {"数据类型", "基本类型:AAA,ABC", "基本类型:豹子"},
    {"二码过滤", "0:12,34", "0:1"},
    {"差值组合", "LR/YYn:SUB=-1,1", "LR/YY:SUB=1"},
    {"合值组合", "YYY:SumEnd=0,5", "YYY:SumEnd=x"},
    {"加胆过滤", "A:37", "A:3,7"},
    {"匹配过滤", "M:2,3|12345", "M:2,3|1,2"},
};

std::string line(const char* kind, const char* body) { return std::string(kind) + body; }

// For each code, exactly one of the two filters counts a failure. The bounds on removed make sure
// each body matches some codes but not all 1000.
TEST(DkRules, KeepLinesFailExactlyWhatRemoveLinesPass) {
    const auto ctx = withReference("358");  // so that 振幅过滤 concerns every code
    for (const auto& k : kKinds) {
        const auto remove = prepare(k.name, line("D|", k.body), ctx);
        const auto keep = prepare(k.name, line("K|", k.body), ctx);
        ASSERT_TRUE(remove.ok && keep.ok) << k.name;
        int removed = 0;
        for (const auto& code : number::allCodes()) {
            removed += remove.filter->CountFailures(code);
            ASSERT_EQ(remove.filter->CountFailures(code) + keep.filter->CountFailures(code), 1) << k.name << code;
        }
        EXPECT_GT(removed, 0) << k.name << " matches some code";
        EXPECT_LT(removed, 1000) << k.name << " misses some code";
    }
}

TEST(DkRules, OwnToleranceFoldsTheCount) {
    const auto ctx = withReference("358");  // so that 振幅过滤 concerns every code
    for (const auto& k : kKinds) {
        // Every code fails exactly one of the two lines, so the count is 1 for every code.
        const std::string both = line("D|", k.body) + ";" + line("K|", k.body);
        const auto strict = prepare(k.name, both, ctx);
        // One failure lies in the range 1-1, so Check gives 0.
        const auto tolerant = prepare(k.name, "E|1-1;" + both, ctx);
        // A lowercase "e" header and a CRLF separator are read. A count of 1 lies below the range
        // 2-3, so Check gives 1.
        const auto tooFew = prepare(k.name, "e|2-3\r\n" + both, ctx);
        ASSERT_TRUE(strict.ok && tolerant.ok && tooFew.ok) << k.name;
        EXPECT_TRUE(tolerant.filter->HasOwnTolerance);
        for (const char* code : {"000", "358", "730", "999"}) {
            EXPECT_EQ(strict.filter->Check(code), 1) << k.name << code;
            EXPECT_EQ(tolerant.filter->Check(code), 0) << k.name << code;
            EXPECT_EQ(tooFew.filter->Check(code), 1) << k.name << code << " fails one, fewer than 2";
        }
    }
}

TEST(DkRules, UnreadableSettingsAreInvalidAndKeepNoCondition) {
    for (const auto& k : kKinds) {
        const std::string good = line("K|", k.body);
        // Refused settings: an unreadable body, alone or after a good line; an unknown, missing or
        // lowercase "d|" prefix; an empty line between two good ones; and a header with no line.
        const std::vector<std::string> unreadable = {line("K|", k.unreadable),
                                                     good + ";" + line("D|", k.unreadable),
                                                     line("X|", k.body),
                                                     k.body,
                                                     line("d|", k.body),
                                                     good + ";;" + good,
                                                     "E|0-1"};
        for (const auto& settings : unreadable) {
            const auto p = prepare(k.name, settings);
            EXPECT_FALSE(p.ok) << k.name << " " << settings;
            // Even with a good line ahead of the bad one, nothing is kept, so 123 fails no line.
            EXPECT_EQ(p.filter->CountFailures("123"), 0) << k.name << " " << settings;
        }
        EXPECT_TRUE(prepare(k.name, good + ";").ok) << k.name << " a closing \";\" ends the last line";
        // CRLF line ends, including a trailing one, are accepted after a header.
        EXPECT_TRUE(prepare(k.name, "E|0-1\r\n" + good + "\r\n").ok) << k.name;
    }
}

TEST(DkRules, CheckRowsAgreeWithTheCount) {
    const auto ctx = withReference("358");  // so that 振幅过滤 concerns every code
    for (const auto& k : kKinds) {
        const std::string remove = line("D|", k.body);
        // Remove, keep, remove: each code fails either both remove lines or only the keep line.
        const auto p = prepare(k.name, remove + ";" + line("K|", k.body) + ";" + remove, ctx);
        ASSERT_TRUE(p.ok) << k.name;
        for (const auto& code : number::allCodes()) {
            TDebugResult all, failing;
            // true lists a row for every line, false only the failing rows, so the second list is
            // as long as its error count.
            p.filter->DebugCheck(code, true, all);
            p.filter->DebugCheck(code, false, failing);
            ASSERT_EQ(all.Items.size(), 3u);
            ASSERT_EQ(all.ErrCount, p.filter->CountFailures(code)) << k.name << code;
            ASSERT_EQ(failing.Items.size(), static_cast<size_t>(failing.ErrCount)) << k.name << code;
        }
        TDebugResult result;
        p.filter->DebugCheck("358", true, result);
        // The stored condition keeps its "D|" prefix.
        EXPECT_EQ(result.Items[0].Condition, remove) << "the line as stored";
    }
}

TEST(DkRules, ATextThatIsNotACodeMatchesNoBody) {
    for (const auto& k : kKinds) {
        const auto p = prepare(k.name, line("D|", k.body) + ";" + line("K|", k.body) + ";" + line("K|", k.body));
        ASSERT_TRUE(p.ok) << k.name;
        // Neither text is a code, so no body matches: the remove line passes and both keep lines
        // fail, for a count of 2.
        EXPECT_EQ(p.filter->CountFailures("12x"), 2) << k.name;
        EXPECT_EQ(p.filter->CountFailures(""), 2) << k.name;
    }
}

TEST(DkRules, EveryKindIsMadeByItsName) {
    for (const auto& k : kKinds) {
        // The filter must carry the name back in Name and derive from TSupFilter.
        auto filter = createFilterByName(k.name);
        EXPECT_EQ(filter->Name, k.name);
        EXPECT_NE(dynamic_cast<TSupFilter*>(filter.get()), nullptr) << k.name;
    }
}

}  // namespace
}  // namespace cf::filters::test
