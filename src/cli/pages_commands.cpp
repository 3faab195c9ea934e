// codefilter-cli pages: the statistics pages over a range of the draw history,
// one page on standard output or all of them written into a folder.

#include <CLI/CLI.hpp>

#include <algorithm>
#include <charconv>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "app/config_keys.h"
#include "app/stat_page_files.h"
#include "cli/commands.h"
#include "cli/program_data.h"

namespace cf::cli {

namespace {

// Each field keeps the option's raw text, and an empty string means the option was not given;
// runPages uses this to insist on exactly one of KIND and --out, and openPages uses it to keep the
// default range ends.
struct PagesOptions {
    std::string kind;
    std::string out;
    std::string from;
    std::string to;
};

// Collects the kind of every registered statistics page, sorts them and joins them with ", " for
// the help text and the unknown-kind error; kinds 3, 1, 2 become "1, 2, 3".
std::string knownKinds() {
    std::vector<int> kinds;
    for (const auto& item : analysis::statPageItems()) kinds.push_back(item.kind);
    std::sort(kinds.begin(), kinds.end());
    std::string text;
    for (int kind : kinds) text += (text.empty() ? "" : ", ") + std::to_string(kind);
    return text;
}

// Accepts only a whole decimal number that names a registered page. "12x" fails because from_chars
// stops before the end, and a number with no page fails findStatPage; both throw CliError listing
// the known kinds.
int parseKind(const std::string& text) {
    int kind = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), kind);
    if (error != std::errc() || end != text.data() + text.size() || analysis::findStatPage(kind) == nullptr)
        throw CliError("unknown page kind \"" + text + "\"; the kinds are " + knownKinds());
    return kind;
}

// The window's default range, with the options in place of its ends.
std::unique_ptr<app::StatPageFiles> openPages(ProgramData& program, const PagesOptions& o) {
    // The draws are needed both for the default range and by StatPageFiles itself, so they are
    // loaded first and then moved into the page set.
    auto draws = app::loadLotInfo(program.db());
    if (!draws) throw CliError("cannot read the draws: " + program.db().LastError(), 1);
    // The default range is taken from the configured statistics issue count over the loaded draws.
    const auto range = app::defaultStatRange(*draws, app::readKey(program.config(), app::config::kStatIssueCount));
    auto pages = std::make_unique<app::StatPageFiles>(program.folder(), std::move(*draws),
                                                      program.db().GameName(program.db().LotteryId()));
    // --from and --to each replace only the end they name, and the other end keeps the default.
    pages->setLower(o.from.empty() ? range.lower : o.from);
    pages->setUpper(o.to.empty() ? range.upper : o.to);
    return pages;
}

void runPages(const CLI::App& cmd, const PagesOptions& o, CliIo& io) {
    // Both empty and both set are rejected alike, so exactly one of KIND and --out selects the
    // mode.
    if (o.kind.empty() == o.out.empty()) throw CliError("give either a page KIND or --out DIR");
    // Kind 0 stands for folder mode. The kind is parsed before ProgramData opens the folder, so a
    // bad kind fails without reading the draws.
    const int kind = o.kind.empty() ? 0 : parseKind(o.kind);
    ProgramData program(cmd);
    auto pages = openPages(program, o);
    if (kind != 0) {
        // Single-page mode prints an empty string when pageText yields no text.
        io.out << pages->pageText(kind).value_or("");
        return;
    }
    // A folder failure ends the command at once. A page that fails is reported on standard error
    // and the loop goes on, so every page that could be written is still listed before the final
    // error.
    const auto generated = pages->GeneratePages(o.out);
    if (!generated.folderStatus) throw CliError(generated.folderStatus.message(), 1);
    bool failed = false;
    for (const auto& page : generated.pages) {
        if (page.status) {
            io.out << page.file.string() << '\n';
        } else {
            io.err << page.status.message() << '\n';
            failed = true;
        }
    }
    // A pictures failure is only reported and does not change the exit status by itself.
    if (!generated.pictures) io.err << generated.pictures.message() << '\n';
    if (failed) throw CliError("some pages could not be written", 1);
}

}  // namespace

void registerPagesCommands(CLI::App& app, CliIo& io) {
    auto* cmd = app.add_subcommand(
        "pages", "Statistics pages of the draw history of --home: page KIND as HTML (UTF-8) on standard output, "
                 "or with --out DIR every page written there as HMX<kind>.htm (GBK)");
    auto o = std::make_shared<PagesOptions>();
    cmd->add_option("KIND", o->kind, "Page kind: " + knownKinds());
    cmd->add_option("--out", o->out, "Write every page into this folder (made when missing)");
    cmd->add_option("--from", o->from, "First issue of the range (default: edtIssue issues before the newest)");
    cmd->add_option("--to", o->to, "Last issue of the range (default: the newest)");
    cmd->callback([cmd, o, &io] { runPages(*cmd, *o, io); });
}

}  // namespace cf::cli
