#pragma once
// The desktop program put together: program folder, database, session and
// main window, run until the main window closes.

#include <filesystem>
#include <optional>

class QApplication;

namespace cf::ui {

// Runs the event loop; returns its exit status. Throws what setting up the
// program folder or the database throws.
int runCodefilter(QApplication& app, const std::optional<std::filesystem::path>& home);

}  // namespace cf::ui
