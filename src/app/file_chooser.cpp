#include "app/file_chooser.h"

#include "app/config_keys.h"
#include "base/text_split.h"

namespace cf::app {

std::vector<FileType> parseFileTypes(std::string_view filter) {
    auto parts = base::splitAt(filter, '|');
    std::vector<FileType> types;
    for (size_t i = 0; i + 1 < parts.size(); i += 2) types.push_back({parts[i], base::splitAt(parts[i + 1], ';')});
    return types;
}

FileDialogRequest FileChooser::request(std::string_view filter,
                                       const std::optional<std::filesystem::path>& folder) const {
    FileDialogRequest r;
    r.types = parseFileTypes(filter);
    r.folder = folder.value_or(std::filesystem::path());
    r.typeIndex = readKey(config_, config::kFileTypeIndex);
    return r;
}

std::optional<std::filesystem::path> FileChooser::ChooseOpenFile(std::string_view filter,
                                                                 const std::optional<std::filesystem::path>& folder) {
    auto answer = dialogs_.openFile(request(filter, folder));
    if (!answer) return std::nullopt;
    writeKey(config_, config::kFileTypeIndex, answer->typeIndex);
    return answer->file;
}

std::optional<std::filesystem::path> FileChooser::ChooseSaveFile(std::string_view filter,
                                                                 const std::optional<std::filesystem::path>& folder,
                                                                 std::string_view defaultExtension,
                                                                 std::string_view proposedName) {
    FileDialogRequest r = request(filter, folder);
    r.proposedName = proposedName;
    auto answer = dialogs_.saveFile(r);
    if (!answer) return std::nullopt;
    std::string path = answer->file.string();
    if (path.find('.') == std::string::npos && !defaultExtension.empty()) path += "." + std::string(defaultExtension);
    if (std::filesystem::exists(path) && !dialogs_.question(std::string(kOverwriteQuestion) + path)) {
        return std::nullopt;
    }
    return std::filesystem::path(path);
}

}  // namespace cf::app
