// The main window's online services: the update checks, the message tips, the
// broadcast, the advertisement picture and the help page on demand. Their answers arrive on
// the UI thread; nothing downloaded is ever run.

#include <QCoreApplication>
#include <QDesktopServices>
#include <QProcess>
#include <QProgressBar>
#include <QShowEvent>
#include <QSizePolicy>
#include <QTimer>
#include <QToolBar>
#include <QUrl>

#include "app/download_on_demand.h"
#include "app/help_pages.h"
#include "app/online_config.h"
#include "app/online_service.h"
#include "app/update_check.h"
#include "app/updater_command.h"
#include "ui/ad_image.h"
#include "ui/broadcast_window.h"
#include "ui/help_viewer.h"
#include "ui/links_panel.h"
#include "ui/main_window.h"
#include "ui/modal_download.h"
#include "ui/msn_tip_window.h"
#include "ui/online_services.h"
#include "ui/qt_text.h"
#include "ui/update_info_dialog.h"

namespace cf::ui {

namespace {

// The advertisement picture is activated, and the broadcast asked for, this
// long after the window is shown.
constexpr std::chrono::seconds kAdStartDelay{1};
constexpr std::chrono::seconds kBroadcastDelay{3};
// Where the advertisements and their pictures are kept in the program folder.
constexpr const char* kAdFolder = "soft/ad/";

}  // namespace

// The advertisement banner at the right end of the tool bar.
void MainWindow::addAdvertisement() {
    auto* tools = findChild<QToolBar*>();
    auto* spacer = new QWidget(tools);
    spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    tools->addWidget(spacer);
    adImage_ = new TAdImage(session_.config(), tools);
    adImage_->setFixedSize(300, 40);
    tools->addWidget(adImage_);
}

void MainWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (!online_) startOnlineServices();
}

void MainWindow::startOnlineServices() {
    online_ = std::make_unique<OnlineServices>(session_.config(), session_.clock());
    QTimer::singleShot(app::kAtStartCheckDelay, this, [this] { checkForUpdate(app::UpdateCheckKind::AtStart); });
    QTimer::singleShot(app::kEvenDayCheckDelay, this, [this] {
        if (app::evenDayCheckDue(session_.config(), session_.clock().now()))
            checkForUpdate(app::UpdateCheckKind::EvenDay);
    });
    QTimer::singleShot(kAdStartDelay, this, [this] {
        if (!closing_) (void)adImage_->activate(session_.config(), session_.programFolder() / kAdFolder);
    });
    QTimer::singleShot(kBroadcastDelay, this, &MainWindow::fetchBroadcast);
    auto* messageTimer = new QTimer(this);
    messageTimer->setInterval(app::kMessageInterval);
    connect(messageTimer, &QTimer::timeout, this, &MainWindow::fetchMessages);
    QTimer::singleShot(app::kFirstMessageDelay, this, [this, messageTimer] {
        fetchMessages();
        messageTimer->start();
    });
}

// Messages that arrive while the tip window still shows earlier ones wait for
// the next request.
void MainWindow::fetchMessages() {
    if (!online_ || closing_ || tipWindow_) return;
    followOnlineWork(online_->messages.start([this](online::MessageList messages) {
        if (closing_) return;
        hotLinks_.add(messages);
        linksPanel_->setLinks(hotLinks_.links());
        if (tipWindow_) return;
        tipWindow_ = new TfrmMsnTip(std::move(messages));
        connect(this, &QObject::destroyed, tipWindow_, &QObject::deleteLater);
        tipWindow_->start();
    }));
}

// The one broadcast window shows the page again when it is still open.
void MainWindow::fetchBroadcast() {
    if (!online_ || closing_) return;
    followOnlineWork(online_->broadcast.start([this](const app::BroadcastPage& page) {
        if (closing_) return;
        if (!broadcast_) {
            broadcast_ = new TfrmBroadcast(app::homePage(session_.config()));
            connect(this, &QObject::destroyed, broadcast_, &QObject::deleteLater);
        }
        broadcast_->open(page);
    }));
}

void MainWindow::followOnlineWork(bool started) {
    if (!started) return;
    onlineProgress_->show();
    if (!onlineWatch_) {
        onlineWatch_ = new QTimer(this);
        onlineWatch_->setInterval(200);
        connect(onlineWatch_, &QTimer::timeout, this, [this] {
            if (online_ && online_->busy()) return;
            onlineProgress_->hide();
            onlineWatch_->stop();
        });
    }
    onlineWatch_->start();
}

// Silent when a check still runs, and at start when no server is configured.
void MainWindow::checkForUpdate(app::UpdateCheckKind kind) {
    if (!online_ || closing_) return;
    if (kind == app::UpdateCheckKind::Manual && app::serverBase(session_.config()).empty()) {
        dialogs_.information(app::noServerMessage(app::kUpdateCheckWork));
        return;
    }
    followOnlineWork(online_->updates.start(session_.config(), kind,
                                            [this](app::UpdateAnswer answer) { showUpdateAnswer(answer); }));
}

void MainWindow::showUpdateAnswer(const app::UpdateAnswer& answer) {
    using Show = app::UpdateAnswer::Show;
    if (closing_) return;
    switch (answer.show) {
    case Show::Nothing:
        return;
    case Show::Information:
        dialogs_.information(answer.message);
        return;
    case Show::Dialog: {
        Tfrm_UpdateInfo dialog(session_.config(), answer.info.version, answer.info.info, this);
        if (dialog.exec() == Tfrm_UpdateInfo::kUpgrade) runUpdate(answer.info.url);
        return;
    }
    case Show::Question:
        if (dialogs_.question(answer.message)) runUpdate(answer.info.url);
        return;
    }
}

// The configured updater takes over and the program ends; without one the
// browser gets the new program's address.
void MainWindow::runUpdate(const std::string& updateUrl) {
    const auto step = app::updateStep(session_.config(), utf8(QCoreApplication::applicationFilePath()), updateUrl);
    if (step.kind == app::UpdateStep::Kind::OpenAddress) {
        if (!QDesktopServices::openUrl(QUrl(qs(step.address)))) dialogs_.warning("无法打开网址：" + step.address);
        return;
    }
    QStringList arguments;
    for (const auto& argument : step.arguments) arguments << qs(argument);
    if (!QProcess::startDetached(qs(step.program), arguments)) {
        dialogs_.warning("无法运行升级程序：" + step.program);
        return;
    }
    // The updater is running: the program ends without the closing question.
    session_.close();
    closing_ = true;
    close();
}

// Downloads on demand go through the 文件下载 window over this one.
app::DownloadFile MainWindow::modalDownload() {
    return [this](const std::string& url, const std::filesystem::path& file) {
        return downloadModal(this, dialogs_, session_.config(), url, file);
    };
}

// A missing main help page is offered from the server first.
void MainWindow::openHelp() {
    const auto folder = session_.programFolder();
    if (!app::findHelpPage(helpFolders(folder), app::kMainHelpPage)) {
        if (!app::downloadOnDemand(dialogs_, app::serverBase(session_.config()),
                                   app::missingHelpPage(folder, app::kMainHelpPage), modalDownload()))
            return;
    }
    showHelpPage(app::kMainHelpPage, folder, this, &dialogs_);
}

}  // namespace cf::ui
