#pragma once
// How the program's workflows talk to the user. Every box is captioned
// "系统提示"; the Qt layer, the command line and the tests implement this.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace cf::app {

inline constexpr std::string_view kMessageCaption = "系统提示";

// One entry of a file dialog's type list: "投注结果文件(*.3dc)" with its masks.
struct FileType {
    std::string description;
    std::vector<std::string> masks;  // "*.3dc"
};

struct FileDialogRequest {
    std::string title;
    std::filesystem::path folder;       // starting folder
    std::string proposedName;           // save dialogs only
    std::vector<FileType> types;
    int typeIndex = 0;                  // the type shown first
};

struct FileDialogAnswer {
    std::filesystem::path file;
    int typeIndex = 0;  // the type the user chose
};

struct FilesDialogAnswer {
    std::vector<std::filesystem::path> files;  // in the order the dialog gives them
    int typeIndex = 0;
};

class Dialogs {
public:
    virtual ~Dialogs() = default;

    virtual void information(std::string_view text) = 0;
    virtual void warning(std::string_view text) = 0;
    virtual void error(std::string_view text) = 0;
    // Yes/No question; true for Yes.
    virtual bool question(std::string_view text) = 0;
    // A box with a caption of its own ("错误", "提示"); where no caption is
    // shown (the command line, the tests) the text alone.
    virtual void captionedInformation(std::string_view text, std::string_view /*caption*/) { information(text); }
    virtual void captionedError(std::string_view text, std::string_view /*caption*/) { error(text); }

    // Nothing when the user cancels.
    virtual std::optional<FileDialogAnswer> openFile(const FileDialogRequest& request) = 0;
    virtual std::optional<FileDialogAnswer> saveFile(const FileDialogRequest& request) = 0;
    // An open dialog allowing several files. Where only one can be picked
    // (the command line), it is that one.
    virtual std::optional<FilesDialogAnswer> openFiles(const FileDialogRequest& request) {
        auto one = openFile(request);
        if (!one) return std::nullopt;
        return FilesDialogAnswer{{one->file}, one->typeIndex};
    }
    virtual std::optional<std::filesystem::path> chooseFolder(std::string_view title,
                                                              const std::filesystem::path& start) = 0;
};

}  // namespace cf::app
