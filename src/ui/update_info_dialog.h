#pragma once
// Tfrm_UpdateInfo: the offer of a newer program version. Borderless, moved by
// dragging; the release notes arrive from a worker while it is open.
// "升  级" ends it with kUpgrade, "取  消" (and Escape) with kCancel.

#include <QDialog>

#include "app/release_notes.h"
#include "base/ext_ini_file.h"
#include "ui/qt_poster.h"

class QPlainTextEdit;

namespace cf::ui {

class Tfrm_UpdateInfo : public QDialog {
    Q_OBJECT
public:
    static constexpr int kUpgrade = 1;
    static constexpr int kCancel = 2;

    // `notesAddress` is the update information's "Info" address.
    Tfrm_UpdateInfo(const base::TExtIniFile& config, const std::string& version, const std::string& notesAddress,
                    QWidget* parent = nullptr);

    void reject() override { done(kCancel); }

private:
    QPlainTextEdit* notes_ = nullptr;
    QtPoster poster_;
    app::ReleaseNotes releaseNotes_;  // last: its worker ends before the rest goes
};

}  // namespace cf::ui
