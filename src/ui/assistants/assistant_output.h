#pragma once
// "保存统计图表" and "打印统计图表" of the assistants: the chart as a bitmap
// in the program folder, the table page through the save dialog, and either
// one printed (a PDF file when the system has no printer).

#include <QString>

#include <filesystem>
#include <string>

#include "app/dialogs.h"
#include "app/file_chooser.h"

class QTextBrowser;
class QWidget;

namespace cf::ui {

// The chart's bitmap file: the item with the characters a file name cannot
// hold (path separators, ":" and the like) replaced by "_".
std::filesystem::path chartBitmapFile(const std::filesystem::path& folder, const std::string& item);

// Saves the widget's picture as item + ".bmp" and tells where, or that it failed.
void saveChartBitmap(QWidget& chart, const std::filesystem::path& folder, const std::string& item,
                     app::Dialogs& dialogs);

// The browser's page, as shown, into a file the user names.
void savePageAs(const QTextBrowser& page, app::FileChooser& chooser, app::Dialogs& dialogs);

// Prints the chart's picture, or the page when `chart` is null.
void printAssistantView(QWidget* chart, const QTextBrowser& page, app::FileChooser& chooser, app::Dialogs& dialogs,
                        QWidget* parent);

}  // namespace cf::ui
