/*
 * Runs a media import: an open dialog, then app::importMediaFile under the hourglass. It returns
 * the lines, or shows the import's message and returns nothing.
 */
#include "ui/filter_dialogs/kinds/media_file_import.h"

#include "app/file_chooser.h"
#include "ui/hour_glass.h"

namespace cf::ui {

std::optional<std::filesystem::path> userFolderOf(const app::FilterDialogContext& context) {
    // An empty user folder counts as none.
    if (context.userFolder.empty()) return std::nullopt;
    return context.userFolder;
}

std::optional<std::vector<std::string>> importMediaLines(const app::FilterDialogContext& context,
                                                         const MediaFileImport& import) {
    app::FileChooser chooser(context.dialogs, context.config);
    const auto file =
        chooser.ChooseOpenFile(import.fileTypes, import.fromUserFolder ? userFolderOf(context) : std::nullopt);
    if (!file) return std::nullopt;
    app::MediaImport read;
    {
        // The hourglass covers only the read, so it is gone before any message box appears.
        HourGlass busy;
        read = app::importMediaFile(import.kind, *file, import.options);
    }
    // An empty message means the import succeeded.
    if (read.message.empty()) return std::move(read.lines);
    context.dialogs.information(read.message);
    return std::nullopt;
}

}  // namespace cf::ui
