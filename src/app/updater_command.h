#pragma once
// What "升  级" does: run the configured updater with the new program's
// address, or, with none configured, open that address in the browser.
// Nothing downloaded is ever run by the program itself; the caller starts
// the process or opens the address.

#include <string>
#include <string_view>
#include <vector>

#include "base/ext_ini_file.h"

namespace cf::app {

inline constexpr std::string_view kProgramTitle = "时时彩衡码星(后三位)";

// The updater's arguments: the program's own path, the update address and
// the program title, each with its blanks replaced by "?", then "1".
std::vector<std::string> updaterArguments(std::string_view programPath, std::string_view updateUrl);

struct UpdateStep {
    enum class Kind { RunUpdater, OpenAddress };
    Kind kind = Kind::OpenAddress;
    std::string program;  // the updater, for RunUpdater
    std::vector<std::string> arguments;
    std::string address;  // the update address, for OpenAddress

    bool operator==(const UpdateStep&) const = default;
};

// After RunUpdater the program ends; after OpenAddress it goes on.
UpdateStep updateStep(const base::TExtIniFile& config, std::string_view programPath, std::string_view updateUrl);

}  // namespace cf::app
