/*
 * Implements app::Dialogs with Qt. Message calls become QMessageBox calls with the program's
 * caption. The file calls all go through fileDialog, which builds a QFileDialog from the request
 * and returns the chosen files with the index of the chosen type; the single-file calls keep only
 * the first file.
 */
#include "ui/qt_dialogs.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QStringList>

#include "app/file_chooser.h"
#include "base/file_mask.h"
#include "ui/qt_text.h"

namespace cf::ui {

// Puts each mask, turned into its any-case pattern, after the type's label, separated by spaces: a
// label with two masks gives "label (m1 m2)", with both patterns ignoring letter case.
QString nameFilter(const app::FileType& type) {
    QStringList masks;
    for (const auto& m : type.masks) masks << qs(base::anyCaseMask(m));
    return qs(app::fileTypeLabel(type)) + " (" + masks.join(' ') + ")";
}

void QtDialogs::information(std::string_view text) { captionedInformation(text, app::kMessageCaption); }

void QtDialogs::captionedInformation(std::string_view text, std::string_view caption) {
    QMessageBox::information(parent_, qs(caption), qs(text));
}

void QtDialogs::warning(std::string_view text) {
    QMessageBox::warning(parent_, qs(app::kMessageCaption), qs(text));
}

void QtDialogs::error(std::string_view text) { captionedError(text, app::kMessageCaption); }

void QtDialogs::captionedError(std::string_view text, std::string_view caption) {
    QMessageBox::critical(parent_, qs(caption), qs(text));
}

// No is the default button, so pressing Enter answers no; the result is true only for Yes.
bool QtDialogs::question(std::string_view text) {
    return QMessageBox::question(parent_, qs(app::kMessageCaption), qs(text), QMessageBox::Yes | QMessageBox::No,
                                 QMessageBox::No) == QMessageBox::Yes;
}

std::optional<app::FilesDialogAnswer> QtDialogs::fileDialog(const app::FileDialogRequest& request, Mode mode) {
    const bool save = mode == Mode::Save;
    QFileDialog dialog(parent_, qs(request.title));
    // Given a folder that is not there, the dialog would start elsewhere and
    // type the folder's name into the name field.
    if (std::filesystem::is_directory(request.folder)) dialog.setDirectory(qpath(request.folder));
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save                        ? QFileDialog::AnyFile
                       : mode == Mode::OpenSeveral ? QFileDialog::ExistingFiles
                                                   : QFileDialog::ExistingFile);
    // The program asks its own overwrite question.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
    // The label names the masks as the user knows them; the patterns behind it match any letter case.
    dialog.setOption(QFileDialog::HideNameFilterDetails, true);
    QStringList filters;
    QStringList labels;
    for (const auto& t : request.types) {
        filters << nameFilter(t);
        labels << qs(app::fileTypeLabel(t));
    }
    dialog.setNameFilters(filters);
    // A typeIndex outside the filter list leaves the dialog on its first filter.
    if (request.typeIndex >= 0 && request.typeIndex < filters.size()) {
        dialog.selectNameFilter(filters[request.typeIndex]);
    }
    // A proposed name is filled in only when saving; open dialogs start with an empty name.
    if (save && !request.proposedName.empty()) dialog.selectFile(qs(request.proposedName));
    // Cancelling, or accepting with no file, gives nullopt, so an answer always carries at least
    // one file.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    // Some Qt versions answer with the label alone when the details are hidden.
    const QString chosen = dialog.selectedNameFilter();
    // Matches the full filter first, then the label. If neither matches, indexOf gives -1, which
    // is passed on as the type index.
    const qsizetype index = filters.contains(chosen) ? filters.indexOf(chosen) : labels.indexOf(chosen);
    app::FilesDialogAnswer answer{{}, static_cast<int>(index)};
    for (const QString& file : dialog.selectedFiles()) answer.files.emplace_back(file.toStdString());
    return answer;
}

namespace {

// front() relies on fileDialog never answering with an empty file list.
std::optional<app::FileDialogAnswer> firstFile(std::optional<app::FilesDialogAnswer> answer) {
    if (!answer) return std::nullopt;
    return app::FileDialogAnswer{answer->files.front(), answer->typeIndex};
}

}  // namespace

std::optional<app::FileDialogAnswer> QtDialogs::openFile(const app::FileDialogRequest& request) {
    return firstFile(fileDialog(request, Mode::Open));
}

std::optional<app::FileDialogAnswer> QtDialogs::saveFile(const app::FileDialogRequest& request) {
    return firstFile(fileDialog(request, Mode::Save));
}

std::optional<app::FilesDialogAnswer> QtDialogs::openFiles(const app::FileDialogRequest& request) {
    return fileDialog(request, Mode::OpenSeveral);
}

std::optional<std::filesystem::path> QtDialogs::chooseFolder(std::string_view title,
                                                             const std::filesystem::path& start) {
    // The start folder is used only if it exists; otherwise an empty string lets Qt choose where
    // to start.
    const QString from = std::filesystem::is_directory(start) ? qpath(start) : QString();
    QString folder = QFileDialog::getExistingDirectory(parent_, qs(title), from);
    // Qt returns an empty string when the user cancels, and that becomes nullopt.
    if (folder.isEmpty()) return std::nullopt;
    return folder.toStdString();
}

}  // namespace cf::ui
