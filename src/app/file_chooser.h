#pragma once
// The shared open and save dialogs of the program's windows: they start on
// the file type chosen last (remembered in the configuration), complete a
// name typed without extension, and ask before overwriting a file.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/dialogs.h"
#include "base/ext_ini_file.h"

namespace cf::app {

// "文本文件(*.Txt)|*.Txt|所有文件(*.*)|*.*" as a list of file types.
std::vector<FileType> parseFileTypes(std::string_view filter);

// What a file dialog shows for the type: its description, which mostly
// names its masks already ("文本文件(*.Txt)"), followed by the masks it
// does not name, so that each mask shows once.
std::string fileTypeLabel(const FileType& type);

class FileChooser {
public:
    FileChooser(Dialogs& dialogs, base::TExtIniFile& config) : dialogs_(dialogs), config_(config) {}

    // Nothing when cancelled. Remembers the file type in use; when that
    // cannot be saved, shows why and still gives the file.
    std::optional<std::filesystem::path> ChooseOpenFile(std::string_view filter,
                                                        const std::optional<std::filesystem::path>& folder);

    // The same, allowing several files; none when cancelled.
    std::vector<std::filesystem::path> ChooseOpenFiles(std::string_view filter,
                                                       const std::optional<std::filesystem::path>& folder);

    // Nothing when cancelled or when the user declines to overwrite. A file
    // name without any "." gets "." + `defaultExtension` (dots in folder
    // names do not count).
    std::optional<std::filesystem::path> ChooseSaveFile(std::string_view filter,
                                                        const std::optional<std::filesystem::path>& folder,
                                                        std::string_view defaultExtension,
                                                        std::string_view proposedName);

private:
    FileDialogRequest request(std::string_view filter, const std::optional<std::filesystem::path>& folder) const;
    void rememberType(int typeIndex, const FileDialogRequest& request);

    Dialogs& dialogs_;
    base::TExtIniFile& config_;
};

inline constexpr std::string_view kOverwriteQuestion = "该文件已经存在,确实要覆盖吗？\r\n";

}  // namespace cf::app
