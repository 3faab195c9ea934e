/*
 * Reads and writes the draw record text file. Export turns a game's draws into lines with
 * drawRecordLines and writes them. Import parses each line with parseDrawRecordLine, screens it
 * with canonicalStartTime and checkDraw, and inserts the accepted records through InsertDraw, all
 * inside one InTransaction, counting the records it refuses.
 */
#include "data/draw_record_file.h"

#include "base/text_file.h"
#include "base/trim.h"
#include "data/draw_check.h"

namespace cf::data {

namespace {

constexpr std::string_view kSeparator = "  ";

bool isBlank(std::string_view field) { return base::trimmedView(field).empty(); }

std::vector<std::string_view> fieldsOf(std::string_view line) {
    std::vector<std::string_view> fields;
    // Cuts at each pair of blanks: "70120012  123  2007-01-20" gives three fields.
    for (std::size_t at; (at = line.find(kSeparator)) != std::string_view::npos;
         line.remove_prefix(at + kSeparator.size()))
        fields.push_back(line.substr(0, at));
    fields.push_back(line);
    return fields;
}

bool acceptable(const DrawRecord& record) {
    const auto start = canonicalStartTime(record.startTime);
    // The canonical start time is parsed again so that checkDraw can compare its day with the
    // issue's.
    return start && checkDraw(record.issue, *base::parseDateTime(*start), record.result) == DrawFault::None;
}

}  // namespace

std::vector<std::string> drawRecordLines(std::string_view gameName, std::span<const number::Draw> draws) {
    std::vector<std::string> lines{"[" + std::string(gameName) + "]"};
    for (const auto& draw : draws)
        lines.push_back(draw.issue + std::string(kSeparator) + draw.result + std::string(kSeparator) +
                        draw.startTime.substr(0, 10));
    return lines;
}

std::optional<DrawRecord> parseDrawRecordLine(std::string_view line) {
    line = base::trimmedView(line, base::kWhiteSpace);
    // The "[game]" header and empty lines give nothing, so the importer skips them without
    // counting a refusal.
    if (line.empty() || line.front() == '[') return std::nullopt;
    const auto fields = fieldsOf(line);
    const auto field = [&](std::size_t i, std::string_view none) {
        return std::string(i < fields.size() && !isBlank(fields[i]) ? fields[i] : none);
    };
    return DrawRecord{field(0, "0"), field(1, ""), field(2, "0")};
}

RecordTransfer exportDrawRecords(const Tdm3D& db, int id, const std::filesystem::path& file) {
    const auto draws = db.GameDraws(id);
    if (!draws) return {base::Status::failure(db.LastError()), 0};
    return {base::writeTextLines(file, drawRecordLines(db.GameName(id), *draws)), static_cast<int>(draws->size())};
}

RecordTransfer importDrawRecords(Tdm3D& db, int id, const std::filesystem::path& file) {
    const auto lines = base::readTextLines(file);
    if (!lines) return {base::Status::failure("cannot read " + file.string()), 0};
    RecordTransfer moved;
    const bool committed = db.InTransaction([&] {
        for (std::size_t i = 0; i < lines->size(); ++i) {
            const auto record = parseDrawRecordLine((*lines)[i]);
            if (!record) continue;
            if (!acceptable(*record)) {
                // Post-increment sets the line only for the first refusal: refusals at indices 3
                // and 7 give refused 2 and firstRefusedLine 4.
                if (moved.refused++ == 0) moved.firstRefusedLine = static_cast<int>(i + 1);
                continue;
            }
            // A failed insert adds nothing, so it is neither counted nor refused.
            moved.count += db.InsertDraw(id, record->issue, record->startTime, record->result);
        }
        return true;
    });
    // A failed commit stores nothing, so the counts gathered are dropped.
    if (!committed) return {base::Status::failure(db.LastError()), 0};
    return moved;
}

}  // namespace cf::data
