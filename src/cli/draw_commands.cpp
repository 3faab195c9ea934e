// codefilter-cli draws and update: the draw history of the program folder
// (--home): import, export, list, add, delete, clear, and the online update.

#include <CLI/CLI.hpp>
#include <algorithm>
#include <memory>
#include <optional>
#include <ostream>

#include "app/call_queue.h"
#include "app/draw_maintenance.h"
#include "app/draw_update.h"
#include "app/online_config.h"
#include "cli/cli_dialogs.h"
#include "cli/commands.h"
#include "cli/program_data.h"
#include "data/draw_record_file.h"

namespace cf::cli {

namespace {

// Turns a date that cannot be read into a bad-input error that names the option.
base::DateTime dateOption(const std::string& text, const char* option) {
    const auto date = base::parseDate(text);
    if (!date) throw CliError(std::string(option) + " expects a date yyyy-mm-dd: \"" + text + "\"");
    return *date;
}

void addFileCommands(CLI::App* draws, CliIo& io) {
    // import and export share one FILE string. Only one subcommand of draws runs in each
    // invocation, so they never both use it.
    auto file = std::make_shared<std::string>();
    auto* import = draws->add_subcommand("import", "Add the draws of a draw record file (existing issues are skipped)");
    import->add_option("FILE", *file, "draw record text file")->required()->check(CLI::ExistingFile);
    import->callback([import, file, &io] {
        // ProgramData is built inside the callback, so the program folder is opened only when this
        // subcommand actually runs.
        ProgramData program(*import);
        const auto imported = data::importDrawRecords(program.db(), program.db().LotteryId(), *file);
        // A failed import or export ends with status 1 and the library's message.
        if (!imported.status) throw CliError(imported.status.message(), 1);
        io.out << app::drawsImportedMessage(imported) << '\n';
    });
    auto* exported = draws->add_subcommand("export", "Write the draws to a draw record file (replaced when it exists)");
    exported->add_option("FILE", *file, "draw record text file")->required();
    exported->callback([exported, file, &io] {
        ProgramData program(*exported);
        const auto written = data::exportDrawRecords(program.db(), program.db().LotteryId(), *file);
        if (!written.status) throw CliError(written.status.message(), 1);
        io.out << app::drawsExportedMessage(written.count) << '\n';
    });
}

void addListCommand(CLI::App* draws, CliIo& io) {
    // -1 marks "--limit not given", which shows every draw.
    auto limit = std::make_shared<int>(-1);
    auto* list = draws->add_subcommand("list", "Print the draws newest first: issue  result  start time");
    list->add_option("--limit", *limit, "at most this many draws")->check(CLI::NonNegativeNumber);
    list->callback([list, limit, &io] {
        ProgramData program(*list);
        const auto draws = program.history().Draws();
        const std::size_t shown = *limit < 0 ? draws.size() : std::min(draws.size(), std::size_t(*limit));
        // The draws are walked from the end, newest first. With 10 draws and --limit 3, the last
        // three are printed.
        for (auto draw = draws.rbegin(); draw != draws.rbegin() + static_cast<std::ptrdiff_t>(shown); ++draw)
            io.out << draw->issue << "  " << draw->result << "  " << draw->startTime << '\n';
    });
}

void addEditCommands(CLI::App* draws) {
    // add, delete and clear share these fields. Only the fields of the subcommand that runs are
    // ever set.
    struct Args {
        std::string issue, result, time;
        bool yes = false;
    };
    auto args = std::make_shared<Args>();
    auto* add = draws->add_subcommand("add", "Add one draw");
    add->add_option("ISSUE", args->issue, "issue, stored form (e.g. 250120012)")->required();
    add->add_option("RESULT", args->result, "the drawn code")->required();
    add->add_option("--time", args->time, "start time 'yyyy-mm-dd hh:nn:ss'")->required();
    add->callback([add, args] {
        // The time and the draw are checked before the database is opened, so bad input never
        // touches it.
        const auto time = base::parseDateTime(args->time);
        if (!time) throw CliError("--time expects 'yyyy-mm-dd hh:nn:ss': \"" + args->time + "\"");
        if (const auto fault = data::checkDraw(args->issue, *time, args->result); fault != data::DrawFault::None)
            throw CliError(app::drawFaultMessage(fault, args->issue, *time));
        ProgramData program(*add);
        // The time is stored as the text the user gave. The parsed value is used only for the
        // check.
        if (!program.db().InsertDraw(program.db().LotteryId(), args->issue, args->time, args->result))
            throw CliError(std::string(app::kDrawAddFailed), 1);
    });
    auto* remove = draws->add_subcommand("delete", "Delete the draw of an issue");
    remove->add_option("ISSUE", args->issue, "issue, stored form")->required();
    remove->callback([remove, args] {
        ProgramData program(*remove);
        if (!program.db().DeleteDraw(program.db().LotteryId(), args->issue))
            throw CliError(program.db().LastError(), 1);
        // DeleteDraw succeeds even when it matches nothing, so Changes() == 0 is what shows a
        // missing issue.
        if (program.db().Changes() == 0) throw CliError("no draw has the issue \"" + args->issue + "\"", 1);
    });
    auto* clear = draws->add_subcommand("clear", "Delete every draw of the game");
    clear->add_flag("--yes", args->yes, "answer Yes to the question");
    clear->callback([clear, args] {
        ProgramData program(*clear);
        const std::string question = app::clearDrawsQuestion(program.db().GameName(program.db().LotteryId()));
        // Without --yes, the question is printed as an error with status 1 and nothing is deleted.
        if (!args->yes) throw CliError(question + "\r\n(--yes deletes them)", 1);
        if (!program.db().DeleteGameDraws(program.db().LotteryId())) throw CliError(program.db().LastError(), 1);
    });
}

void addUpdateCommand(CLI::App& app, CliIo& io) {
    struct Args {
        std::string from, to, server;
        int keep = 0;
    };
    auto args = std::make_shared<Args>();
    auto* update = app.add_subcommand("update", "Fetch the draws of a date range from the draw-data server");
    update->add_option("--from", args->from, "first day, yyyy-mm-dd")->required();
    update->add_option("--to", args->to, "last day, yyyy-mm-dd")->required();
    update->add_option("--server", args->server, "server base address (default: [SYSTEM] ServerBase)");
    auto* keep = update
                     ->add_option("--keep", args->keep,
                                  "keep only the N newest draws afterwards (default: the "
                                  "KeepData and TopData settings)")
                     ->check(CLI::PositiveNumber);
    update->callback([update, keep, args, &io] {
        // Both dates are parsed before the folder is opened. The keep option is filled in further
        // down.
        app::DrawUpdateRequest request{
            {dateOption(args->from, "--from"), dateOption(args->to, "--to")}, args->server, {}};
        ProgramData program(*update);
        // An empty --server falls back to the [SYSTEM] ServerBase setting of the configuration.
        if (request.serverBase.empty()) request.serverBase = app::serverBase(program.config());
        // The window's message names its settings dialog; here the option and the key are the way.
        if (request.serverBase.empty())
            throw CliError("no draw-data server: give --server or set [SYSTEM] ServerBase in sschmx.ini", 1);
        // count() tells an explicit --keep apart from its default of 0; without it, the configured
        // keep settings are used.
        request.keep = keep->count() ? app::KeepOption{true, args->keep} : app::readKeepOption(program.config());
        // The answer is left at false, so every question the update asks is answered No.
        CliDialogs dialogs(io);
        app::NoProgress total, day;
        // Progress is discarded; only the update's text lines reach standard output.
        const app::DrawUpdateView view{total, day, [&io](const std::string& line) { io.out << line << '\n'; }};
        data::TKjInfo history(program.db());  // loaded, after trimming, by the update
        // The same workflow as the window: the fetches on a worker, the rest
        // run here from the queue.
        app::CallQueue queue;
        app::DrawUpdate drawUpdate(program.db(), history, online::HttpClient(app::proxySettings(program.config())),
                                   dialogs, queue);
        std::optional<app::DrawUpdateOutcome> outcome;
        // The completion callback stores the outcome. A start that returns false means no update
        // took place.
        if (!drawUpdate.start(request, view, [&outcome](const app::DrawUpdateOutcome& o) { outcome = o; }))
            throw CliError("the draws were not updated", 1);
        // Runs the queued calls on this thread until the completion callback has run, which is why
        // `outcome` can be dereferenced afterwards.
        queue.runUntil([&outcome] { return outcome.has_value(); });
        if (!outcome->reload) throw CliError("the draws were not updated", 1);
        // Partial failures still end with status 1, even when some draws were stored.
        if (outcome->failures > 0) throw CliError(std::to_string(outcome->failures) + " days or draws failed", 1);
    });
}

}  // namespace

void registerDrawCommands(CLI::App& app, CliIo& io) {
    auto* draws = app.add_subcommand("draws", "The draw history of the program folder (--home)");
    draws->require_subcommand(1);
    addFileCommands(draws, io);
    addListCommand(draws, io);
    addEditCommands(draws);
    // update is registered on the main app, next to draws, not as one of its subcommands.
    addUpdateCommand(app, io);
}

}  // namespace cf::cli
