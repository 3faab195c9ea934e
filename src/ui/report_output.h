#pragma once
// Printing and previewing a report page through Qt Print Support. Without a
// printer on the system the page goes into a PDF file the user names.

#include <QString>

#include "app/file_chooser.h"

class QTextDocument;
class QWidget;

namespace cf::ui {

enum class PrintOutcome { Printed, Cancelled, Failed };

PrintOutcome printDocument(const QTextDocument& document, const QString& jobTitle, app::FileChooser& chooser,
                           QWidget* parent);

// Qt's print preview of the document (of a PDF page when there is no printer).
void previewDocument(const QTextDocument& document, QWidget* parent);

}  // namespace cf::ui
