// The shared helpers: file masks, URL encoding, help pages, program folder.

#include <gtest/gtest.h>

#include "base/file_mask.h"
#include "base/help_page.h"
#include "base/program_folder.h"
#include "base/url_encode.h"
#include "support/temp_dir.h"

namespace cf::base {
namespace {

TEST(FileMask, MatchesAsTheSystemsMasksDo) {
    struct Case {
        const char* name;
        const char* mask;
        bool match;
    };
    // A star matches any run of characters, including none, so "~Temp" with no dot still matches
    // "~*.*" and "" matches "*"; a question mark takes exactly one character, letters match in any
    // case, multibyte names work, and the whole name must fit, so "a.3dp" fails "*.3d".
    const Case cases[] = {
        {"~CurTZ.3d", "~*.*", true},    {"~undo1.int", "~*.*", true},  {"~Temp", "~*.*", true},
        {"CurTZ.3d", "~*.*", false},    {"a.3D", "*.3d", true},        {"a.3dp", "*.3d", false},
        {"_和数值.mod", "_*.mod", true}, {"abc", "a?c", true},          {"ac", "a?c", false},
        {"x.tar.gz", "*.gz", true},     {"", "*", true},
    };
    for (const auto& c : cases) EXPECT_EQ(matchesFileMask(c.name, c.mask), c.match) << c.name << " " << c.mask;
}

// Native file dialogs match patterns by case; the bracketed form offers
// every letter case and leaves other characters alone.
TEST(FileMask, AnyCaseMaskBracketsEveryLetter) {
    const std::pair<const char*, const char*> cases[] = {
        {"*.Txt", "*.[Tt][Xx][Tt]"}, {"*.3dc", "*.3[Dd][Cc]"}, {"*.*", "*.*"},
        {"~*.FLT", "~*.[Ff][Ll][Tt]"}, {"*.开奖", "*.开奖"},   {"a?.3", "[Aa]?.3"},
    };
    for (const auto& [mask, expected] : cases) EXPECT_EQ(anyCaseMask(mask), expected) << mask;
}

TEST(FileMask, DeletesOnlyMatchingFilesEvenReadOnlyOnes) {
    test::TempDir dir;
    for (const char* name : {"~CurTZ.3d", "~FltTZ.3d", "keep.ini", "~ro.txt"}) test::writeBytes(dir / name, "x");
    std::filesystem::create_directory(dir / "~folder");
    std::filesystem::permissions(dir / "~ro.txt", std::filesystem::perms::owner_read);
    // Three files match and are counted; the "~folder" directory matches by name but is neither
    // deleted nor counted, while "~ro.txt", left with owner read permission only, is still
    // deleted.
    EXPECT_EQ(deleteFilesByMask(dir.path(), "~*.*"), 3);
    EXPECT_TRUE(std::filesystem::exists(dir / "keep.ini"));
    EXPECT_TRUE(std::filesystem::exists(dir / "~folder"));
    EXPECT_FALSE(std::filesystem::exists(dir / "~ro.txt"));
}

TEST(UrlEncode, KeepsLettersAndDigitsOnly) {
    // Only ASCII letters and digits stay, a space becomes "+", and every other byte, including
    // "-", "_", ".", "~" and "/", becomes "%" with two uppercase hex digits; urlEncodeGbk escapes
    // the GBK bytes of its text rather than the UTF-8 ones.
    EXPECT_EQ(urlEncode("Ab9 x-_.~/"), "Ab9+x%2D%5F%2E%7E%2F");
    EXPECT_EQ(urlEncodeGbk("投注"), "%CD%B6%D7%A2");
    EXPECT_EQ(urlEncode(""), "");
}

TEST(HelpPage, NumbersBelowAHundredOpenTheFirstPage) {
    // A number below 100 opens page 101, while 508 names its own page; both paths sit under the
    // given folder.
    EXPECT_EQ(helpPagePath("help", 5), std::filesystem::path("help/101.htm"));
    EXPECT_EQ(helpPagePath("help", 508), std::filesystem::path("help/508.htm"));
}

TEST(ProgramFolder, ResolvesInItsOrder) {
    test::TempDir writable;
    const std::filesystem::path readOnly = "/no/such/folder";  // not writable, even by root
    struct Case {
        const char* name;
        ProgramFolderSources sources;
        std::filesystem::path expected;
    };
    // Sources follow the initializer order: --home, the variable, the executable folder,
    // XDG_DATA_HOME and the home folder. Each case drops or spoils the earlier ones so the next
    // takes over. The last two get "codefilter" appended, with ".local/share" before it for home,
    // while the first three are used as given.
    const Case cases[] = {
        {"--home first", {"/opt/h", "/env", writable.path(), "/xdg", "/home/u"}, "/opt/h"},
        {"then the variable", {std::nullopt, "/env", writable.path(), "/xdg", "/home/u"}, "/env"},
        {"then a writable executable folder", {std::nullopt, std::nullopt, writable.path(), "/xdg", "/home/u"},
         writable.path()},
        {"then XDG_DATA_HOME", {std::nullopt, std::nullopt, readOnly, "/xdg", "/home/u"}, "/xdg/codefilter"},
        {"then ~/.local/share", {std::nullopt, std::nullopt, readOnly, std::nullopt, "/home/u"},
         "/home/u/.local/share/codefilter"},
    };
    for (const auto& c : cases) EXPECT_EQ(resolveProgramFolder(c.sources), c.expected) << c.name;
}

TEST(ProgramFolder, CreatesItselfAndTakesWindowsStyleNames) {
    test::TempDir dir;
    ProgramFolder folder(dir / "home");
    EXPECT_TRUE(std::filesystem::is_directory(dir / "home"));
    // Building the object creates the missing folder, and path() treats backslashes as separators,
    // so each part becomes one path component under the folder.
    EXPECT_EQ(folder.path("Soft\\Mod\\a.htm"), dir / "home" / "Soft" / "Mod" / "a.htm");
}

}  // namespace
}  // namespace cf::base
