#pragma once
// Reading and writing the line files the bet editing tools work on: the
// working bet file "~CurTZ.3d" and the absolute-keep list.

#include <filesystem>

#include "base/status.h"
#include "core/bets/code_conversions.h"

namespace cf::tools {

// The file's lines up to the first empty one. A missing file has none and is
// no failure; a file that is there but cannot be read is.
struct [[nodiscard]] LinesRead {
    base::Status status = base::Status::success();
    bool exists = false;
    bets::CodeList lines;
};
LinesRead readEditLines(const std::filesystem::path& file);

// One line each, CR LF, GBK; atomic.
base::Status writeEditLines(const std::filesystem::path& file, const bets::CodeList& lines);

}  // namespace cf::tools
