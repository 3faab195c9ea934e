#pragma once
// The advertisement list (TArrImgAdRec): the server's list text and the file
// "ad.dat" in the advertisement folder, both lines of name=value with four
// names per advertisement n (from 1): "adN.image", "adN.text", "adN.url" and
// "adN.staytime".

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace cf::online {

inline constexpr std::string_view kAdFileName = "ad.dat";
// Seconds a picture stays when its stay time is not a number.
inline constexpr int kDefaultStayTime = 2;

struct AdRecord {
    std::string imageSource;  // picture address or file name, lower-case
    std::filesystem::path localFile;
    std::string text;  // the picture's hint
    std::string link;  // opened on a click
    int stayTime = kDefaultStayTime;

    bool operator==(const AdRecord&) const = default;
};
using AdList = std::vector<AdRecord>;

// True for an address ("scheme://..."), false for a file name.
bool isAddress(std::string_view imageSource);

// Advertisements 1 to lines / 4, those without an image (or whose image
// names no file) left out. A file
// name is stored as `folder` / name, an address as `folder` / "~adN.jpg".
AdList parseAdList(std::string_view text, const std::filesystem::path& folder);

// The lines of "ad.dat": per advertisement, numbered from 1, its local file's
// name, text, link and stay time.
std::vector<std::string> adFileLines(const AdList& ads);

}  // namespace cf::online
