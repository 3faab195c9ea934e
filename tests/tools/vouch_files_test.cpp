// The saved recommendation and the batch files: names, GBK bytes, CR LF.

#include "tools/vouch_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <string>
#include <vector>

#include "base/gbk.h"
#include "base/text_file.h"
#include "core/bets/bet_file.h"
#include "support/temp_dir.h"
#include "tools/vouch_history.h"

namespace cf::tools {
namespace {

// The name is empty with no basis and the basis caption with one. With two ticked it switches to
// the combined name, which shows that index 0 is a basis other than Route012.
TEST(VouchFiles, BasisNameAndProposedFileName) {
    VouchBases bases{};
    EXPECT_EQ(vouchBasisName(bases), "");
    bases[static_cast<std::size_t>(VouchBasis::Route012)] = true;
    EXPECT_EQ(vouchBasisName(bases), "012路优化");
    bases[0] = true;
    EXPECT_EQ(vouchBasisName(bases), "综合优化");
    // The name has the lottery name in brackets, then issue, basis name and count, with no
    // extension added.
    EXPECT_EQ(vouchFileName("江西时时彩", "250120012", "综合优化", 37), "(江西时时彩)250120012期_综合优化_37注");
}

TEST(VouchFiles, SavedResultEndsWithTheTrailerAndContactBlock) {
    test::TempDir dir;
    // The file holds the codes, an empty line, <END>, two more empty lines and the contact block,
    // all lines ending in CR LF and the whole written as GBK bytes.
    ASSERT_TRUE(saveVouchFile(dir / "a.3dc", {"012", "345"}));
    std::string expected = "012\r\n345\r\n\r\n<END>\r\n\r\n\r\n";
    for (const auto& line : bets::contactBlock()) expected += line + "\r\n";
    EXPECT_EQ(test::readBytes(dir / "a.3dc"), base::utf8ToGbk(expected));

    // An empty code list writes an empty file, without the trailer.
    ASSERT_TRUE(saveVouchFile(dir / "empty.3dc", {}));
    EXPECT_EQ(test::readBytes(dir / "empty.3dc"), "");
}

TEST(VouchFiles, BatchWritesOneFilePerBasis) {
    test::TempDir dir;
    const auto draws = test::drawsOf({{"250101001", "019"}, {"250101002", "123"}, {"250101003", "780"}});
    const auto context = test::contextAt(draws, "250101004");
    const auto outcome = generateVouchBatch({dir.path(), "江西时时彩", dir.path()}, context);
    ASSERT_TRUE(outcome.status) << outcome.status.message();
    ASSERT_EQ(outcome.files.size(), static_cast<std::size_t>(kVouchBasisCount));

    // Batch files end in ".Txt" with that capitalisation. Group 1 is the basis caption and group 2
    // the count.
    const std::regex name(R"(\(江西时时彩\)250101004期_(.+)_(\d+)注\.Txt)");
    for (const auto basis : vouchBases()) {
        const auto& file = outcome.files[static_cast<std::size_t>(basis)];
        std::smatch m;
        const std::string fileName = file.filename().string();
        ASSERT_TRUE(std::regex_match(fileName, m, name)) << fileName;
        EXPECT_EQ(m[1].str(), vouchBasisCaption(basis));
        // The codes the basis alone recommends, and an empty line.
        TSmartVouch alone;
        alone.Bases[static_cast<std::size_t>(basis)] = true;
        ASSERT_TRUE(alone.Recommend(context));
        EXPECT_EQ(m[2].str(), std::to_string(alone.Result().size()));
        EXPECT_EQ(test::readBytes(file), base::joinLines(alone.Result()) + "\r\n\r\n") << fileName;
    }
    // Exactly one file per basis ends up in the directory, and nothing else is written there.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), kVouchBasisCount);
}

TEST(VouchFiles, BatchStopsAtAFileItCannotWrite) {
    test::TempDir dir;
    const auto draws = test::drawsOf({{"250101001", "019"}});
    const auto context = test::contextAt(draws, "250101002");
    // The output directory does not exist, so the batch fails with a message and reports no files
    // at all, not a partial list.
    const auto outcome = generateVouchBatch({dir / "missing", "江西时时彩", dir.path()}, context);
    EXPECT_FALSE(outcome.status);
    EXPECT_FALSE(outcome.status.message().empty());
    EXPECT_TRUE(outcome.files.empty());
}

}  // namespace
}  // namespace cf::tools
