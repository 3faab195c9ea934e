/*
 * Opens numbered help pages. showHelpPage looks for the page in the program folder and in the
 * executable's folder, and warns when neither holds it. Otherwise it hands the file's URL to the
 * desktop, falling back to a help window of its own that deletes itself on close.
 */
#include "ui/help_viewer.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QKeyEvent>
#include <QTextBrowser>
#include <QUrl>

#include "app/help_pages.h"
#include "ui/qt_dialogs.h"
#include "ui/qt_text.h"

namespace cf::ui {

namespace {

// Esc closes the help window, as it closes the program's dialogs.
class HelpWindow : public QTextBrowser {
public:
    using QTextBrowser::QTextBrowser;

protected:
    void keyPressEvent(QKeyEvent* event) override {
        // Only Esc without modifiers closes; every other key keeps the browser's handling.
        if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
            close();
            return;
        }
        QTextBrowser::keyPressEvent(event);
    }
};

}  // namespace

QWidget* showInHelpWindow(const QUrl& page, QWidget* parent) {
    auto* browser = new HelpWindow(parent);
    // The Window flag makes it a separate top-level window that keeps its parent; WA_DeleteOnClose
    // frees it on close, so the returned pointer is not valid after closing.
    browser->setWindowFlag(Qt::Window);
    browser->setAttribute(Qt::WA_DeleteOnClose);
    browser->setObjectName("helpBrowser");
    browser->setWindowTitle(QStringLiteral("帮助"));
    browser->setOpenExternalLinks(true);
    browser->setSource(page);
    browser->resize(760, 600);
    browser->show();
    return browser;
}

app::HelpFolders helpFolders(const std::filesystem::path& programFolder) {
    // The second folder is the executable's directory as Qt reports it.
    return {programFolder, QCoreApplication::applicationDirPath().toStdString()};
}

void showHelpPage(int page, const std::filesystem::path& programFolder, QWidget* parent, app::Dialogs* dialogs) {
    const app::HelpFolders folders = helpFolders(programFolder);
    const auto file = app::findHelpPage(folders, page);
    if (!file) {
        const std::string message = app::missingHelpPageMessage(folders, page);
        if (dialogs != nullptr) {
            dialogs->warning(message);
        } else {
            // Without caller's dialogs, a temporary QtDialogs on the parent shows the warning.
            QtDialogs(parent).warning(message);
        }
        return;
    }
    const QUrl url = QUrl::fromLocalFile(qpath(*file));
    if (!QDesktopServices::openUrl(url)) showInHelpWindow(url, parent);
}

}  // namespace cf::ui
