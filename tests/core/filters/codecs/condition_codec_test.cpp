// The generic codec: body formats read and written, lines without their
// "D|"/"K|", and the order in which rules speak.

#include <gtest/gtest.h>

#include "core/filters/codecs/condition_codec.h"

namespace cf::filters {
namespace {

// A case pairs a format with a body. Empty fields mean the body must be refused with
// kBodyShapeWrong.
struct SplitCase {
    const char* format;
    const char* body;
    BodyFields fields;  // empty: refused
};

// Going by these cases, "{}" runs up to the next fixed text or to the end, "{1}" takes exactly one
// character, and "{..3}" keeps at most three characters. Fixed text must match exactly, so "M:"
// refuses "N:", and "{1}:" refuses "00" because the second character is not ":".
TEST(ConditionCodec, ReadsBodiesByTheirFormat) {
    const SplitCase cases[] = {
        {"{}:{}", "和数值:0,1,2", {"和数值", "0,1,2"}},
        {"{}:{}", "和数值:", {"和数值", ""}},
        {"{}:{}", "a:b:c", {"a", "b:c"}},  // a running field ends at the first fixed text
        {"{}|{}:{}", "最大数|H:9", {"最大数", "H", "9"}},
        {"M:{}|{}", "M:2,3|12345", {"2,3", "12345"}},
        {"A{1}:{1}{1}B{1}:{}", "A1:5SB3:0,5", {"1", "5", "S", "3", "0,5"}},
        {"{}:{}={..3}", "YYY:SUB=12345", {"YYY", "SUB", "123"}},  // the rest dropped
        {"{}:{}", "和数值", {}},
        {"{}|{}:{}", "最大数:9", {}},
        {"M:{}|{}", "N:2|1", {}},
        {"A{1}:{1}{1}B{1}:{}", "A1:5SB3", {}},
        {"A{1}:{1}{1}B{1}:{}", "A12:5SB3:0", {}},
        {"{1}:{}", "00:12", {}},
    };
    for (const auto& c : cases) {
        // With no rules, only the shape of the body decides the result.
        const ConditionCodec codec(c.format, {});
        const auto read = codec.decodeBody(c.body);
        if (c.fields.empty()) {
            EXPECT_FALSE(read) << c.format << " " << c.body;
            EXPECT_EQ(read.message(), kBodyShapeWrong);
        } else {
            ASSERT_TRUE(read) << c.format << " " << c.body << ": " << read.message();
            EXPECT_EQ(*read, c.fields) << c.format << " " << c.body;
        }
    }
}

TEST(ConditionCodec, WritesRecordsAndReadsLines) {
    const ConditionCodec codec("{}|{}:{}", {});
    // fieldCount counts the placeholders in the format.
    EXPECT_EQ(codec.fieldCount(), 3u);
    EXPECT_EQ(codec.encode({true, {"YnY", "数字遗漏总值", "5,6"}}), "D|YnY|数字遗漏总值:5,6");
    // Fields not given are written empty, but the fixed text stays, giving "K|YnY|:".
    EXPECT_EQ(codec.encode({false, {"YnY"}}), "K|YnY|:");
    // The line must start with exactly "D|" or "K|", which set the record's flag to true or false.
    const auto line = codec.decode("K|R|所有开奖:10");
    ASSERT_TRUE(line);
    EXPECT_EQ(*line, (ConditionRecord{false, {"R", "所有开奖", "10"}}));
    for (const char* text : {"X|R|所有开奖:10", "D:R|所有开奖:10", "D", ""})
        EXPECT_EQ(codec.decode(text).message(), kNotAConditionLine) << text;
}

// Showing a line takes what it holds; nothing is refused.
TEST(ConditionCodec, ShowsWhatABodyHolds) {
    // fieldsOf applies no rules (the one here always fails) and fills missing fields with empty
    // strings.
    const ConditionCodec codec("{}|{}:{}", {fieldRule(0, [](std::string_view) { return false; }, "never")});
    EXPECT_EQ(codec.fieldsOf("最大数|H:9"), (BodyFields{"最大数", "H", "9"}));
    EXPECT_EQ(codec.fieldsOf("最大数|H"), (BodyFields{"最大数", "H", ""}));
    EXPECT_EQ(codec.fieldsOf("最大数"), (BodyFields{"最大数", "", ""}));
    EXPECT_EQ(codec.fieldsOf(""), (BodyFields{"", "", ""}));
}

// Read rules are checked in list order by decodeBody. checkBuild checks its own list in order and
// returns the first failing message, or nullopt when none fails.
TEST(ConditionCodec, FirstBrokenRuleSpeaks) {
    const auto empty = [](std::string_view f) { return f.empty(); };
    const auto filled = [](std::string_view f) { return !f.empty(); };
    const ConditionCodec codec("{}:{}", {fieldRule(0, filled, "read 0"), fieldRule(1, filled, "read 1")},
                               {fieldRule(1, empty, "build 1"), fieldRule(0, empty, "build 0")});
    EXPECT_EQ(codec.decodeBody(":x").message(), "read 0");
    EXPECT_EQ(codec.decodeBody("x:").message(), "read 1");
    EXPECT_TRUE(codec.decodeBody("x:y"));
    // Both fields break a build rule, and the one listed first, for field 1, speaks.
    EXPECT_EQ(codec.checkBuild({"x", "y"}), "build 1");
    EXPECT_EQ(codec.checkBuild({"x", ""}), "build 0");
    EXPECT_EQ(codec.checkBuild({"", ""}), std::nullopt);
}

// Two running fields side by side, an unclosed brace, a non-numeric width and a zero width are
// each refused with std::invalid_argument. A fixed width followed by a running field is allowed.
TEST(ConditionCodec, RefusesFormatsItCannotRead) {
    const auto make = [](const char* format) { return ConditionCodec(format, {}); };
    EXPECT_THROW(make("{}{}"), std::invalid_argument);
    EXPECT_THROW(make("{}:{"), std::invalid_argument);
    EXPECT_THROW(make("{x}"), std::invalid_argument);
    EXPECT_THROW(make("{0}"), std::invalid_argument);
    EXPECT_NO_THROW(make("{1}{}"));
}

}  // namespace
}  // namespace cf::filters
