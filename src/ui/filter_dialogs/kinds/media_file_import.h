#pragma once
// The file imports of the media dialogs: the open dialog with the dialog's
// file types, then, under the hourglass, what the kind takes from the
// chosen file. The import's message is shown as information.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/filter_dialogs/filter_dialog_context.h"
#include "app/filter_dialogs/media_import.h"

namespace cf::ui {

struct MediaFileImport {
    std::string_view kind;
    std::string_view fileTypes;  // "投注结果文件(*.txt)|*.txt|..."
    // The open dialog starts in the user folder, else where it was left.
    bool fromUserFolder = false;
    app::MediaImportOptions options = {};
};

// Nothing when the user cancelled or the file gave a message instead.
std::optional<std::vector<std::string>> importMediaLines(const app::FilterDialogContext& context,
                                                         const MediaFileImport& import);

// Where the dialogs' files start: the user folder when there is one.
std::optional<std::filesystem::path> userFolderOf(const app::FilterDialogContext& context);

}  // namespace cf::ui
