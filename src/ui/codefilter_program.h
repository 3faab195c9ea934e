#pragma once
// The desktop program put together: program folder, database, session and
// main window, run until the main window closes.

#include <filesystem>
#include <memory>
#include <optional>

class QApplication;

namespace cf::ui {

class MainWindow;

class CodefilterProgram {
public:
    // Throws what setting up the program folder or the database throws.
    explicit CodefilterProgram(const std::optional<std::filesystem::path>& home);
    ~CodefilterProgram();
    CodefilterProgram(const CodefilterProgram&) = delete;
    CodefilterProgram& operator=(const CodefilterProgram&) = delete;

    MainWindow& window();

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

// Shows the main window and runs the event loop; returns its exit status.
int runCodefilter(QApplication& app, const std::optional<std::filesystem::path>& home);

}  // namespace cf::ui
