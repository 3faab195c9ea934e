/*
 * Output helpers shared by the assistant windows. They save the chart as a BMP in a folder, copy
 * the table page to a file the user names, and print either the chart or the page. Failures are
 * told to the user through app::Dialogs with fixed captions rather than returned.
 */
#include "ui/assistants/assistant_output.h"

#include <QImage>
#include <QTextBrowser>
#include <QTextDocument>
#include <QUrl>

#include "base/atomic_file.h"
#include "base/gbk.h"
#include "ui/qt_text.h"
#include "ui/report_output.h"

namespace cf::ui {

namespace {

constexpr std::string_view kSystemCaption = "系统提示";
constexpr std::string_view kErrorCaption = "错误";
constexpr std::string_view kPrintFailed = "对不起，打印失败！\r\n可能您没有正确安装打印机！";
constexpr const char* kJobTitle = "统计图表";

}  // namespace

std::filesystem::path chartBitmapFile(const std::filesystem::path& folder, const std::string& item) {
    std::string name = item;
    for (char& c : name)
        if (std::string_view("\\/:*?\"<>|").find(c) != std::string_view::npos) c = '_';
    return folder / (name + ".bmp");
}

void saveChartBitmap(QWidget& chart, const std::filesystem::path& folder, const std::string& item,
                     app::Dialogs& dialogs) {
    // grab() renders the widget as it is currently drawn.
    if (!chart.grab().save(qpath(chartBitmapFile(folder, item)), "BMP")) {
        dialogs.captionedError("统计图标存储错误！", kErrorCaption);
        return;
    }
    dialogs.captionedInformation("统计图标存储在" + folder.string() + "目录下", kSystemCaption);
}

void savePageAs(const QTextBrowser& page, app::FileChooser& chooser, app::Dialogs& dialogs) {
    const auto file = chooser.ChooseSaveFile("网页文件(*.htm)|*.htm|所有文件(*.*)|*.*", std::nullopt, "htm", "");
    if (!file) return;
    const std::filesystem::path shown = page.source().toLocalFile().toStdString();
    // The shown file is copied byte for byte. Only when it cannot be read is the browser's HTML
    // converted from UTF-8 to GBK and written instead.
    auto bytes = base::readFileBytes(shown);
    if (!bytes) bytes = base::utf8ToGbk(utf8(page.toHtml()));
    if (const base::Status status = base::writeFileAtomically(*file, *bytes); !status)
        dialogs.captionedError(status.message(), kErrorCaption);
}

void printAssistantView(QWidget* chart, const QTextBrowser& page, app::FileChooser& chooser, app::Dialogs& dialogs,
                        QWidget* parent) {
    PrintOutcome outcome = PrintOutcome::Failed;
    if (chart == nullptr) {
        outcome = printDocument(*page.document(), QString::fromUtf8(kJobTitle), chooser, parent);
    } else {
        // The chart image is wrapped in a one-image document, so the chart and the page go through
        // the same printDocument path. The resource name only links the img tag to the image.
        QTextDocument picture;
        picture.addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("chart.png")),
                            chart->grab().toImage());
        picture.setHtml(QStringLiteral("<img src=\"chart.png\">"));
        outcome = printDocument(picture, QString::fromUtf8(kJobTitle), chooser, parent);
    }
    // Only a Failed outcome is reported, and other outcomes pass silently.
    if (outcome == PrintOutcome::Failed) dialogs.captionedInformation(kPrintFailed, kSystemCaption);
}

}  // namespace cf::ui
