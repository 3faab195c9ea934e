/*
 * Reads and writes the program's text files, which are GBK on disk and UTF-8 in memory. Reads go
 * through readFileBytes and then gbkToUtf8. Writes make every line end CR LF, convert the text to
 * GBK and hand the bytes to writeFileAtomically. splitLines and joinLines are the in-memory
 * counterparts. checkFileSize lets callers refuse an oversized file before reading it.
 */
#include "base/text_file.h"

#include <fmt/format.h>

#include "base/atomic_file.h"
#include "base/gbk.h"

namespace cf::base {

namespace {

// Turns each lone CR, lone LF and CR LF pair into one CR LF, so "a\rb\nc\r\n" gives
// "a\r\nb\r\nc\r\n". The reserve adds one byte per 16 for the CRs that get inserted.
std::string withCrLf(std::string_view text) {
    std::string out;
    out.reserve(text.size() + text.size() / 16);
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '\r') {
            out += "\r\n";
            if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else if (c == '\n') {
            out += "\r\n";
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace

std::optional<std::string> readTextFile(const std::filesystem::path& file) {
    auto bytes = readFileBytes(file);
    if (!bytes) return std::nullopt;
    return gbkToUtf8(*bytes);
}

Status writeTextFile(const std::filesystem::path& file, std::string_view text) {
    return writeFileAtomically(file, utf8ToGbk(withCrLf(text)));
}

std::optional<std::vector<std::string>> readTextLines(const std::filesystem::path& file) {
    auto text = readTextFile(file);
    if (!text) return std::nullopt;
    return splitLines(*text);
}

Status writeTextLines(const std::filesystem::path& file, const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& line : lines) {
        text += line;
        text += "\r\n";
    }
    return writeFileAtomically(file, utf8ToGbk(text));
}

std::vector<std::string> splitLines(std::string_view text) {
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n') continue;
        lines.emplace_back(text.substr(start, i - start));
        // A CR LF pair ends one line, not two. The empty text gives no lines, and "a\n\nb" gives
        // "a", "" and "b".
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        start = i + 1;
    }
    if (start < text.size()) lines.emplace_back(text.substr(start));
    return lines;
}

std::string joinLines(const std::vector<std::string>& lines, std::string_view separator) {
    std::string out;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) out += separator;
        out += lines[i];
    }
    return out;
}

Status checkFileSize(const std::filesystem::path& file, std::uintmax_t maxBytes) {
    std::error_code ec;
    const auto size = std::filesystem::file_size(file, ec);
    // A file whose size cannot be read passes, so the later read reports the real error.
    if (ec || size <= maxBytes) return Status::success();
    auto mb = [](std::uintmax_t bytes) { return fmt::format("{:.1f} MB", static_cast<double>(bytes) / (1 << 20)); };
    return Status::failure("文件“" + file.string() + "”过大（" + mb(size) + "），超过 " + mb(maxBytes) + " 的上限。");
}

}  // namespace cf::base
