#include "app/media_file.h"

#include <algorithm>
#include <cctype>

#include "base/text_file.h"
#include "core/bets/bet_file.h"

namespace cf::app {

namespace {

constexpr auto npos = std::string_view::npos;
constexpr std::size_t kMediaTextLimit = 500;
// Shorter media texts are not bets (a name with a stray character, say).
constexpr std::size_t kShortestMedia = 3;

std::string lowerExtension(const std::filesystem::path& file) {
    std::string ext = file.extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return ext;
}

// The field between the `index`-th "|" and the next one (index 0: before
// the first); nothing when the line has fewer separators than that.
std::optional<std::string_view> field(std::string_view line, int index, bool toEnd) {
    std::size_t start = 0;
    for (int i = 0; i < index; ++i) {
        const auto bar = line.find('|', start);
        if (bar == npos) return std::nullopt;
        start = bar + 1;
    }
    if (toEnd) return line.substr(start);
    const auto bar = line.find('|', start);
    return line.substr(start, bar == npos ? npos : bar - start);
}

std::optional<TMediaChip> mdcEntry(std::string_view line) {
    if (line.find('|') == npos) return std::nullopt;
    return TMediaChip{std::string(*field(line, 0, false)),
                      std::string(field(line, 1, true)->substr(0, kMediaTextLimit))};
}

std::optional<TMediaChip> lsmEntry(std::string_view line) {
    const auto name = field(line, 1, false);
    const auto media = field(line, 2, false);
    if (!name || !media) return std::nullopt;
    return TMediaChip{std::string(*name), std::string(media->substr(0, kMediaTextLimit))};
}

}  // namespace

std::optional<std::vector<std::string>> readMediaSourceLines(const std::filesystem::path& file) {
    if (!base::checkFileSize(file, base::kUserFileLimit)) return std::nullopt;
    return bets::readCodeLines(file);
}

std::string mediaTextOfCondition(std::string_view line) {
    const auto bar = line.find('|');
    const auto rest = bar == npos ? std::string_view{} : line.substr(bar + 1);
    return std::string(rest.substr(0, rest.find(':')));
}

std::optional<TArrMediaChip> readMediaChipFile(const std::filesystem::path& file) {
    const std::string ext = lowerExtension(file);
    if (ext != ".mdc" && ext != ".lsm") return TArrMediaChip{};
    if (!base::checkFileSize(file, base::kUserFileLimit)) return std::nullopt;
    const auto lines = base::readTextLines(file);
    if (!lines) return std::nullopt;
    TArrMediaChip chips;
    for (auto line = lines->rbegin(); line != lines->rend(); ++line) {
        const auto entry = ext == ".mdc" ? mdcEntry(*line) : lsmEntry(*line);
        if (entry && entry->Media.size() >= kShortestMedia) chips.push_back(*entry);
    }
    return chips;
}

base::Status writeSupMediaFile(const std::filesystem::path& file, const std::vector<std::string>& lines) {
    return base::writeTextLines(file, lines);
}

}  // namespace cf::app
