#pragma once
// Qt's own texts (standard buttons, file dialogs) in Chinese, like the rest
// of the program.

class QCoreApplication;

namespace cf::ui {

// Loads Qt's Simplified Chinese translation when it is installed.
void installQtTranslations(QCoreApplication& app);

}  // namespace cf::ui
