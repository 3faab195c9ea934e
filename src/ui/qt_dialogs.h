#pragma once
// The dialogs interface of the workflows, shown as Qt message boxes and file
// dialogs over a parent window.

#include "app/dialogs.h"

#include <QString>

class QWidget;

namespace cf::ui {

// A file type as a Qt name filter: the type's label, then its masks in
// every letter case ("文本文件(*.Txt) (*.[Tt][Xx][Tt])"); the dialogs hide
// the part in the last brackets.
QString nameFilter(const app::FileType& type);

class QtDialogs : public app::Dialogs {
public:
    explicit QtDialogs(QWidget* parent) : parent_(parent) {}

    void information(std::string_view text) override;
    void warning(std::string_view text) override;
    void error(std::string_view text) override;
    void captionedInformation(std::string_view text, std::string_view caption) override;
    void captionedError(std::string_view text, std::string_view caption) override;
    bool question(std::string_view text) override;
    std::optional<app::FileDialogAnswer> openFile(const app::FileDialogRequest& request) override;
    std::optional<app::FileDialogAnswer> saveFile(const app::FileDialogRequest& request) override;
    std::optional<app::FilesDialogAnswer> openFiles(const app::FileDialogRequest& request) override;
    std::optional<std::filesystem::path> chooseFolder(std::string_view title,
                                                      const std::filesystem::path& start) override;

private:
    enum class Mode { Open, OpenSeveral, Save };
    std::optional<app::FilesDialogAnswer> fileDialog(const app::FileDialogRequest& request, Mode mode);

    QWidget* parent_;
};

}  // namespace cf::ui
