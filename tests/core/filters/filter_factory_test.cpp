/*
 * Tests TFilterFactory3D, which owns an ordered list of filters created by name. It moves them to
 * and from GBK-encoded .flt files with two sections: a filter section with one key per filter and
 * settings in semicolon form, and a tolerance section with the total-tolerance switch, range and
 * tolerance rows. PrepareAll prepares every filter and asks a callback whether to go on past each
 * invalid one. IsRemoved then judges codes with the loaded total tolerance. Settings longer than
 * 2000 characters are kept in .mod files in the program folder.
 */
#include "core/filters/filter_factory.h"

#include <gtest/gtest.h>

#include <fstream>

#include "base/gbk.h"
#include "core/filters/comm_filter.h"
#include "support/temp_dir.h"

namespace cf::filters {
namespace {

class FactoryTest : public ::testing::Test {
protected:
    cf::test::TempDir dir_;
    TFilterFactory3D factory_{dir_.path()};
    std::filesystem::path file_ = dir_ / "a.flt";
};

// FilterAt is bounds-checked at both ends and returns nullptr outside the list; SetFilterSettings
// finds its filter by name.
TEST_F(FactoryTest, CreatesByNameInOrderWithPlaceholders) {
    EXPECT_NE(dynamic_cast<TCommFilter*>(&factory_.CreateFilter("常规过滤")), nullptr);
    TFilter& unknown = factory_.CreateFilter("某插件");
    EXPECT_EQ(unknown.Name, "某插件");
    EXPECT_EQ(factory_.FilterCount(), 2);
    EXPECT_EQ(factory_.FilterAt(1), &unknown);
    EXPECT_EQ(factory_.FilterAt(2), nullptr);
    EXPECT_EQ(factory_.FilterAt(-1), nullptr);
    factory_.SetFilterSettings("某插件", "x");
    EXPECT_EQ(unknown.Settings, "x");
}

TEST_F(FactoryTest, PrepareAllAsksForEveryInvalidFilterAndStopsOnNo) {
    factory_.CreateFilter("常规过滤").Settings = "和数值:x-1;";
    factory_.CreateFilter("个数过滤");
    std::vector<std::string> asked;
    // The callback is asked once for each filter that fails to prepare, with the first unreadable
    // line appended when there is one; the empty 个数过滤 fails without naming a line. Answering yes
    // every time lets PrepareAll succeed, while a no makes it return false.
    EXPECT_TRUE(factory_.PrepareAll(noFilterContext(), [&](const std::string& q) { asked.push_back(q); return true; }));
    EXPECT_EQ(asked, (std::vector<std::string>{"常规过滤 过滤条件设置错误，忽略并继续吗？\r\n无法识别的条件：和数值:x-1",
                                               "个数过滤 过滤条件设置错误，忽略并继续吗？"}));
    EXPECT_FALSE(factory_.PrepareAll(noFilterContext(), [](const std::string&) { return false; }));
}

// Every kind names the first line it cannot read, through the same code;
// settings it reads but cannot use without a run (no draws) name nothing.
TEST_F(FactoryTest, NamesTheFirstUnreadableLineOfEachFilterWithoutTouchingIt) {
    struct Case {
        const char* name;
        const char* settings;
        const char* unreadable;  // nullptr: every line reads
    };
    // 常规过滤 names only its first bad row, 跨度值:x-1, not the later 最大数:y-z. Every created filter
    // stays in the factory, so index 2 below is the first 常用指标.
    const Case cases[] = {
        {"常规过滤", "和数值:10-17;跨度值:x-1;最大数:y-z;", "跨度值:x-1"},
        {"常规过滤", "和数值:abc-xyz;", "和数值:abc-xyz"},
        {"常用指标", "E|0-1;D|和数值:0,1;K|abc;D|x", "K|abc"},
        {"常用指标", "E|a-b;D|和数值:1", "E|a-b"},
        {"二码过滤", "D|3:12;K|0:8x", "K|0:8x"},
        {"余数过滤", "D|号码值/7:0;", nullptr},
        {"历史开奖", "D|R|所有开奖:10;", nullptr},  // reads, but needs draws
        {"超级媒体", "x", "x"},
        {"某插件", "x", nullptr},
    };
    std::vector<UnreadableCondition> expected;
    for (const auto& c : cases) {
        factory_.CreateFilter(c.name).Settings = c.settings;
        if (c.unreadable) expected.push_back({c.name, c.unreadable});
    }
    EXPECT_EQ(factory_.unreadableConditions(), expected);
    EXPECT_FALSE(factory_.FilterAt(0)->Prepared) << "the filters themselves are not prepared";

    TFilter& again = *factory_.FilterAt(2);
    // Preparing directly records the same first unreadable line on the filter.
    EXPECT_FALSE(again.Prepare(noFilterContext()));
    EXPECT_EQ(again.UnreadableLine, "K|abc");
    again.Settings = "D|和数值:1";
    EXPECT_TRUE(again.Prepare(noFilterContext()));
    EXPECT_EQ(again.UnreadableLine, "") << "each preparation reads afresh";
}

TEST_F(FactoryTest, SavesIntoTheFileInPlace) {
    cf::test::writeBytes(file_, base::utf8ToGbk("[过滤]\r\n常用指标=old\r\n\r\n[容错]\r\n总容错=N\r\n"));
    factory_.CreateFilter("常规过滤").Settings = "和数值:10-17;";
    factory_.CreateFilter("常用指标").Settings = "E|0-1\r\nD|和数值:0,1,2\r\nK|跨度值:3,4,5\r\n";
    // The file is rewritten in place. The existing 常用指标 key keeps its spot and takes the new value
    // in semicolon form. The new 常规过滤 key goes after it at the end of the filter section, and the
    // tolerance section is left as it was.
    ASSERT_TRUE(factory_.SaveToFile(file_));
    EXPECT_EQ(cf::test::readBytes(file_),
              base::utf8ToGbk("[过滤]\r\n常用指标=E|0-1;D|和数值:0,1,2;K|跨度值:3,4,5;\r\n常规过滤=和数值:10-17;\r\n\r\n"
                              "[容错]\r\n总容错=N\r\n"));
}

TEST_F(FactoryTest, LoadsFiltersAndTotalTolerance) {
    cf::test::writeBytes(file_, base::utf8ToGbk("[过滤]\r\n常规过滤=和数值:10-17;跨度值:3-7;\r\n常用指标=E|0-1;D|和数值:0,1,2;\r\n"
                                                 "历史开奖=D|1;\r\n[容错]\r\n总容错=Y\r\nMin=0\r\nMax=2\r\n"
                                                 "设置容错=常用指标|和数值|\r\n"));
    // Filters come in file order, and 设置容错 becomes the common filter's ToleranceRows. 常用指标, named
    // there, joins the total tolerance while 历史开奖 does not. Settings stay in their semicolon form.
    factory_.LoadFromFile(file_);
    ASSERT_EQ(factory_.FilterCount(), 3);
    auto* common = dynamic_cast<TCommFilter*>(factory_.FilterAt(0));
    ASSERT_NE(common, nullptr);
    EXPECT_EQ(common->ToleranceRows, "常用指标|和数值|");
    EXPECT_TRUE(factory_.FilterAt(1)->InTotalTolerance);
    EXPECT_FALSE(factory_.FilterAt(2)->InTotalTolerance);
    EXPECT_EQ(factory_.FilterAt(1)->Settings, "E|0-1;D|和数值:0,1,2;");
    EXPECT_TRUE(factory_.TotalToleranceOn);
    EXPECT_EQ(factory_.TotalMax, 2);
}

TEST_F(FactoryTest, IsRemovedUsesTheLoadedRange) {
    cf::test::writeBytes(file_, base::utf8ToGbk("[过滤]\r\n常规过滤=和数值:10-17;跨度值:3-7;\r\n[容错]\r\n总容错=Y\r\n"
                                                 "Min=1\r\nMax=1\r\n设置容错=和数值|跨度值|\r\n"));
    factory_.LoadFromFile(file_);
    // The range is 1-1 and both rows are tolerated. 357 fails no row, and its 0 is below the
    // minimum. 456 fails the span row once. 000 fails both rows, and its count of 2 is above the
    // maximum. The callback answers no, so passing the assertion shows every filter prepared.
    ASSERT_TRUE(factory_.PrepareAll(noFilterContext(), [](const std::string&) { return false; }));
    EXPECT_TRUE(factory_.IsRemoved("357")) << "fails no row: below the minimum";
    EXPECT_FALSE(factory_.IsRemoved("456"));
    EXPECT_TRUE(factory_.IsRemoved("000"));
}

TEST_F(FactoryTest, ASetTotalToleranceNeedsNumbers) {
    cf::test::writeBytes(file_, base::utf8ToGbk("[过滤]\r\n常规过滤=和数值:10-17;\r\n[容错]\r\n总容错=Y\r\nMin=a\r\n"));
    // With the switch on, a non-numeric Min is a file error; a file holding only a tolerance
    // section with the switch off loads an empty list.
    EXPECT_THROW(factory_.LoadFromFile(file_), FilterFileError);
    cf::test::writeBytes(file_, base::utf8ToGbk("[容错]\r\n总容错=N\r\n设置容错=N\r\n"));
    factory_.LoadFromFile(file_);
    EXPECT_FALSE(factory_.TotalToleranceOn);
    EXPECT_EQ(factory_.FilterCount(), 0);
}

TEST_F(FactoryTest, LongSettingsGoToAModFile) {
    const std::string exact(2000, 'x');
    // Up to 2000 characters stay inline; 2001 go to _<name>.mod in the program folder, and the
    // returned path replaces the settings. ResolveSettingsText reads such a path back, returns
    // plain text unchanged and gives an empty text once the file is gone. A name that would leave
    // the folder keeps the text inline.
    EXPECT_EQ(factory_.StoreSettingsText(exact, "常用指标"), exact);
    const std::string longer = "D|和数值:" + std::string(1995, '1');  // 2001 characters
    std::string path = factory_.StoreSettingsText(longer, "常用指标");
    EXPECT_EQ(path, (dir_ / "_常用指标.mod").string());
    EXPECT_EQ(factory_.ResolveSettingsText(path), longer);
    EXPECT_EQ(factory_.ResolveSettingsText("D|和数值:1"), "D|和数值:1");
    std::filesystem::remove(path);
    EXPECT_EQ(factory_.ResolveSettingsText(path), "") << "a deleted file gives an empty text";
    EXPECT_EQ(factory_.StoreSettingsText(longer, "../x"), longer) << "names stay inside the program folder";
}

TEST_F(FactoryTest, LongSettingsAreReadOnlyFromTheProgramFolderByTheirOwnNames) {
    const std::string longer = "D|和数值:" + std::string(1995, '1');
    const std::string path = factory_.StoreSettingsText(longer, "常用指标");
    test::TempDir elsewhere;
    std::ofstream(elsewhere / "_常用指标.mod") << "secret";
    std::ofstream(elsewhere / "notes.mod") << "secret";
    const struct {
        std::string reference;
        std::string settings;
    } cases[] = {
        {path, longer},
        {"C:\\old install\\_常用指标.mod", longer},  // a plan from another folder finds the file here
        {(elsewhere / "_常用指标.mod").string(), longer},
        {(elsewhere / "notes.mod").string(), ""},
        {"../../_常用指标.mod/..", ""},
        {"x.mod", ""},
    };
    // Only the file-name part of a reference counts, and only in the form StoreSettingsText
    // writes. A reference into any folder reads this folder's file, while other names and a path
    // ending in .. give an empty text, so the files elsewhere are never read.
    for (const auto& c : cases) EXPECT_EQ(factory_.ResolveSettingsText(c.reference), c.settings) << c.reference;
}

}  // namespace
}  // namespace cf::filters
