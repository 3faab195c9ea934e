// The media files: the input as a ".mdc", ".lsm" and ".txt" file, read by the
// ".mdc" reader and imported by every media dialog. Every entry comes from a
// line of the file, last line first, with a media text of 3 to 500
// characters; every import keeps to its kind's form; lines written as a
// ".lsm" file read back unchanged.

#include <string>
#include <vector>

#include "app/filter_dialogs/media_import.h"
#include "app/media_file.h"
#include "base/text_file.h"
#include "base/utf8_chars.h"
#include "fuzz_support.h"

namespace {

using namespace cf;
using cf::fuzz::scratch;
using Lines = std::vector<std::string>;

constexpr const char* kKinds[] = {"超级媒体", "平均命中", "超级分布", "超级对比", "交集滤除", "交集保留"};

bool wellFormedLine(const std::string& line) {
    return fuzz::validUtf8(line) && line.find_first_of("\r\n") == std::string::npos;
}

// Each entry found in a line of the file, going up from the last line.
void checkEntries(const app::TArrMediaChip& chips, const Lines& fileLines, bool lsm) {
    auto line = fileLines.rbegin();
    for (const auto& chip : chips) {
        const auto media = base::characterCount(chip.Media);
        FUZZ_CHECK(media >= 3 && media <= 500);
        FUZZ_CHECK(wellFormedLine(chip.Name) && wellFormedLine(chip.Media));
        FUZZ_CHECK(chip.Name.find('|') == std::string::npos);
        if (lsm) FUZZ_CHECK(chip.Media.find('|') == std::string::npos);
        const std::string written = chip.Name + "|" + chip.Media;
        const auto holds = [&](const std::string& l) {
            return lsm ? l.find("|" + written) != std::string::npos : l.starts_with(written);
        };
        while (line != fileLines.rend() && !holds(*line)) ++line;
        FUZZ_CHECK(line != fileLines.rend());
        ++line;
    }
}

void checkImport(const char* kind, const std::filesystem::path& file, const Lines& source) {
    const auto imported = app::importMediaFile(kind, file, {});
    FUZZ_CHECK(imported.message.empty() && !imported.stop);
    const std::string k = kind;
    const std::string name = file.filename().string();
    if (k != "超级对比") FUZZ_CHECK(imported.lines.size() == source.size());
    for (std::size_t i = 0; i < imported.lines.size(); ++i) {
        const auto& line = imported.lines[i];
        FUZZ_CHECK(fuzz::validUtf8(line));
        if (k == "超级媒体" && name.ends_with(".txt")) FUZZ_CHECK(line.starts_with("K|") && line.ends_with(":0-2:0-3"));
        if ((k == "平均命中" || k == "超级分布") && name.ends_with(".lsm"))
            FUZZ_CHECK(line == app::mediaTextOfCondition(source[i]) && line.find(':') == std::string::npos);
        if (k.starts_with("交集") || (k == "超级媒体" && name.ends_with(".lsm"))) FUZZ_CHECK(line == source[i]);
    }
}

void checkFile(const char* name, const uint8_t* data, size_t size) {
    const auto file = fuzz::inputFile(name, data, size);
    const auto source = app::readMediaSourceLines(file);
    FUZZ_CHECK(source);
    for (const auto& line : *source) FUZZ_CHECK(!line.empty() && wellFormedLine(line));

    const auto chips = app::readMediaChipFile(file);
    FUZZ_CHECK(chips);
    const std::string ext = file.extension().string();
    if (ext == ".txt") {
        FUZZ_CHECK(chips->empty());
    } else {
        const auto all = base::readTextLines(file);
        FUZZ_CHECK(all);
        checkEntries(*chips, *all, ext == ".lsm");
    }
    for (const char* kind : kKinds) checkImport(kind, file, *source);
}

// A save flushes to disk, so it runs once per input.
void checkRoundTrip(const std::filesystem::path& file) {
    const auto source = app::readMediaSourceLines(file);
    const auto copy = scratch() / "copy.lsm";
    FUZZ_CHECK(app::writeSupMediaFile(copy, *source).ok());
    FUZZ_CHECK(app::readMediaSourceLines(copy) == source);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    for (const char* name : {"in.mdc", "in.lsm", "in.txt"}) checkFile(name, data, size);
    checkRoundTrip(scratch() / "in.lsm");
    return 0;
}
