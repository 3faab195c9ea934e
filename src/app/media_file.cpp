#include "app/media_file.h"

#include <algorithm>

#include "base/ascii_case.h"
#include "base/text_file.h"
#include "base/utf8_chars.h"

namespace cf::app {

namespace {

constexpr auto npos = std::string_view::npos;
constexpr std::size_t kMediaTextLimit = 500;
// Shorter media texts are not bets (a name with a stray character, say).
constexpr std::size_t kShortestMedia = 3;

// The field between the `index`-th "|" and the next one (index 0: before
// the first; the last field runs to the end of the line); nothing when the
// line has fewer than `index` separators.
std::optional<std::string_view> field(std::string_view line, int index, bool toEnd = false) {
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

std::optional<TMediaChip> entry(std::string_view name, std::string_view media) {
    media = base::firstCharacters(media, kMediaTextLimit);
    if (base::characterCount(media) < kShortestMedia) return std::nullopt;
    return TMediaChip{std::string(name), std::string(media)};
}

// name "|" media text
std::optional<TMediaChip> mdcEntry(std::string_view line) {
    const auto media = field(line, 1, true);
    if (!media) return std::nullopt;
    return entry(*field(line, 0), *media);
}

// mark "|" name "|" media text "|" ...; a line without the name's "|" is
// no entry, a media text without its closing "|" runs to the line's end.
std::optional<TMediaChip> lsmEntry(std::string_view line) {
    const auto media = field(line, 2);
    if (!media) return std::nullopt;
    return entry(*field(line, 1), *media);
}

}  // namespace

std::optional<std::vector<std::string>> readMediaSourceLines(const std::filesystem::path& file) {
    if (!base::checkFileSize(file, base::kUserFileLimit)) return std::nullopt;
    auto lines = base::readTextLines(file);
    if (!lines) return std::nullopt;
    lines->erase(std::find(lines->begin(), lines->end(), std::string()), lines->end());
    return lines;
}

std::string mediaTextOfCondition(std::string_view line) {
    const auto bar = line.find('|');
    const auto rest = bar == npos ? line : line.substr(bar + 1);
    return std::string(rest.substr(0, rest.find(':')));
}

std::optional<TArrMediaChip> readMediaChipFile(const std::filesystem::path& file) {
    const std::string ext = base::lowerExtension(file);
    if (ext != ".mdc" && ext != ".lsm") return TArrMediaChip{};
    if (!base::checkFileSize(file, base::kUserFileLimit)) return std::nullopt;
    const auto lines = base::readTextLines(file);
    if (!lines) return std::nullopt;
    const auto read = ext == ".mdc" ? mdcEntry : lsmEntry;
    TArrMediaChip chips;
    for (auto line = lines->rbegin(); line != lines->rend(); ++line) {
        if (auto chip = read(*line)) chips.push_back(std::move(*chip));
    }
    return chips;
}

base::Status writeSupMediaFile(const std::filesystem::path& file, const std::vector<std::string>& lines) {
    return base::writeTextLines(file, lines);
}

}  // namespace cf::app
