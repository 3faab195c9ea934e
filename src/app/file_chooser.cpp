/*
 * Builds file dialog requests from a filter string and the remembered type index, runs the open or
 * save dialog through Dialogs, and writes back the type the user ended on. Each Choose method
 * calls request, then the dialog, then rememberType on a confirmed answer. The save path also adds
 * a default extension and asks before overwriting. The type index is one configuration key, so
 * every dialog reads and writes the same value.
 */
#include "app/file_chooser.h"

#include "app/config_keys.h"
#include "base/text_file.h"
#include "base/text_split.h"

namespace cf::app {

std::vector<FileType> parseFileTypes(std::string_view filter) {
    auto parts = base::splitAt(filter, '|');
    std::vector<FileType> types;
    // Parts pair up as description, then mask list, and an odd trailing part is dropped:
    // "A|*.a;*.b|B" gives one type, {A, [*.a, *.b]}.
    for (size_t i = 0; i + 1 < parts.size(); i += 2) types.push_back({parts[i], base::splitAt(parts[i + 1], ';')});
    return types;
}

std::string fileTypeLabel(const FileType& type) {
    std::vector<std::string> unnamed;
    for (const auto& mask : type.masks) {
        // Substring match: in "文本文件(*.Txt)" the mask *.Txt is found, so it is not appended again.
        if (type.description.find(mask) == std::string::npos) unnamed.push_back(mask);
    }
    if (unnamed.empty()) return type.description;
    // Only masks missing from the description are appended: "Text" with *.txt gives "Text(*.txt)".
    return type.description + "(" + base::joinLines(unnamed, ";") + ")";
}

FileDialogRequest FileChooser::request(std::string_view filter,
                                       const std::optional<std::filesystem::path>& folder) const {
    FileDialogRequest r;
    r.types = parseFileTypes(filter);
    // No folder gives an empty path.
    r.folder = folder.value_or(std::filesystem::path());
    // The index is shared by every dialog: one from a longer list starts
    // this one on its first type.
    const int remembered = readKey(config_, config::kFileTypeIndex);
    // A negative index, or one past the end of this list, falls back to 0.
    r.typeIndex = remembered >= 0 && remembered < static_cast<int>(r.types.size()) ? remembered : 0;
    return r;
}

void FileChooser::rememberType(int typeIndex, const FileDialogRequest& r) {
    // A dialog that cannot tell the type in use leaves the remembered one.
    if (typeIndex < 0 || typeIndex >= static_cast<int>(r.types.size())) return;
    // The file is still opened when the type cannot be remembered.
    if (auto s = writeKey(config_, config::kFileTypeIndex, typeIndex); !s) dialogs_.error(s.message());
}

std::optional<std::filesystem::path> FileChooser::ChooseOpenFile(std::string_view filter,
                                                                 const std::optional<std::filesystem::path>& folder) {
    const FileDialogRequest r = request(filter, folder);
    auto answer = dialogs_.openFile(r);
    // A cancelled dialog leaves the remembered type unchanged.
    if (!answer) return std::nullopt;
    rememberType(answer->typeIndex, r);
    return answer->file;
}

std::vector<std::filesystem::path> FileChooser::ChooseOpenFiles(std::string_view filter,
                                                                const std::optional<std::filesystem::path>& folder) {
    const FileDialogRequest r = request(filter, folder);
    auto answer = dialogs_.openFiles(r);
    if (!answer) return {};
    rememberType(answer->typeIndex, r);
    return answer->files;
}

std::optional<std::filesystem::path> FileChooser::ChooseSaveFile(std::string_view filter,
                                                                 const std::optional<std::filesystem::path>& folder,
                                                                 std::string_view defaultExtension,
                                                                 std::string_view proposedName) {
    FileDialogRequest r = request(filter, folder);
    r.proposedName = proposedName;
    auto answer = dialogs_.saveFile(r);
    if (!answer) return std::nullopt;
    std::filesystem::path path = answer->file;
    // Only the last path component is checked, so a name under a folder like dir.v1 still gets the
    // extension.
    const bool nameHasDot = path.filename().string().find('.') != std::string::npos;
    // With "txt", "report" becomes "report.txt", while "report.old" stays as typed.
    if (!nameHasDot && !defaultExtension.empty()) path += "." + std::string(defaultExtension);
    // The existence check runs on the completed name, so the question names the file that would
    // really be written.
    if (std::filesystem::exists(path) && !dialogs_.question(std::string(kOverwriteQuestion) + path.string())) {
        return std::nullopt;
    }
    return path;
}

}  // namespace cf::app
