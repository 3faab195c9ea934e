// Every kind's codec: the lines it reads and writes back unchanged (the
// examples of each kind among them), the lines it refuses and why, and the
// records its dialog may not write.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/filters/codecs/kind_codecs.h"
#include "core/filters/filter_kinds.h"
#include "core/filters/sup_filter.h"

namespace cf::filters {
namespace {

// A kind name and one condition line of that kind.
struct LineCase {
    const char* kind;
    const char* line;
};

// Read and written again unchanged.
constexpr LineCase kRoundTrips[] = {
    {"单值排除", "D|跨度值:5"},
    {"单值排除", "K|AC值:-1"},
    {"常用指标", "D|和数值:0,1,2,25,26,27"},
    {"常用指标", "K|跨度值:3,4,5"},
    {"常用指标", "K|和数值:"},
    {"个数过滤", "K|奇数个数:1,2"},
    {"振幅过滤", "D|和数值:-3,3"},
    {"余数过滤", "D|和数值/3:0"},
    {"余数过滤", "D|号码值/7:0"},
    {"比例过滤", "K|DZX|1：1：1"},
    {"比例过滤", "D|LWR|0：0：3"},
    {"奇偶过滤", "D|百位数:1"},
    {"奇偶过滤", "K|和数值:0"},
    {"大小过滤", "K|跨度值:1"},
    {"012路过滤", "K|合值:0"},
    {"相对大小", "D|最大数|H:9"},
    {"相对大小", "D|最大数|*:9"},
    {"相对大小", "K|中间数|T:1,2"},
    {"特征过滤", "K|奇偶特征:奇偶奇,偶奇偶"},
    {"数据类型", "D|基本类型:AAA,ABC"},
    {"历史开奖", "D|R|所有开奖:10"},
    {"历史开奖", "K|R|组六特征:5"},
    {"历史开奖", "K|S|差值两码:所有"},
    {"历史个数", "D|冷温热|3热号个数:3"},
    {"历史个数", "K|复隔中|2隔号个数:0,1"},
    {"号码遗传", "D|123|同位遗传号码:2,3"},
    {"遗漏总值", "K|YYY|数字遗漏总值:5,6,7,8,9,10"},
    {"邻期组合", "D|邻期位和|百位:9"},
    {"邻期组合", "D|邻期位差|个位:-9,0,9"},
    {"3D变换", "D|H|2D:00,11"},
    {"3D变换", "K|C|1D:0,9"},
    {"号码生克", "K|A1:5SB3:0,5"},
    {"号码生克", "D|A3:0KB2:"},
    {"二码过滤", "D|0:12,34"},
    {"二码过滤", "D|3:12"},
    {"二码过滤", "K|S:2*"},
    {"差值组合", "K|LR/YYn:SUB=-1,1"},
    {"差值组合", "D|RL/YYY:Sub=-7"},
    {"合值组合", "D|YYY:SumEnd=0,5"},
    {"合值组合", "K|nnY:Sum=9"},
    {"加胆过滤", "K|A:37"},
    {"加胆过滤", "K|P:*5*"},
    {"加胆过滤", "K|A:"},
    {"匹配过滤", "K|M:2,3|12345"},
    {"匹配过滤", "K|M:3|123,456,789"},
    {"匹配过滤", "K|M:1|1"},
};

TEST(KindCodecs, LinesGoThroughTheirRecordUnchanged) {
    std::set<std::string> kinds;
    for (const auto& c : kRoundTrips) {
        // Kinds are looked up by name. A record's field count must match the number of
        // placeholders in its codec.
        const ConditionCodec& codec = kindCodec(c.kind);
        const auto record = codec.decode(c.line);
        ASSERT_TRUE(record) << c.kind << " " << c.line << ": " << record.message();
        EXPECT_EQ(record->fields.size(), codec.fieldCount());
        EXPECT_EQ(codec.encode(*record), c.line) << c.kind;
        kinds.insert(c.kind);
    }
    // Collecting the names into a set means a kind with no example here makes this count fall
    // short.
    EXPECT_EQ(kinds.size(), kindCodecs().size()) << "every kind has its examples";
}

struct RefusedCase {
    const char* kind;
    const char* line;
    const char* message;
};

// Each entry holds the one message its refusal must give. A line of the wrong shape or with the
// wrong prefix is refused before any field rule runs.
constexpr RefusedCase kRefused[] = {
    {"单值排除", "D|和数:5", "项目不是数值指标"},
    {"单值排除", "D|跨度值:5,6", "数值须为一个整数"},
    {"单值排除", "D|跨度值:", "数值须为一个整数"},
    {"常用指标", "D|和数值:1,a", "数值须为逗号分隔的整数"},
    {"常用指标", "D|和数值", "条件格式不符"},
    {"常用指标", "X|和数值:1", "条件行须以 D| 或 K| 开头"},
    {"余数过滤", "D|和数值/0:0", "除数须为正整数"},
    {"余数过滤", "D|和数值:0", "条件格式不符"},
    {"比例过滤", "K|ABC|1：1：1", "比例项目有误"},
    {"比例过滤", "K|DZX|1:1:1", "比例须为 n：n：n"},
    {"奇偶过滤", "D|百位数:1,0", "数值须为一个整数"},
    {"相对大小", "D|最大数|X:9", "号码位置须为 *、H、T 或 O"},
    {"特征过滤", "K|奇偶:奇偶奇", "特征项目有误"},
    {"特征过滤", "K|奇偶特征:奇奇", "特征值有误"},
    {"数据类型", "D|基本类型:豹子", "类型值有误"},  // the category texts are ABB, ABA, BBA, AAA, ABC
    {"数据类型", "D|类型:AAA", "类型项目有误"},
    {"历史开奖", "D|X|所有开奖:10", "号码类型须为 R 或 S"},
    {"历史开奖", "D|R|开奖:10", "开奖项目有误"},
    {"历史开奖", "D|R|所有开奖:全部", "期数须为整数或所有"},
    {"历史个数", "D|冷热|3热号个数:3", "项目须为冷温热、邻孤传或复隔中"},
    {"历史个数", "D|冷温热|4热号个数:3", "号码类型须以 1 至 3 开头"},
    {"号码遗传", "D|12|同位遗传号码:2", "遗传号码须为三位数字"},
    {"号码遗传", "D|123|遗传:2", "遗传项目有误"},
    {"遗漏总值", "D|nnn|数字遗漏总值:5", "号码位置有误"},
    {"遗漏总值", "D|YYY|遗漏:5", "遗漏项目有误"},
    {"邻期组合", "D|邻期位积|百位:9", "邻期项目有误"},
    {"3D变换", "D|X|2D:00", "变换方式须为 H 或 C"},
    {"3D变换", "D|H|3D:00", "变换类型须为 2D 或 1D"},
    {"3D变换", "D|H|2D:0", "变换后号码有误"},
    {"号码生克", "K|A4:5SB3:0", "号码位须为 1 至 3"},
    {"号码生克", "K|A1:xSB3:0", "号码A须为一位数字"},
    {"号码生克", "K|A1:5XB3:0", "生克关系须为 S 或 K"},
    {"号码生克", "K|A1:5SB3:10", "号码B须为一位数字"},
    {"号码生克", "K|A1:5SB3", "条件格式不符"},
    {"二码过滤", "D|0:123", "二码须为两位数字或 *"},
    {"二码过滤", "D|0,12", "条件格式不符"},
    {"差值组合", "D|XX/YYY:SUB=1", "相减顺序或号码位置有误"},
    {"差值组合", "D|LR/YYY:SUB", "条件格式不符"},
    {"合值组合", "D|YYy:Sum=1", "号码位置有误"},
    {"加胆过滤", "K|X:1", "选胆方式须为 P 或 A"},
    {"加胆过滤", "K|P:5*", "胆码有误"},
    {"加胆过滤", "K|A:3,7", "胆码有误"},
    {"匹配过滤", "K|M:2|12,34", "匹配号码有误"},
    {"匹配过滤", "K|M:a|12", "数值须为逗号分隔的整数"},
};

TEST(KindCodecs, RefusedLinesSayWhy) {
    for (const auto& c : kRefused) {
        const auto record = kindCodec(c.kind).decode(c.line);
        // The decode must fail and its message must match exactly.
        EXPECT_FALSE(record) << c.kind << " " << c.line;
        EXPECT_EQ(record.message(), c.message) << c.kind << " " << c.line;
    }
}

// Only part of what is written is read.
TEST(KindCodecs, LimitedFieldsReadTheirFirstCharacters) {
    std::string list;
    // The list is 50 × 2 = 100 characters, and the "1" appended after it is beyond what gets read.
    for (int i = 0; i < 50; ++i) list += "0,";
    const auto sub = kindCodec("差值组合").decode("K|LR/YYY:SUB=" + list + "1");
    ASSERT_TRUE(sub);
    // The field comes back as only the first 100 characters, so the line still decodes.
    EXPECT_EQ(sub->fields[2], list);
    const auto count = kindCodec("个数过滤").decode("K|奇数个数:" + list + "1");
    ASSERT_TRUE(count);
    // The second field of this kind is limited the same way.
    EXPECT_EQ(count->fields[1], list);
}

struct BuildCase {
    const char* kind;
    BodyFields fields;
    std::optional<std::string> message;
};

TEST(KindCodecs, DialogsMayNotWriteIncompleteRecords) {
    // Position strings use Y to mark a chosen position. The difference and sum kinds need at least
    // two Y, so "nYn" and "nnn" are refused first. With enough positions, an empty difference or
    // sum list is refused, while the missing-value kind only needs one Y and accepts an empty
    // list. The inheritance code must be three digits, so a space or an empty text is refused.
    const BuildCase cases[] = {
        {"差值组合", {"LR/nYn", "SUB", "1"}, std::string(kTooFewPositions)},
        {"差值组合", {"LR/nnn", "SUB", ""}, std::string(kTooFewPositions)},
        {"差值组合", {"RL/YnY", "SUB", ""}, std::string(kNoDifference)},
        {"差值组合", {"RL/YnY", "SUB", "-4"}, std::nullopt},
        {"合值组合", {"nnY", "SumEnd", "1"}, std::string(kTooFewPositions)},
        {"合值组合", {"nYY", "SumEnd", ""}, std::string(kNoSum)},
        {"合值组合", {"nYY", "SumEnd", "0"}, std::nullopt},
        {"遗漏总值", {"nnn", "数字遗漏总值", "5"}, std::string(kNoPosition)},
        {"遗漏总值", {"nnY", "数字遗漏总值", ""}, std::nullopt},
        {"号码遗传", {"1 3", "同位遗传号码", "1"}, std::string(kIncompleteCode)},
        {"号码遗传", {"", "同位遗传号码", "1"}, std::string(kIncompleteCode)},
        {"号码遗传", {"103", "同位遗传号码", ""}, std::nullopt},
        {"常用指标", {"和数值", ""}, std::nullopt},
    };
    // checkBuild returns nullopt when the dialog may write the record.
    for (const auto& c : cases) EXPECT_EQ(kindCodec(c.kind).checkBuild(c.fields), c.message) << c.kind;
}

TEST(KindCodecs, EveryConditionListKindHasOne) {
    for (const auto& kind : kindCodecs())
        EXPECT_NE(dynamic_cast<TSupFilter*>(createFilterByName(kind.kind).get()), nullptr) << kind.kind;
    // Looking up a name with no codec throws std::out_of_range.
    EXPECT_THROW(kindCodec("常规过滤"), std::out_of_range);
}

}  // namespace
}  // namespace cf::filters
