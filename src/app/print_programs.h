#pragma once
// The two external printing programs: one prints the bets on the lottery's
// betting forms ("打印到投注单"), the other sends them to a lottery terminal
// ("输出到彩票机"). Both take one command line: the bets file with its blanks
// made "|", the game's arguments and an access word. Their paths and the
// access word are configuration keys of section "Print".

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "app/config_keys.h"
#include "app/dialogs.h"
#include "base/ext_ini_file.h"

namespace cf::app {

enum class PrintProgram { BetForm, Terminal };

namespace config {
inline constexpr std::string_view kPrintSection = "Print";
inline constexpr TextKey kBetFormPrinter{kPrintSection, "KwPrinter", ""};
inline constexpr TextKey kTerminalPrinter{kPrintSection, "JqPrinter", ""};
// Both programs refuse a command line without it.
inline constexpr TextKey kPrintAccessWord{kPrintSection, "AccessWord", "cfp_bet"};
}  // namespace config

// The game identifiers with arguments of their own.
inline constexpr int kLottery3D = 52;
inline constexpr int kLotteryPl3 = 33;

// "3D 2", "排列3 1", "1 3D彩票 0", "0 排列3 0"; empty for other games.
std::string printGameArguments(PrintProgram program, int lotteryId);

// The message when the program is not configured or does not start.
std::string_view printProgramMissing(PrintProgram program);

struct PrintLaunch {
    std::string program;                 // the configured path; empty when none
    std::string commandLine;             // program + " " + file + " " + game arguments + " " + access word
    std::vector<std::string> arguments;  // the command line after the program, split at blanks
};

// The launch of `program` for the bets file `betsFile` ("~TempData.txt").
PrintLaunch printLaunch(const base::TExtIniFile& config, PrintProgram program, const std::filesystem::path& betsFile,
                        int lotteryId);

// Starts a program with its arguments, no shell between; false when it cannot be started.
class ProgramStarter {
public:
    virtual ~ProgramStarter() = default;
    virtual bool start(const std::string& program, const std::vector<std::string>& arguments) = 0;
};

// Starts the program; a missing path or a failed start shows its message.
// True when it started.
bool runPrintProgram(const PrintLaunch& launch, PrintProgram program, ProgramStarter& starter, Dialogs& dialogs);

}  // namespace cf::app
