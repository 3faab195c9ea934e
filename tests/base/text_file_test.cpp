/*
 * Tests the text layer: UTF-8 text in memory is stored as GBK on disk with CR LF line ends, read
 * back unchanged, and split into lines at any line end. The raw bytes from readBytes are compared
 * with the expected GBK form, then read back through the code under test. The atomic-file tests
 * check that a save replaces the whole file, that a failed save keeps the old content and leaves
 * no extra file, and which leftover temporaries count as stale.
 */
#include "base/text_file.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "base/atomic_file.h"
#include "base/gbk.h"
#include "support/temp_dir.h"

namespace cf::base {
namespace {

using test::readBytes;
using test::TempDir;
using test::writeBytes;

TEST(Gbk, ConvertsBothWaysByteForByte) {
    // "投注" is CD B6 D7 A2 in GBK.
    EXPECT_EQ(utf8ToGbk("投注 ab"), "\xCD\xB6\xD7\xA2 ab");
    EXPECT_EQ(gbkToUtf8("\xCD\xB6\xD7\xA2 ab"), "投注 ab");
}

TEST(Gbk, KeepsCharactersGbkLacksAndNeverFailsOnBadBytes) {
    const std::string text = "号码😀";  // the emoji has no GBK form
    // The round trip must give the same text, so utf8ToGbk has to write the emoji in some form
    // that gbkToUtf8 reads back.
    EXPECT_EQ(gbkToUtf8(utf8ToGbk(text)), text);
    // The lone 0xFF byte becomes U+FFFD, whose UTF-8 form is EF BF BD, instead of making the call
    // fail.
    EXPECT_EQ(gbkToUtf8("a\xFF"), "a\xEF\xBF\xBD");
}

// Found by fuzzing: the euro sign was written as CP936's 0x80, which the
// reader did not know, and U+E0000 to U+E007F vanished on writing.
TEST(Gbk, RoundTripsWhatTheGbkConverterAloneLost) {
    struct Case {
        const char* name;
        std::string text;
        std::string gbk;
    };
    // The literals break after each \x escape because an escape runs on through any following hex
    // digits, such as 1, 6 and 9b.
    const Case cases[] = {
        {"euro sign in CP936 form", "价€1", "\xBC\xDB\x80" "1"},
        {"tag character in GB18030 form", "a\xF3\xA0\x80\x81" "b", "a\xD3" "6\x95" "9b"},
        {"private use without a GB18030 form", "x\xEE\x9E\x8Dy", "x?y"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(utf8ToGbk(c.text), c.gbk) << c.name;
        // The case written as "?" cannot come back as its original character, so only cases whose
        // expected bytes hold no "?" are read back.
        if (c.gbk.find('?') == std::string::npos) EXPECT_EQ(gbkToUtf8(c.gbk), c.text) << c.name;
    }
    EXPECT_EQ(gbkToUtf8("\xA2\xE3"), "€");  // GB18030's own form reads too
}

TEST(TextFile, WritesGbkLinesWithCrLfAndReadsThemBack) {
    TempDir dir;
    ASSERT_TRUE(writeTextLines(dir / "a.txt", {"[过滤]", "", "k=v"}));
    EXPECT_EQ(readBytes(dir / "a.txt"), "[\xB9\xFD\xC2\xCB]\r\n\r\nk=v\r\n");
    EXPECT_EQ(*readTextLines(dir / "a.txt"), (std::vector<std::string>{"[过滤]", "", "k=v"}));
}

TEST(TextFile, WholeTextGetsCrLfLineEnds) {
    TempDir dir;
    ASSERT_TRUE(writeTextFile(dir / "a.txt", "a\nb\r\nc\rd"));
    // A lone LF and a lone CR each become CR LF, an existing CR LF stays one pair, and no line end
    // is added after the last line.
    EXPECT_EQ(readBytes(dir / "a.txt"), "a\r\nb\r\nc\r\nd");
    EXPECT_EQ(*readTextFile(dir / "a.txt"), "a\r\nb\r\nc\r\nd");
    EXPECT_FALSE(readTextFile(dir / "missing.txt"));
}

TEST(TextFile, SplitsLinesAsTheFilesUseThem) {
    struct Case {
        std::string text;
        std::vector<std::string> lines;
    };
    // Any of CR LF, LF or CR ends a line. A final line end adds no empty line, a leading one gives
    // an empty first line, and empty text gives no lines.
    const Case cases[] = {
        {"", {}},
        {"a", {"a"}},
        {"a\r\n", {"a"}},
        {"a\r\n\r\n", {"a", ""}},
        {"a\nb\rc\r\nd", {"a", "b", "c", "d"}},
        {"\r\nx", {"", "x"}},
    };
    for (const auto& c : cases) EXPECT_EQ(splitLines(c.text), c.lines) << c.text;
    EXPECT_EQ(joinLines({"a", "b"}, ";"), "a;b");
}

TEST(AtomicFile, ReplacesTheWholeFile) {
    TempDir dir;
    writeBytes(dir / "f", "old content that is longer");
    ASSERT_TRUE(writeFileAtomically(dir / "f", "new"));
    // The old content is longer than the new, so a write that kept the old tail would show here.
    EXPECT_EQ(readBytes(dir / "f"), "new");
}

TEST(AtomicFile, FailedSaveLeavesTheOldFileAndNoTemporaryFile) {
    TempDir dir;
    const auto target = dir / "f";
    writeBytes(target, "old");
    // A child process limited to small files cannot write the new content.
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        // The size limit set by setrlimit binds the whole process, which is why the save runs in a
        // forked child. Ignoring SIGXFSZ makes the 10000-byte write over the 100-byte limit fail
        // with an error instead of killing the child.
        signal(SIGXFSZ, SIG_IGN);
        rlimit limit{100, 100};
        setrlimit(RLIMIT_FSIZE, &limit);
        Status s = writeFileAtomically(target, std::string(10000, 'x'));
        _exit(!s.ok() && !s.message().empty() ? 0 : 1);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the failed save was not reported";
    EXPECT_EQ(readBytes(target), "old");
    // The one entry left is the target itself, so no temporary file stayed beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
}

TEST(AtomicFile, ReportsAFolderThatDoesNotExist) {
    TempDir dir;
    Status s = writeFileAtomically(dir / "no" / "f", "x");
    EXPECT_FALSE(s.ok());
    EXPECT_NE(s.message().find("no/f"), std::string::npos);
}

// A save killed before its rename leaves "<file>.~tmpXXXXXX" behind; the
// next start removes those, and only those, once they are old enough.
TEST(AtomicFile, StaleTemporariesAreRemovedAndNothingElse) {
    TempDir dir;
    const auto old = std::filesystem::file_time_type::clock::now() - std::chrono::hours(1);
    for (const char* name : {"plan.3dp.~tmpAb12Cd", "sschmx.ini.~tmp000000", "notes.~tmp", "a.~tmpTooLong1", "plan.3dp",
                             "fresh.ini.~tmpZZZZZZ"}) {
        writeBytes(dir / name, "x");
        if (std::string_view(name) != "fresh.ini.~tmpZZZZZZ") std::filesystem::last_write_time(dir / name, old);
    }
    // Only "plan.3dp.~tmpAb12Cd" and "sschmx.ini.~tmp000000" go: each has six characters after
    // ".~tmp" and the old time. "notes.~tmp" has none, "a.~tmpTooLong1" has eight, and the fresh
    // one is too new.
    EXPECT_EQ(removeStaleTemporaries(dir.path()), 2);
    std::vector<std::string> left;
    for (const auto& e : std::filesystem::directory_iterator(dir.path())) left.push_back(e.path().filename().string());
    // Directory iteration has no set order, so the names are sorted before comparing.
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{"a.~tmpTooLong1", "fresh.ini.~tmpZZZZZZ", "notes.~tmp", "plan.3dp"}));
}

}  // namespace
}  // namespace cf::base
