/*
 * Wraps the bet-file reader and writer so the tools can tell a missing file from an unreadable
 * one.
 */
#include "tools/edit_lines_file.h"

#include "core/bets/bet_file.h"

namespace cf::tools {

LinesRead readEditLines(const std::filesystem::path& file) {
    LinesRead read;
    std::error_code error;
    // The error_code overload does not throw; an error counts as a missing file, so the caller
    // proceeds with no lines and success.
    read.exists = std::filesystem::exists(file, error);
    if (!read.exists) return read;
    auto lines = bets::readCodeLines(file);
    if (!lines) {
        read.status = base::Status::failure("无法读取文件 " + file.string());
        return read;
    }
    read.lines = std::move(*lines);
    return read;
}

base::Status writeEditLines(const std::filesystem::path& file, const bets::CodeList& lines) {
    return bets::WriteBetList(file, lines);
}

}  // namespace cf::tools
