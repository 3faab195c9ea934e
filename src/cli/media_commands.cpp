// codefilter-cli media import: what a media filter dialog's import takes
// from files, so that the import rules can be scripted and checked.

#include <CLI/CLI.hpp>

#include <memory>
#include <ostream>

#include "app/filter_dialogs/media_import.h"
#include "cli/commands.h"

namespace cf::cli {

namespace {

struct ImportOptions {
    std::string kind;
    std::vector<std::string> files;
    bool remove = false;
    std::string boxes = "0-2:0-3";
};

// "MIN-MAX:EMIN-EMAX", each a box entry "0" to "3".
app::SupMediaRanges rangesOf(const std::string& boxes) {
    // The text must be exactly seven characters with '-', ':' and '-' in fixed places; "0-2:0-3"
    // gives {"0","2","0","3"}, while "0-2:0-4" or "00-2:0-3" is refused.
    const bool valid = boxes.size() == 7 && boxes[1] == '-' && boxes[3] == ':' && boxes[5] == '-';
    // Each box is one character checked on its own; the order of min and max is not compared here.
    const auto box = [&](std::size_t at) {
        if (!valid || boxes[at] < '0' || boxes[at] > '3')
            throw CliError("--boxes expects MIN-MAX:EMIN-EMAX with each value 0 to 3, e.g. 0-2:0-3: \"" + boxes + "\"");
        return std::string(1, boxes[at]);
    };
    return {box(0), box(2), box(4), box(6)};
}

// Messages may hold CR LF, as the message boxes show them.
std::string oneLineEnd(std::string text) {
    // Only the CR of each CR LF pair is erased; after the erase `at` points at the '\n', so the
    // search goes on from there, and lone CRs stay.
    for (auto at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at)) text.erase(at, 1);
    return text;
}

void runImport(const ImportOptions& o, CliIo& io) {
    // The kind is checked before any file is opened, so an unknown kind prints nothing.
    if (!app::hasMediaImport(o.kind))
        throw CliError("unknown media filter \"" + o.kind + "\": 超级媒体, 平均命中, 超级分布, 超级对比, 交集滤除 or 交集保留");
    const app::MediaImportOptions options{o.remove, rangesOf(o.boxes)};
    bool refused = false;
    for (const auto& file : o.files) {
        const auto imported = app::importMediaFile(o.kind, file, options);
        for (const auto& line : imported.lines) io.out << line << '\n';
        // A file without a message just contributes its lines.
        if (imported.message.empty()) continue;
        const std::string message = file + ": " + oneLineEnd(imported.message);
        // A stopping message ends the command at once with status 1; lines already printed stay on
        // standard output.
        if (imported.stop) throw CliError(message, 1);
        io.err << message << '\n';
        refused = true;
    }
    // After every file was read, any reported file still makes the exit status 1.
    if (refused) throw CliError("not every file was imported", 1);
}

}  // namespace

void registerMediaCommands(CLI::App& app, CliIo& io) {
    auto* media = app.add_subcommand("media", "The media files of the media filters");
    // With exactly one subcommand required, "media" alone is a usage error.
    media->require_subcommand(1);
    auto* cmd = media->add_subcommand(
        "import",
        "Print the lines a media filter dialog's import takes from the files, one per line, file after file "
        "(超级媒体, 超级分布, 超级对比, 交集滤除 and 交集保留 append them; 平均命中 replaces its list). "
        "A missing file ends the import; a file that cannot be read is reported and the next one read");
    auto o = std::make_shared<ImportOptions>();
    cmd->add_option("KIND", o->kind, "超级媒体, 平均命中, 超级分布, 超级对比, 交集滤除 or 交集保留")->required();
    cmd->add_option("FILE", o->files, "Files to import, in order")->required();
    cmd->add_flag("--del", o->remove, "超级媒体: bets become \"D|\" (滤除) condition lines instead of \"K|\" (保留)");
    cmd->add_option("--boxes", o->boxes, "超级媒体: the match and error ranges of bet lines, MIN-MAX:EMIN-EMAX")
        ->capture_default_str();
    cmd->callback([o, &io] { runImport(*o, io); });
}

}  // namespace cf::cli
