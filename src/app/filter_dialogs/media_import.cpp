/*
 * Turns one imported file into the lines a media filter dialog takes. importMediaFile looks the
 * dialog kind up in a fixed rule table and checks that the file is a regular file within the size
 * limit. It then reads chip files with readMediaChipFile and all other files with
 * readMediaSourceLines, after which the rule's Reading may rewrite each line. Failures come back
 * as a message, and only the missing-file message sets stop. supMediaCondition builds each 超级媒体
 * line from a bet.
 */
#include "app/filter_dialogs/media_import.h"

#include <algorithm>
#include <cctype>

#include "app/media_file.h"
#include "base/text_file.h"
#include "base/trim.h"
#include "base/utf8_chars.h"

namespace cf::app {

namespace {

constexpr std::string_view kMissingFile = "文件不存在。";
constexpr std::string_view kMissingChosenFile = "选择的文件不存在。";
constexpr std::string_view kReadError = "打开媒体文件时出现错误！";

// MediaTexts reduces the lines of a ".lsm" file to their media texts; the
// 平均命中 dialog knows such a file by its extension, the 超级分布 dialog by
// ".lsm" anywhere in its name.
enum class Reading { Conditions, MediaTextsByExtension, MediaTextsByName, MediaChips, Lines };

struct ImportRule {
    std::string_view kind;
    Reading reading;
    std::string_view missingMessage;
};

// The two 交集 kinds take lines unchanged and use their own missing-file message. A kind not listed
// here has no import.
constexpr ImportRule kRules[] = {
    {"超级媒体", Reading::Conditions, kMissingFile},       {"平均命中", Reading::MediaTextsByExtension, kMissingFile},
    {"超级分布", Reading::MediaTextsByName, kMissingFile}, {"超级对比", Reading::MediaChips, kMissingFile},
    {"交集滤除", Reading::Lines, kMissingChosenFile},      {"交集保留", Reading::Lines, kMissingChosenFile},
};

const ImportRule* ruleOf(std::string_view kind) {
    const auto* rule =
        std::find_if(std::begin(kRules), std::end(kRules), [&](const auto& r) { return r.kind == kind; });
    return rule == std::end(kRules) ? nullptr : rule;
}

std::string upper(std::string text) {
    // The cast to unsigned char keeps toupper's argument in range for the UTF-8 bytes of Chinese
    // file names.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

// A straight code "123" becomes the compound bet "1,2,3".
std::string compoundBet(std::string_view line) {
    // A line that already holds "," is treated as a compound bet and kept as it is.
    if (line.find(',') != std::string_view::npos) return std::string(line);
    std::string out;
    for (const auto character : base::characters(line)) {
        if (!out.empty()) out += ',';
        out += character;
    }
    return out;
}

// Bet result files hold bets; anything else (".lsm") holds condition lines.
std::vector<std::string> conditionLines(const std::filesystem::path& file, std::vector<std::string> lines,
                                        const MediaImportOptions& options) {
    // Upper-casing makes ".txt" and ".TXT" match alike. The test finds the extension anywhere in
    // the name, so "a.txt.lsm" is also read as a bet file.
    const std::string name = upper(file.filename().string());
    if (name.find(".TXT") == std::string::npos && name.find(".3DC") == std::string::npos) return lines;
    // Each bet becomes a 超级媒体 condition with the chosen remove flag and ranges: "123" with the
    // default boxes gives "K|1,2,3:0-2:0-3".
    for (auto& line : lines) line = supMediaCondition(options.remove, compoundBet(line), options.ranges);
    return lines;
}

std::vector<std::string> mediaTexts(bool lsm, std::vector<std::string> lines) {
    // Lines of a file that is not .lsm are taken as media texts just as they stand.
    if (!lsm) return lines;
    for (auto& line : lines) line = mediaTextOfCondition(line);
    return lines;
}

MediaImport taken(std::vector<std::string> lines) {
    MediaImport out;
    out.lines = std::move(lines);
    return out;
}

// stop defaults to false, so after a size or read error an import of several files goes on; only
// the missing-file case passes true.
MediaImport refused(std::string message, bool stop = false) {
    MediaImport out;
    out.message = std::move(message);
    out.stop = stop;
    return out;
}

std::optional<std::vector<std::string>> chipLines(const std::filesystem::path& file) {
    const auto chips = readMediaChipFile(file);
    if (!chips) return std::nullopt;
    std::vector<std::string> lines;
    // Chip names are trimmed while media texts are kept as read, joined as name "|" media.
    for (const auto& chip : *chips) lines.push_back(base::trimmed(chip.Name) + "|" + chip.Media);
    return lines;
}

std::optional<std::vector<std::string>> importedLines(Reading reading, const std::filesystem::path& file,
                                                      const MediaImportOptions& options) {
    // Chip files have their own reader. Every other reading starts from readMediaSourceLines, and
    // a failed read gives nothing, which importMediaFile reports as the read error.
    if (reading == Reading::MediaChips) return chipLines(file);
    auto lines = readMediaSourceLines(file);
    if (!lines) return std::nullopt;
    switch (reading) {
        case Reading::Conditions:
            return conditionLines(file, std::move(*lines), options);
        case Reading::MediaTextsByExtension:
            // This comparison is exact and case-sensitive, so a ".LSM" file is taken as plain
            // media texts. MediaTextsByName instead looks for ".lsm" anywhere in the file name.
            return mediaTexts(file.extension() == ".lsm", std::move(*lines));
        case Reading::MediaTextsByName:
            return mediaTexts(file.filename().string().find(".lsm") != std::string::npos, std::move(*lines));
        // Reading::Lines (交集滤除, 交集保留) returns the lines unchanged. MediaChips never gets here
        // because it returned earlier.
        default:
            return lines;
    }
}

}  // namespace

std::string supMediaCondition(bool remove, std::string_view media, const SupMediaRanges& r) {
    // For example, remove set, media "1,2,3", match range 1-2 and error range 0-3 give
    // "D|1,2,3:1-2:0-3".
    return std::string(remove ? "D|" : "K|") + std::string(media) + ":" + r.matchMin + "-" + r.matchMax + ":" +
           r.errorMin + "-" + r.errorMax;
}

bool hasMediaImport(std::string_view kind) { return ruleOf(kind) != nullptr; }

MediaImport importMediaFile(std::string_view kind, const std::filesystem::path& file,
                            const MediaImportOptions& options) {
    const ImportRule* rule = ruleOf(kind);
    // An unknown kind gives an empty MediaImport: no lines, no message and no stop.
    if (!rule) return {};
    std::error_code error;
    // The error_code overload does not throw, and a folder or an inaccessible path also counts as
    // missing, which stops the import.
    if (!std::filesystem::is_regular_file(file, error)) return refused(std::string(rule->missingMessage), true);
    // checkFileSize's reason follows the read-error text on a new line.
    if (auto size = base::checkFileSize(file, base::kUserFileLimit); !size)
        return refused(std::string(kReadError) + "\r\n" + size.message());
    auto lines = importedLines(rule->reading, file, options);
    if (!lines) return refused(std::string(kReadError));
    return taken(std::move(*lines));
}

}  // namespace cf::app
