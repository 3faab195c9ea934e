#pragma once
// One filter's key in section "过滤" of a settings file (.flt): how an
// editing dialog's "保存" and "调出" share files with the main window.

#include <optional>
#include <string>
#include <string_view>

#include "app/file_chooser.h"

namespace cf::app {

inline constexpr std::string_view kFilterFileTypes = "过滤设置文件(*.flt)|*.flt";
inline constexpr std::string_view kFilterKeySaved = "用户定义过滤条件保存成功!";
inline constexpr std::string_view kFilterKeyOpenFailed = "对不起，打开文件失败！\r\n文件格式错误或文件已损坏！";
inline constexpr std::string_view kFilterKeySaveFailed = "保存过滤设置失败。";

struct FilterKeyRead {
    bool chosen = false;                // false when the open dialog was cancelled
    bool readable = true;               // false when the chosen file could not be read
    std::optional<std::string> value;   // nothing when the key is missing
};

// Lets the user choose a file and reads `key` from it.
FilterKeyRead ReadFilterKey(FileChooser& chooser, std::string_view key);

enum class FilterKeyWrite { Cancelled, Written, Failed };

// Lets the user choose a file (named after the key, overwrite confirmed)
// and writes `key` = `value` into it, keeping the file's other keys.
FilterKeyWrite WriteFilterKey(FileChooser& chooser, std::string_view key, std::string_view value);

}  // namespace cf::app
