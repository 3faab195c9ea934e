// codefilter-cli print: the bet result of standard input as the print
// dialog's text output writes "TempData.txt", or as its Excel sheet.
//
// The header's game name, issue and draw date come from --game, --issue and
// --draw-date (the draw date defaults to today); the bet date and the
// sheet's time are now. The listing is printed with this output's line ends
// (the file itself is GBK with CR LF).

#include <CLI/CLI.hpp>

#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "app/print_listing.h"
#include "app/print_settings.h"
#include "app/print_xlsx.h"
#include "base/date_time.h"
#include "cli/commands.h"
#include "cli/program_data.h"

namespace cf::cli {

namespace {

struct PrintOptions {
    std::optional<int> columns;
    std::optional<int> spacing;
    bool settings = false;
    std::string game = "时时彩";
    std::string issue;
    std::optional<std::string> drawDate;
    std::optional<std::string> xlsx;
};

// The column count and blank-line interval: the options, else the print
// dialog's saved choices with --settings, else the dialog's defaults.
app::PrintSettings chosenLayout(const PrintOptions& o, const CLI::App& command) {
    app::PrintSettings layout;
    if (o.settings) {
        ProgramData data(command);
        layout = app::readPrintSettings(data.config());
    }
    return layout;
}

app::PrintHeader headerOf(const PrintOptions& o, const base::DateTime& now) {
    std::string drawDate = base::formatDate(now);
    if (o.drawDate) {
        const auto date = base::parseDate(*o.drawDate);
        if (!date) throw CliError("--draw-date: expected yyyy-mm-dd, not \"" + *o.drawDate + "\"");
        drawDate = base::formatDate(*date);
    }
    return {o.game, o.issue, drawDate, base::formatDate(now)};
}

void runPrint(const PrintOptions& o, const CLI::App& command, CliIo& io) {
    const auto bets = readCodes({}, io.in);
    const base::DateTime now = base::localNow();
    const app::PrintHeader header = headerOf(o, now);
    if (o.xlsx) {
        if (auto written = app::writePrintXlsx(*o.xlsx, header, bets, base::formatDateTime(now)); !written) {
            throw CliError(written.message(), 1);
        }
        return;
    }
    const app::PrintSettings layout = chosenLayout(o, command);
    const int columns = o.columns.value_or(layout.columns());
    const int spacing = o.spacing.value_or(layout.spacing());
    for (const auto& line : app::printListingLines(header, bets, columns, spacing)) io.out << line << '\n';
}

}  // namespace

void registerPrintCommands(CLI::App& app, CliIo& io) {
    auto* cmd = app.add_subcommand(
        "print", "打印: the bets on standard input as the text listing (TempData.txt) or, with --xlsx, the Excel sheet");
    auto o = std::make_shared<PrintOptions>();
    cmd->add_option("--columns", o->columns, "Bets to a line (投注结果列数; default 8)")->check(CLI::Range(1, 9));
    cmd->add_option("--spacing", o->spacing, "An empty line after every N lines (空行间隔; default 5)")
        ->check(CLI::Range(1, 100000));
    cmd->add_flag("--settings", o->settings,
                  "Columns and spacing as the print dialog last kept them (section frmPrintSet of the configuration)");
    cmd->add_option("--game", o->game, "Game name of the header (default 时时彩)");
    cmd->add_option("--issue", o->issue, "Issue of the header (投注期号)");
    cmd->add_option("--draw-date", o->drawDate, "Draw date of the header, yyyy-mm-dd (开奖日期; default today)");
    cmd->add_option("--xlsx", o->xlsx, "Write the Excel sheet to FILE instead of printing the listing");
    cmd->callback([o, cmd, &io] { runPrint(*o, *cmd, io); });
}

}  // namespace cf::cli
