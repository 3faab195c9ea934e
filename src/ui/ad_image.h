#pragma once
// TAdImage: the advertisement picture of the main window. Activating it
// fetches the advertisement list and pictures on a worker (or reads the kept
// "ad.dat"); a one-second timer then rotates the pictures, each stretched to
// the control, with its text as hint and its link opened on a click.

#include <QLabel>
#include <QTimer>

#include <filesystem>
#include <string>

#include "app/ad_rotation.h"
#include "app/ad_service.h"
#include "base/ext_ini_file.h"
#include "ui/qt_poster.h"

namespace cf::ui {

class TAdImage : public QLabel {
    Q_OBJECT
public:
    // The proxy settings are read from `config` now.
    TAdImage(const base::TExtIniFile& config, QWidget* parent = nullptr);

    // Fetches into `folder` and starts the rotation. False while an earlier
    // activation still fetches.
    bool activate(const base::TExtIniFile& config, const std::filesystem::path& folder);
    const std::string& link() const { return link_; }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void tick();

    app::AdRotation rotation_;
    std::string link_;
    QTimer ticker_;
    QtPoster poster_;
    app::AdService service_;  // last: its worker ends before the rest goes
};

}  // namespace cf::ui
