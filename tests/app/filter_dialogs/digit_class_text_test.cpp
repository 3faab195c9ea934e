/*
 * Checks DigitClassText, which gives the class text for a digit-class name. Fixed classes are
 * picked by the words the name contains, so "奇偶" alone matches like "奇偶特征", and some names give an
 * empty text. History-based classes are worked out from the draws around the selected issue, so a
 * different issue gives different sets.
 */
#include "app/filter_dialogs/digit_class_text.h"

#include <gtest/gtest.h>

#include <vector>

namespace cf::app {
namespace {

TEST(DigitClassText, FixedClassesByTheNamesTheyMention) {
    const struct {
        const char* name;
        const char* text;
    } cases[] = {
        {"奇偶特征", "奇数：13579\r\n偶数：02468"},
        {"大小特征", "大数：56789\r\n小数：01234"},
        {"质合特征", "质数：12357\r\n合数：04689"},
        {"012路特征", "0路：0369\r\n1路：147\r\n2路：258"},
        {"大中小特征", "大号：789\r\n中号：3456\r\n小号：012"},
        {"奇偶", "奇数：13579\r\n偶数：02468"},
        {"升平降特征", ""},
        {"上下平特征", ""},
    };
    // emptyContext is enough because these classes need no history.
    for (const auto& c : cases) EXPECT_EQ(DigitClassText(c.name, number::emptyContext()), c.text) << c.name;
}

TEST(DigitClassText, HistoryClassesOfTheSelectedIssue) {
    const std::vector<number::Draw> history{
        {"250101001", "123", "", "2025-01-01 09:08:00"},
        {"250101002", "456", "", "2025-01-01 09:18:00"},
        {"250101003", "358", "", "2025-01-01 09:28:00"},
    };
    // With issue 004 selected, "复号" is 358, the result of the previous draw 003. "隔号" is 46, the
    // digits of draw 002 not already in 358, and "中号" is the remaining digits.
    const number::IndicatorContext ctx{"250101004", "358", history, 1};
    const struct {
        const char* name;
        const char* text;
    } cases[] = {
        {"冷温热特征", "冷号：01246789\r\n温号：35\r\n热号："},
        {"邻孤传特征", "邻号：24679\r\n孤号：01\r\n传号：358"},
        {"复隔中特征", "复号：358\r\n隔号：46\r\n中号：01279"},
    };
    for (const auto& c : cases) EXPECT_EQ(DigitClassText(c.name, ctx), c.text) << c.name;

    const number::IndicatorContext earlier{"250101003", "456", history, 1};
    // With issue 003 selected, the sets shift back one draw: 456 from draw 002, 123 from draw 001,
    // and the rest.
    EXPECT_EQ(DigitClassText("复隔中特征", earlier), "复号：456\r\n隔号：123\r\n中号：0789")
        << "another issue, other sets";
}

}  // namespace
}  // namespace cf::app
