#pragma once
// A text file as it comes from outside: GBK bytes in a temporary folder.

#include <string>

#include "base/gbk.h"
#include "support/temp_dir.h"

namespace cf::test {

// Writes `text` (UTF-8, line ends as given) as GBK to `name` in `dir`.
inline std::filesystem::path gbkFile(const TempDir& dir, const std::string& name, const std::string& text) {
    const auto path = dir / name;
    writeBytes(path, base::utf8ToGbk(text));
    return path;
}

}  // namespace cf::test
