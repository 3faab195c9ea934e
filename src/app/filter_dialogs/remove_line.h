#pragma once
// The lines "全部=>>" adds: remove the codes whose value under `key` is the
// value the reference draw had.

#include <string>
#include <string_view>

namespace cf::app {

inline std::string removeLine(std::string_view key, std::string_view value) {
    return "D|" + std::string(key) + ":" + std::string(value);
}

}  // namespace cf::app
