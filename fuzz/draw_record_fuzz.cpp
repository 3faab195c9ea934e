// The draw record text file ("开奖记录.txt"): any file imports without harm,
// every draw the import counts is in the database, and what is exported
// imports again as the same draws (the export keeps the date of the start
// time only).

#include <algorithm>
#include <tuple>
#include <vector>

#include "data/draw_record_file.h"
#include "fuzz_support.h"

namespace {

using namespace cf;
using cf::fuzz::scratch;

constexpr int kGame = 1;

data::Tdm3D& database() {
    static data::Tdm3D db(scratch() / "sschmx.db", kGame);
    return db;
}

using Row = std::tuple<std::string, std::string, std::string>;

// The game's draws as issue, result and start date, in issue order.
std::vector<Row> storedDraws() {
    const auto draws = database().GameDraws(kGame);
    FUZZ_CHECK(draws.has_value());
    std::vector<Row> rows;
    for (const auto& d : *draws) {
        FUZZ_CHECK(data::canonicalStartTime(d.startTime) == d.startTime);
        rows.emplace_back(d.issue, d.result, d.startTime.substr(0, 10));
    }
    std::sort(rows.begin(), rows.end());
    return rows;
}

std::vector<Row> imported(const std::filesystem::path& file) {
    FUZZ_CHECK(database().DeleteGameDraws(kGame));
    const auto transfer = data::importDrawRecords(database(), kGame, file);
    FUZZ_CHECK(transfer.status.ok());
    auto rows = storedDraws();
    FUZZ_CHECK(static_cast<size_t>(transfer.count) == rows.size());
    return rows;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    for (size_t start = 0; start <= bytes.size();) {
        const size_t end = std::min(bytes.find('\n', start), bytes.size());
        if (const auto record = data::parseDrawRecordLine(bytes.substr(start, end - start))) {
            FUZZ_CHECK(!record->issue.empty() && !record->startTime.empty());
        }
        start = end + 1;
    }

    const auto rows = imported(cf::fuzz::inputFile("开奖记录.txt", data, size));
    const auto exportFile = scratch() / "export.txt";
    const auto exported = data::exportDrawRecords(database(), kGame, exportFile);
    FUZZ_CHECK(exported.status.ok());
    FUZZ_CHECK(static_cast<size_t>(exported.count) == rows.size());
    FUZZ_CHECK(imported(exportFile) == rows);
    return 0;
}
