/*
 * Checks how a print program is launched. printLaunch reads the program path and access word from
 * the configuration, builds a command line from the data file, game arguments and access word,
 * then splits it at blanks into arguments. runPrintProgram hands the launch to a ProgramStarter.
 * When the path is empty or starting fails, it shows that program's missing message through the
 * dialogs instead.
 */
#include "app/print_programs.h"

#include <gtest/gtest.h>

#include "support/fake_dialogs.h"
#include "support/temp_dir.h"

namespace cf::app {
namespace {

// Records every start request and answers with `starts`, so a test can make starting fail.
class RecordingStarter : public ProgramStarter {
public:
    bool starts = true;
    std::vector<std::pair<std::string, std::vector<std::string>>> started;
    bool start(const std::string& program, const std::vector<std::string>& arguments) override {
        started.emplace_back(program, arguments);
        return starts;
    }
};

struct PrintProgramsTest : ::testing::Test {
    test::TempDir dir;
    base::TExtIniFile config{dir / "sschmx.ini"};

    // Sets both program paths and the access word in one configuration update.
    void configure(std::string_view betForm, std::string_view terminal) {
        ASSERT_TRUE(config.update([&](base::TExtIniFile& ini) {
            setKey(ini, config::kBetFormPrinter, betForm);
            setKey(ini, config::kTerminalPrinter, terminal);
            setKey(ini, config::kPrintAccessWord, "xyz_uvw");
        }));
    }
};

TEST_F(PrintProgramsTest, TheCommandLineCarriesFileGameArgumentsAndAccessWord) {
    configure("/opt/kw/print", "/opt/jq/print");
    const std::filesystem::path file = "/home/a user/my data/~TempData.txt";
    struct Case {
        PrintProgram program;
        int lotteryId;
        std::string line;
    };
    // Blanks in the file path become '|', so splitting the command line at blanks keeps the path
    // whole. Lotteries 52 and 33 get game arguments that differ between the two programs. Any
    // other id, such as 1 or 7, gets none, which leaves two blanks before the access word.
    const Case cases[] = {
        {PrintProgram::BetForm, 52, "/opt/kw/print /home/a|user/my|data/~TempData.txt 3D 2 xyz_uvw"},
        {PrintProgram::BetForm, 33, "/opt/kw/print /home/a|user/my|data/~TempData.txt 排列3 1 xyz_uvw"},
        {PrintProgram::Terminal, 52, "/opt/jq/print /home/a|user/my|data/~TempData.txt 1 3D彩票 0 xyz_uvw"},
        {PrintProgram::Terminal, 33, "/opt/jq/print /home/a|user/my|data/~TempData.txt 0 排列3 0 xyz_uvw"},
        {PrintProgram::BetForm, 1, "/opt/kw/print /home/a|user/my|data/~TempData.txt  xyz_uvw"},
        {PrintProgram::Terminal, 7, "/opt/jq/print /home/a|user/my|data/~TempData.txt  xyz_uvw"},
    };
    for (const auto& c : cases) EXPECT_EQ(printLaunch(config, c.program, file, c.lotteryId).commandLine, c.line);
}

TEST_F(PrintProgramsTest, TheArgumentsAreTheCommandLineSplitAtBlanks) {
    configure("/opt/kw/print", "");
    const auto launch = printLaunch(config, PrintProgram::BetForm, "/a b/~TempData.txt", 1);
    EXPECT_EQ(launch.program, "/opt/kw/print");
    // The doubled blank left by an id without game arguments yields no empty argument.
    EXPECT_EQ(launch.arguments, (std::vector<std::string>{"/a|b/~TempData.txt", "xyz_uvw"}));
    EXPECT_EQ(printLaunch(config, PrintProgram::Terminal, "/t.txt", 52).arguments,
              (std::vector<std::string>{"/t.txt", "1", "3D彩票", "0", "xyz_uvw"}));
}

// With nothing configured, the program path is empty and the access word falls back to a built-in
// seven-character default.
TEST_F(PrintProgramsTest, TheAccessWordHasADefaultOfSevenCharacters) {
    const auto launch = printLaunch(config, PrintProgram::BetForm, "/t.txt", 1);
    EXPECT_EQ(launch.program, "");
    ASSERT_EQ(launch.arguments.size(), 2u);
    EXPECT_EQ(launch.arguments[1].size(), 7u);
    EXPECT_EQ(launch.arguments[1][3], '_');
}

TEST_F(PrintProgramsTest, AMissingOrFailingProgramShowsItsMessage) {
    configure("/opt/kw/print", "");
    RecordingStarter starter;
    test::FakeDialogs dialogs;
    // A configured program that starts returns true and shows no dialog.
    EXPECT_TRUE(runPrintProgram(printLaunch(config, PrintProgram::BetForm, "/t.txt", 52), PrintProgram::BetForm,
                                starter, dialogs));
    ASSERT_EQ(starter.started.size(), 1u);
    EXPECT_EQ(starter.started[0].first, "/opt/kw/print");
    EXPECT_TRUE(dialogs.shown.empty());

    // The terminal program has no path here, so the call fails without reaching the starter.
    EXPECT_FALSE(runPrintProgram(printLaunch(config, PrintProgram::Terminal, "/t.txt", 52), PrintProgram::Terminal,
                                 starter, dialogs));
    EXPECT_EQ(starter.started.size(), 1u);  // no path: nothing is started
    starter.starts = false;
    // Starting fails this time, so the bet-form message follows the terminal one, in call order.
    EXPECT_FALSE(runPrintProgram(printLaunch(config, PrintProgram::BetForm, "/t.txt", 52), PrintProgram::BetForm,
                                 starter, dialogs));
    EXPECT_EQ(dialogs.shown,
              (std::vector<test::FakeDialogs::Shown>{
                  {"information", std::string(printProgramMissing(PrintProgram::Terminal))},
                  {"information", std::string(printProgramMissing(PrintProgram::BetForm))}}));
    EXPECT_NE(printProgramMissing(PrintProgram::BetForm).find("投注单打印程序不存在"), std::string_view::npos);
}

}  // namespace
}  // namespace cf::app
