// codefilter-cli hits: the hit query of bets against a drawn code.

#include <CLI/CLI.hpp>

#include <filesystem>
#include <istream>
#include <memory>
#include <optional>
#include <ostream>
#include <random>

#include "analysis/shot_query.h"
#include "cli/commands.h"
#include "data/schema.h"

namespace cf::cli {

namespace {

// The hits go through the same table as in the program, in a database of
// their own so that the command needs no program folder and leaves none.
class ScratchDatabase {
public:
    // db_ is optional so that the database can be opened in the body, where a failure can still
    // remove the new folder; the destructor does not run when a constructor throws.
    ScratchDatabase() : folder_(freshFolder()) {
        try {
            db_.emplace(folder_ / "hits.db", data::kDefaultLotteryId);
        } catch (const data::DatabaseError& e) {
            std::error_code ignored;
            std::filesystem::remove_all(folder_, ignored);
            throw CliError(e.what(), 1);
        }
    }
    ~ScratchDatabase() {
        // The database is closed before its folder is removed, so its file is no longer open when
        // it is deleted.
        db_.reset();
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    // Copying is deleted because two copies would each remove the same folder.
    ScratchDatabase(const ScratchDatabase&) = delete;
    ScratchDatabase& operator=(const ScratchDatabase&) = delete;

    data::Tdm3D& db() { return *db_; }

private:
    static std::filesystem::path freshFolder() {
        std::error_code error;
        const auto temp = std::filesystem::temp_directory_path(error);
        if (error) throw CliError("no temporary folder: " + error.message(), 1);
        std::random_device random;
        // Up to 100 random names are tried; create_directory returns false for a name that already
        // exists, so a collision just moves on to another name.
        for (int attempt = 0; attempt < 100; ++attempt) {
            auto folder = temp / ("codefilter-hits-" + std::to_string(random()));
            if (std::filesystem::create_directory(folder, error)) return folder;
        }
        throw CliError("cannot create a folder in " + temp.string(), 1);
    }

    std::filesystem::path folder_;
    std::optional<data::Tdm3D> db_;
};

// The lines of a bet file: up to the first empty one, a trailing CR dropped.
std::vector<std::string> readBets(std::istream& in) {
    std::vector<std::string> bets;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // Reading stops at the first empty line, and the rest of standard input is left unread.
        if (line.empty()) break;
        bets.push_back(line);
    }
    return bets;
}

void runHits(const std::string& drawnArgument, CliIo& io) {
    // The drawn code is read first, from the argument, and the bets are read from standard input
    // afterwards.
    const std::string drawn = readCodes({drawnArgument}, io.in).front();
    const auto bets = readBets(io.in);
    ScratchDatabase scratch;
    base::NoProgress progress;
    // The check runs even with no bets, because its message is what is reported for that case on
    // the next line.
    const std::string message = analysis::runShotCheck(scratch.db(), analysis::shotTemplates(), drawn, bets, progress);
    if (bets.empty()) throw CliError(message, 1);
    // The results are read back from the scratch table in ChipId order; a failed query reports the
    // database's last error with status 1.
    const auto rows = scratch.db().ShotResults(data::ShotResultOrder::ChipId);
    if (!rows) throw CliError(scratch.db().LastError(), 1);
    for (const auto& row : *rows)
        io.out << row.chipId << '\t' << row.chipStr << '\t' << row.winName << '\t' << row.winBonus << '\n';
    // The summary follows the rows, through withLineEnds.
    io.out << withLineEnds(message);
}

}  // namespace

void registerHitsCommands(CLI::App& app, CliIo& io) {
    auto* cmd = app.add_subcommand(
        "hits",
        "Hit query: check the bets of standard input (one per line, up to the first empty line) against the "
        "drawn code; prints ChipID, bet, prize and yuan of every winning bet, then the summary");
    auto drawn = std::make_shared<std::string>();
    cmd->add_option("DRAWN", *drawn, "The drawn code, three digits")->required();
    cmd->callback([drawn, &io] { runHits(*drawn, io); });
}

}  // namespace cf::cli
