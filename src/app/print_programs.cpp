/*
 * Builds and runs the command line of the two external printing programs. printLaunch reads the
 * program's configured path and the access word, turns the blanks of the bets file's path into "|"
 * so the path stays one argument, and appends the game's arguments. runPrintProgram then starts
 * the program through a ProgramStarter and shows printProgramMissing's message when the path is
 * empty or the start fails.
 */
#include "app/print_programs.h"

#include <algorithm>

#include "base/text_split.h"

namespace cf::app {

namespace {

// The words of a text between blanks, without empty ones.
std::vector<std::string> blankSeparated(std::string_view text) {
    // splitAt leaves an empty word between two adjacent blanks. For a game without arguments the
    // rest reads "file  word", and the erase below drops the empty middle word.
    auto words = base::splitAt(text, ' ');
    std::erase(words, std::string());
    return words;
}

}  // namespace

std::string printGameArguments(PrintProgram program, int lotteryId) {
    const bool betForm = program == PrintProgram::BetForm;
    if (lotteryId == kLottery3D) return betForm ? "3D 2" : "1 3D彩票 0";
    if (lotteryId == kLotteryPl3) return betForm ? "排列3 1" : "0 排列3 0";
    return {};
}

std::string_view printProgramMissing(PrintProgram program) {
    if (program == PrintProgram::BetForm) {
        return "对不起，投注单打印程序不存在！\r\n请确认《衡码星投注单打印系统》是否正确安装。";
    }
    return "对不起，彩票机打印程序不存在！\r\n请检查《衡码星投注站专用高速打票系统》是否正确安装，"
           "并确认打印系统与彩票终端机已正确连接。";
}

PrintLaunch printLaunch(const base::TExtIniFile& config, PrintProgram program, const std::filesystem::path& betsFile,
                        int lotteryId) {
    const auto& pathKey = program == PrintProgram::BetForm ? config::kBetFormPrinter : config::kTerminalPrinter;
    std::string file = betsFile.string();
    std::replace(file.begin(), file.end(), ' ', '|');
    const std::string rest =
        file + " " + printGameArguments(program, lotteryId) + " " + readKey(config, config::kPrintAccessWord);
    PrintLaunch launch;
    launch.program = readKey(config, pathKey);
    launch.commandLine = launch.program + " " + rest;
    launch.arguments = blankSeparated(rest);
    return launch;
}

bool runPrintProgram(const PrintLaunch& launch, PrintProgram program, ProgramStarter& starter, Dialogs& dialogs) {
    if (!launch.program.empty() && starter.start(launch.program, launch.arguments)) return true;
    dialogs.information(printProgramMissing(program));
    return false;
}

}  // namespace cf::app
