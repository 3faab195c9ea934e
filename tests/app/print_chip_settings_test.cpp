/*
 * Checks that writeChipSettingsText writes each ticked part to the file as GBK text. The chip
 * block is headed [投注号码], and the filter block holds the filled common-filter rows. The combined
 * output is the two single parts joined in order.
 */
#include "app/print_chip_settings.h"

#include <gtest/gtest.h>

#include "base/gbk.h"
#include "support/workspace_fixture.h"

namespace cf::app {
namespace {

class ChipSettingsTextTest : public test::WorkspaceFixture {
protected:
    filters::TFilterFactory3D factory_{dir_.path()};
    FilterPanel panel_;

    // Each call writes the same ~CurChip.txt, so every result reflects only the latest parts.
    std::string written(ChipSettingsParts parts) {
        const auto file = dir_ / "~CurChip.txt";
        EXPECT_TRUE(writeChipSettingsText(file, chip_, factory_, panel_, parts));
        return base::gbkToUtf8(test::readBytes(file));
    }
};

TEST_F(ChipSettingsTextTest, EachTickedPartIsWrittenAndNoneLeavesTheFileEmpty) {
    panel_.common.rows[0] = {true, "10", "17", false};
    const std::string both = written({true, true});
    const std::string chipOnly = written({true, false});
    const std::string filterOnly = written({false, true});

    EXPECT_NE(chipOnly.find("[投注号码]"), std::string::npos);
    EXPECT_EQ(chipOnly.find("[过滤]"), std::string::npos);
    EXPECT_EQ(filterOnly.find("[投注号码]"), std::string::npos);
    EXPECT_NE(filterOnly.find("常规过滤=和数值:10-17;"), std::string::npos);
    EXPECT_EQ(both, chipOnly + filterOnly);

    // With nothing ticked, the write still succeeds and leaves an existing, empty file.
    EXPECT_EQ(written({false, false}), "");
    EXPECT_TRUE(std::filesystem::exists(dir_ / "~CurChip.txt"));
}

}  // namespace
}  // namespace cf::app
