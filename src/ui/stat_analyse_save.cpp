// "保存图形": the whole chart as a picture in a format Qt can write here.

#include <QImage>
#include <QImageWriter>
#include <QPainter>

#include "ui/chart_panel.h"
#include "ui/qt_text.h"
#include "ui/stat_analyse_window.h"

namespace cf::ui {

namespace {

// The format is null only for the GIF entry offered when no GIF writer exists, and savePicture
// refuses that entry.
struct PictureType {
    app::FileType type;
    const char* format;  // Qt's format name; nullptr when this system cannot write it
    const char* extension;
};

// GIF, BMP, JPEG and PNG as far as the image plugins write them; a missing
// GIF writer is said in the list itself.
std::vector<PictureType> pictureTypes() {
    const auto writable = QImageWriter::supportedImageFormats();
    std::vector<PictureType> types;
    const bool gif = writable.contains("gif");
    // The dialog's chosen type index points into this vector, so the dialog lists types in this
    // order: writable GIF, then BMP, JPEG and PNG, then the unwritable GIF.
    if (gif) types.push_back({{"GIF文件(*.GIF)", {"*.gif"}}, "gif", ".gif"});
    const PictureType others[] = {{{"BMP文件(*.BMP)", {"*.bmp"}}, "bmp", ".bmp"},
                                  {{"JPEG文件(*.JPG)", {"*.jpg"}}, "jpg", ".jpg"},
                                  {{"PNG文件(*.PNG)", {"*.png"}}, "png", ".png"}};
    for (const auto& type : others)
        if (writable.contains(type.format)) types.push_back(type);
    if (!gif) types.push_back({{"GIF文件(本机不能保存GIF图形)", {"*.gif"}}, nullptr, ".gif"});
    return types;
}

std::filesystem::path withExtension(std::filesystem::path file, const char* extension) {
    // The extension is added unless the file already ends in it, ignoring case: "a.PNG" stays as
    // it is, while "a.txt" becomes "a.txt.png".
    if (QString::fromStdString(file.extension().string()).compare(QLatin1String(extension), Qt::CaseInsensitive) != 0)
        file += extension;
    return file;
}

}  // namespace

void TfrmStatAnalyse::savePicture() {
    const auto* chart = model_.chart;
    if (chart == nullptr) return;
    const auto types = pictureTypes();
    // The suggested name is the chart's name, or its title when the name is empty.
    app::FileDialogRequest request{"保存图形", context_.programFolder, chart->name.empty() ? chart->title : chart->name,
                                   {}, 0};
    for (const auto& t : types) request.types.push_back(t.type);
    const auto answer = context_.dialogs.saveFile(request);
    if (!answer) return;
    // The returned index is clamped into the list, so an out-of-range answer picks the first or
    // last type.
    const auto& type = types.at(static_cast<std::size_t>(std::clamp(answer->typeIndex, 0, int(types.size()) - 1)));
    if (type.format == nullptr) {
        context_.dialogs.warning("本机不能保存GIF图形，请选择BMP、JPEG或PNG文件类型。");
        return;
    }
    const auto file = withExtension(answer->file, type.extension);
    auto& progress = context_.progress;
    progress.setText("正在保存图形，请稍等……");
    progress.setMaximum(0);
    progress.setPosition(0);
    progress.pump();
    const ChartPicture& shown = panel_->picture();
    // The panel's current picture is painted at its full size into a new image, and a null image
    // counts as a failed save.
    QImage image(chartPictureSize(shown), QImage::Format_RGB32);
    bool saved = !image.isNull();
    if (saved) {
        QPainter painter(&image);
        paintChart(painter, shown, image.rect());
        painter.end();
        saved = image.save(qpath(file), type.format);
    }
    progress.hide();
    if (saved) context_.dialogs.information("当前图形保存成功！");
    else context_.dialogs.error("图形保存失败，请检查文件名和磁盘空间：" + file.string());
}

}  // namespace cf::ui
