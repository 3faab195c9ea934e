#pragma once
// Opens the program's help pages by number.

#include <filesystem>

#include "app/dialogs.h"
#include "app/help_pages.h"

class QUrl;
class QWidget;

namespace cf::ui {

// The help folders of the program folder and of the executable's folder.
app::HelpFolders helpFolders(const std::filesystem::path& programFolder);

// Opens help page `page` (below 100: the first page) in the desktop's
// browser, or in a help window of the program when no browser starts. A
// page in neither help folder is reported through `dialogs` (Qt's message
// boxes when null).
void showHelpPage(int page, const std::filesystem::path& programFolder, QWidget* parent,
                  app::Dialogs* dialogs = nullptr);

// The program's help window on a page: a window of its own that follows the
// pages' links, closes with Esc and is freed when closed.
QWidget* showInHelpWindow(const QUrl& page, QWidget* parent);

}  // namespace cf::ui
