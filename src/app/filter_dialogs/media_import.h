#pragma once
// What the media filter dialogs take from a file they import, kind by kind,
// and the 超级媒体 condition line they build. Shared by the dialogs and
// `codefilter-cli media import`.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace cf::app {

// The four boxes of the 超级媒体 dialog: match range and error range.
struct SupMediaRanges {
    std::string matchMin = "0";
    std::string matchMax = "2";
    std::string errorMin = "0";
    std::string errorMax = "3";
};

// "D|" (remove) or "K|", the media text, ":" match range ":" error range.
std::string supMediaCondition(bool remove, std::string_view media, const SupMediaRanges& ranges);

struct MediaImportOptions {
    bool remove = false;    // 超级媒体: "滤除" chosen
    SupMediaRanges ranges;  // 超级媒体: the boxes
};

// What one file gives a dialog's import. The 平均命中 dialog replaces its
// list by the lines; the others append them.
struct MediaImport {
    // In file order (超级对比: the reader's order, last line first); for
    // 超级对比 each entry is name "|" media text, the name trimmed.
    std::vector<std::string> lines;
    // The message to show; empty when none.
    std::string message;
    // The message ends an import of several files (a missing file); after
    // any other message the import goes on with the next file.
    bool stop = false;
};

// The kinds whose dialogs import files.
bool hasMediaImport(std::string_view kind);
// What the `kind` dialog's import takes from one file: a missing file gives
// the kind's message ("选择的文件不存在。" for 交集滤除 and 交集保留, else
// "文件不存在。"), a file that is too large or cannot be read
// "打开媒体文件时出现错误！" (with the reason for a large one). An unknown
// kind gives nothing.
MediaImport importMediaFile(std::string_view kind, const std::filesystem::path& file,
                            const MediaImportOptions& options = {});

}  // namespace cf::app
