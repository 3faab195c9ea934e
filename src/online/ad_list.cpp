/*
 * Turns the server's advertisement list into records and writes them back as the lines of the
 * local list file. parseAdList looks up each advertisement's four names by number through
 * NameValues, works out where its picture is kept and reads its stay time. adFileLines then writes
 * the records that were kept.
 */
#include "online/ad_list.h"

#include <charconv>

#include "base/ascii_case.h"
#include "base/text_file.h"
#include "base/trim.h"
#include "online/name_values.h"

namespace cf::online {
namespace {

// Only a whole number after trimming counts: " 5 " gives 5, while "5s" or "" gives
// kDefaultStayTime.
int stayTimeOf(std::string_view text) {
    const std::string_view digits = base::trimmedView(text, base::kWhiteSpace);
    int value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error != std::errc() || end != digits.data() + digits.size() || digits.empty()) return kDefaultStayTime;
    return value;
}

// Where the picture is kept; empty when the image names no file ("", "x/",
// ".", ".."). The name is trimmed as "ad.dat" reads it back.
std::filesystem::path localFileOf(const std::string& source, int n, const std::filesystem::path& folder) {
    // An address maps to a numbered file, so advertisement 3 is kept as folder / "~ad3.jpg".
    if (isAddress(source)) return folder / ("~ad" + std::to_string(n) + ".jpg");
    const std::string name = base::trimmed(std::filesystem::path(source).filename().string(), base::kWhiteSpace);
    if (name.empty() || name == "." || name == "..") return {};
    return folder / name;
}

}  // namespace

bool isAddress(std::string_view imageSource) { return imageSource.find("://") != std::string_view::npos; }

AdList parseAdList(std::string_view text, const std::filesystem::path& folder) {
    const NameValues values(base::splitLines(text));
    // Lookups go by name, not by position; 9 lines give a count of 2, so any "ad3." entries are
    // never read.
    const int count = static_cast<int>(values.lineCount() / 4);
    AdList ads;
    for (int n = 1; n <= count; ++n) {
        const std::string name = "ad" + std::to_string(n) + ".";
        // The source is lower-cased before use, so a file name is stored in lower case too.
        const std::string source = base::lowerAscii(base::trimmed(values.value(name + "image"), base::kWhiteSpace));
        auto local = localFileOf(source, n, folder);
        if (local.empty()) continue;
        ads.push_back({source, std::move(local), values.value(name + "text"), values.value(name + "url"),
                       stayTimeOf(values.value(name + "staytime"))});
    }
    return ads;
}

std::vector<std::string> adFileLines(const AdList& ads) {
    std::vector<std::string> lines;
    for (size_t i = 0; i < ads.size(); ++i) {
        // Numbers are given afresh, so when ad2 was left out, the third advertisement is written
        // as ad2.
        const std::string name = "ad" + std::to_string(i + 1) + ".";
        const AdRecord& ad = ads[i];
        lines.push_back(name + "image=" + ad.localFile.filename().string());
        lines.push_back(name + "text=" + ad.text);
        lines.push_back(name + "url=" + ad.link);
        lines.push_back(name + "staytime=" + std::to_string(ad.stayTime));
    }
    return lines;
}

}  // namespace cf::online
