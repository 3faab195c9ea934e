/*
 * printDocument and previewDocument each use a high-resolution QPrinter that lives only for the
 * call. printDocument chooses the target (Qt's print dialog, or a PDF file when Qt lists no
 * printers) and turns the outcome into a PrintOutcome. previewDocument hands the document to Qt's
 * preview dialog, which renders it whenever it repaints.
 */
#include "ui/report_output.h"

#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTextDocument>

#include "ui/qt_text.h"

namespace cf::ui {

namespace {

// Asks for the PDF file that stands in for a printer.
bool choosePdfFile(QPrinter& printer, const QString& jobTitle, app::FileChooser& chooser) {
    // The suggested name is the job title plus ".pdf"; a dismissed chooser gives no file.
    auto file = chooser.ChooseSaveFile("PDF 文件(*.pdf)|*.pdf", std::nullopt, "pdf", utf8(jobTitle) + ".pdf");
    if (!file) return false;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(qpath(*file));
    return true;
}

}  // namespace

PrintOutcome printDocument(const QTextDocument& document, const QString& jobTitle, app::FileChooser& chooser,
                           QWidget* parent) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(jobTitle);
    if (QPrinterInfo::availablePrinters().isEmpty()) {
        // With no printer listed there is no print dialog, so choosing the PDF file takes its
        // place, and declining it counts as Cancelled.
        if (!choosePdfFile(printer, jobTitle, chooser)) return PrintOutcome::Cancelled;
    } else {
        QPrintDialog dialog(&printer, parent);
        if (dialog.exec() != QDialog::Accepted) return PrintOutcome::Cancelled;
    }
    if (!printer.isValid()) return PrintOutcome::Failed;
    document.print(&printer);
    // QTextDocument::print returns nothing, so the printer state after printing is the only sign
    // of failure.
    return printer.printerState() == QPrinter::Error ? PrintOutcome::Failed : PrintOutcome::Printed;
}

void previewDocument(const QTextDocument& document, QWidget* parent) {
    QPrinter printer(QPrinter::HighResolution);
    // Without a usable printer the preview is laid out as PDF pages.
    if (!printer.isValid() && QPrinterInfo::availablePrinters().isEmpty()) printer.setOutputFormat(QPrinter::PdfFormat);
    QPrintPreviewDialog dialog(&printer, parent);
    // The lambda holds the document by reference, which holds while exec blocks until the dialog
    // closes.
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, parent,
                     [&document](QPrinter* target) { document.print(target); });
    dialog.exec();
}

}  // namespace cf::ui
