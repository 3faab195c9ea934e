/*
 * Builds the frameless update prompt. It has a bold heading from the program title, the text for
 * the given version, a read-only box for release notes, and two buttons that close the dialog with
 * kUpgrade or kCancel. The release notes are fetched by releaseNotes_ through an HTTP client set
 * up with the config's proxy settings. Their text reaches the box through a callback.
 */
#include "ui/update_info_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/online_config.h"
#include "app/update_check.h"
#include "app/updater_command.h"
#include "ui/named_button.h"
#include "ui/qt_text.h"
#include "ui/window_drag.h"

namespace cf::ui {

Tfrm_UpdateInfo::Tfrm_UpdateInfo(const base::TExtIniFile& config, const std::string& version,
                                 const std::string& notesAddress, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint),
      releaseNotes_(online::HttpClient(app::proxySettings(config)), poster_) {
    setObjectName("frm_UpdateInfo");
    setWindowTitle(qs(app::updateDialogHeading(app::kProgramTitle)));
    auto* heading = new QLabel(windowTitle(), this);
    heading->setObjectName("lblHeading");
    QFont bold = heading->font();
    bold.setBold(true);
    // The heading is two points larger than the label's default font.
    bold.setPointSize(bold.pointSize() + 2);
    heading->setFont(bold);
    auto* text = new QLabel(qs(app::updateDialogText(version)), this);
    text->setObjectName("lblText");
    text->setWordWrap(true);
    notes_ = new QPlainTextEdit(this);
    notes_->setObjectName("memNotes");
    notes_->setReadOnly(true);
    auto* upgrade = textButton("btnUpgrade", "升  级", this, 90);
    auto* cancel = textButton("btnCancel", "取  消", this, 90);
    upgrade->setDefault(true);
    connect(upgrade, &QPushButton::clicked, this, [this] { done(kUpgrade); });
    connect(cancel, &QPushButton::clicked, this, [this] { done(kCancel); });

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(upgrade);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    layout->addWidget(text);
    layout->addWidget(notes_, 1);
    layout->addLayout(buttons);
    // Without a window frame, the style sheet draws a one-pixel border around the dialog.
    setStyleSheet("QDialog#frm_UpdateInfo { border: 1px solid palette(dark); }");
    resize(460, 340);
    WindowDrag::enable(this);

    // When the fetch cannot be started, the failure text is shown at once. Otherwise the box stays
    // empty until the callback fills it.
    if (!releaseNotes_.start(config, notesAddress, [this](std::string notes) { notes_->setPlainText(qs(notes)); }))
        notes_->setPlainText(qs(app::kReleaseNotesFailed));
}

}  // namespace cf::ui
