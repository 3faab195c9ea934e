#pragma once
// The dialogs of a command: messages go to the output streams, every question
// gets the same answer, and no file or folder is ever chosen.

#include <optional>
#include <ostream>

#include "app/dialogs.h"
#include "cli/cli_io.h"

namespace cf::cli {

class CliDialogs : public app::Dialogs {
public:
    explicit CliDialogs(CliIo& io, bool answer = false) : io_(io), answer_(answer) {}
    void information(std::string_view text) override { io_.out << text << '\n'; }
    void warning(std::string_view text) override { io_.err << text << '\n'; }
    void error(std::string_view text) override { io_.err << text << '\n'; }
    // The question goes to standard error; its answer is fixed.
    bool question(std::string_view text) override {
        io_.err << text << '\n';
        return answer_;
    }
    std::optional<app::FileDialogAnswer> openFile(const app::FileDialogRequest&) override { return std::nullopt; }
    std::optional<app::FileDialogAnswer> saveFile(const app::FileDialogRequest&) override { return std::nullopt; }
    std::optional<std::filesystem::path> chooseFolder(std::string_view, const std::filesystem::path&) override {
        return std::nullopt;
    }

private:
    CliIo& io_;
    bool answer_;
};

}  // namespace cf::cli
