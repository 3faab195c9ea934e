/*
 * Main window that displays app::MainSession's state and forwards commands to it. The constructor
 * builds the menus, toolbar, three step group boxes and status bar, starts a one-second timer and
 * then registers itself as the session's view; the destructor unregisters it. The refresh methods
 * read the session into widgets, blocking signals meanwhile so the widgets' change handlers do not
 * write the same values back. Menu commands are found by their text in commands_.
 */
#include "ui/main_window.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDialog>
#include <QDesktopServices>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QStatusBar>
#include <QTimer>

#include "app/config_keys.h"
#include "app/config_settings.h"
#include "app/invest_form.h"
#include "base/date_time.h"
#include "base/text_file.h"
#include "data/lot_func.h"
#include "ui/bet_list_view.h"
#include "ui/chip_code_frame.h"
#include "ui/common_filter_widget.h"
#include "ui/config_dialog.h"
#include "ui/filter_rows_page.h"
#include "ui/invest_dialog.h"
#include "ui/online_services.h"
#include "ui/filter_dialogs/filter_dialog_registry.h"
#include "ui/qt_text.h"
#include "ui/stat_analyse_window.h"

namespace cf::ui {

MainWindow::MainWindow(const QString& caption, app::MainSession& session, app::Dialogs& dialogs, QWidget* parent)
    : QMainWindow(parent), session_(session), dialogs_(dialogs) {
    setObjectName("TfrmMainBase");
    setWindowTitle(caption);
    buildMenus();
    buildToolBar();
    addAdvertisement();
    // This must follow buildMenus, because it looks up the three draw commands by text and
    // dereferences them. Passing null leaves them disabled until a database is given.
    setDrawDatabase(nullptr);
    auto* central = new QWidget(this);
    auto* steps = new QHBoxLayout(central);
    steps->setContentsMargins(6, 6, 6, 6);
    steps->addWidget(buildBetStep(), 0);
    steps->addWidget(buildFilterStep(), 1);
    steps->addWidget(buildResultStep(), 0);
    setCentralWidget(central);
    buildStatusBar();
    connect(selector_, &TfraChipCode::chartRequested, this,
            [this](int position) { openChart(positionTrendChart(position)); });
    resize(1366, 768);
    timer_ = new QTimer(this);
    connect(timer_, &QTimer::timeout, this, &MainWindow::onTick);
    timer_->start(1000);
    // Refreshing and the first tick run only after every build step, since they write the labels
    // those steps create.
    refreshAll();
    onTick();
    // Registering last means the session only calls back once every widget exists.
    session_.setView(*this);
}

MainWindow::~MainWindow() {
    // Pointing the session at BetSetView::none() keeps it from calling into a destroyed window.
    session_.setView(app::BetSetView::none());
}

void MainWindow::showBetSet() {
    refreshList();
    refreshStepOne();
}

void MainWindow::showStatus(std::string_view text) {
    statusText_->setText(qs(text));
}

QAction* MainWindow::command(const QString& text) const {
    auto it = commands_.find(text);
    return it == commands_.end() ? nullptr : it->second;
}

void MainWindow::refreshAll() {
    refreshIssues();
    refreshStepOne();
    refreshFilters();
    refreshList();
    dataPane_->setText(qs(session_.dataPaneText()));
}

void MainWindow::refreshIssues() {
    QSignalBlocker block(issueBox_);
    // Items are rebuilt only when the count differs, so an unchanged number of issues keeps the
    // existing texts. Having no selected index sets -1, which is an empty selection.
    if (issueBox_->count() != static_cast<int>(session_.issues().size())) {
        issueBox_->clear();
        for (const auto& issue : session_.issues()) issueBox_->addItem(qs(data::T3DLotFunc::ConvertIssue(issue.text)));
    }
    auto index = session_.selectedIssueIndex();
    issueBox_->setCurrentIndex(index ? static_cast<int>(*index) : -1);
}

void MainWindow::refreshStepOne() {
    QSignalBlocker block(selector_);
    selector_->setSelections(session_.selections);
    playType_->setText(QStringLiteral("投注方式：") + qs(session_.chip().PlayTypeText()));
    betCount_->setText(QStringLiteral("投注数量：%1 注").arg(session_.chip().Count()));
    betAmount_->setText(QStringLiteral("投注金额：%1 元").arg(session_.chip().Amount()));
}

void MainWindow::refreshFilters() {
    auto& panel = session_.panel();
    {
        QSignalBlocker blockOn(totalOn_), blockMin(totalMin_), blockMax(totalMax_);
        totalOn_->setChecked(panel.totalOn());
        // findText returns -1 for a text that is not in the list, which clears the combo's
        // selection.
        totalMin_->setCurrentIndex(totalMin_->findText(qs(panel.totalMin)));
        totalMax_->setCurrentIndex(totalMax_->findText(qs(panel.totalMax)));
        totalMin_->setEnabled(panel.totalOn());
        totalMax_->setEnabled(panel.totalOn());
    }
    common_->refresh();
    for (auto* page : rowPages_) page->refresh();
}

void MainWindow::refreshList() {
    const auto& codes = session_.chip().result().codes();
    list_->showCodes(codes);
    listCount_->setText(QStringLiteral("投注数：%1 注").arg(codes.size()));
    betCount_->setText(QStringLiteral("投注数量：%1 注").arg(session_.chip().Count()));
    betAmount_->setText(QStringLiteral("投注金额：%1 元").arg(session_.chip().Amount()));
    if (auto* undo = command(QStringLiteral("过滤恢复"))) undo->setEnabled(session_.undoEnabled());
    // The toggle and the loaded files change the direction too.
    const bool ascending = session_.chip().result().ascending();
    command(ascending ? QStringLiteral("升序排序(A)") : QStringLiteral("降序排序(D)"))->setChecked(true);
}

void MainWindow::onTick() {
    // tick() may change the selected issue, so the index is compared before and after, and the
    // issue box is refreshed only when it moved.
    auto before = session_.selectedIssueIndex();
    countdown_->setText(qs(session_.tick()));
    if (session_.selectedIssueIndex() != before) refreshIssues();
    clock_->setText(qs(base::formatDateTime(session_.clock().now())));
}

void MainWindow::listCommand(const std::function<bool()>& work) {
    // work reports whether the bet set changed, and the list is redrawn only when it returns true.
    if (work()) refreshList();
}

// A kind with a dialog of its own edits there; any other name (media
// filters, plug-ins) gets a plain editor of its lines.
void MainWindow::editRow(app::FilterRow& row) {
    // Rows with a library go to the plug-in editor before any settings are read.
    if (!row.library.empty()) return editPluginRow(row);
    std::string settings = session_.rowSettings(row);
    if (hasFilterDialog(row.name)) {
        const app::FilterDialogContext context = filterDialogContext();
        if (EditSettings(row.name, settings, context, this)) session_.setRowSettings(row, settings);
        return;
    }
    bool ok = false;
    // The editor shows LF line ends, while stored settings use CRLF. Cancelling leaves the
    // settings untouched.
    QString text = QInputDialog::getMultiLineText(this, qs(row.name), QStringLiteral("过滤条件（每行一个条件）："),
                                                  qs(settings).replace(QStringLiteral("\r\n"), QStringLiteral("\n")),
                                                  &ok);
    if (!ok) return;
    std::string crlf;
    // Each "\n" becomes "\r\n": "a\nb" is stored as "a\r\nb".
    for (char c : utf8(text)) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    session_.setRowSettings(row, crlf);
}

void MainWindow::openCalculator() {
    // No Dialogs and no home page are passed, so the calculator uses Qt's message boxes and shows
    // no link.
    TfrmInvest dialog(qs(app::kInvestCaption), this);
    dialog.exec();
}

void MainWindow::setDrawDatabase(data::Tdm3D* db) {
    db_ = db;
    for (const char* text : {"开奖数据更新", "数据维护", "中奖查询"}) command(QString::fromUtf8(text))->setEnabled(db_ != nullptr);
}

// Both draw dialogs change the stored draws: the window shows them afresh.
void MainWindow::openDrawDialog(QDialog& dialog) {
    dialog.exec();
    // The history is reloaded whatever exec returned.
    session_.reloadHistory();
    refreshAll();
}

void MainWindow::openSettings() {
    TfrmConfig dialog(session_.config(), session_.folder(), session_.programSettings(), this, &dialogs_);
    dialog.exec();
    // exec's result is not checked. Whatever dialog.settings() holds is handed back to the
    // session.
    session_.setProgramSettings(dialog.settings());
}

// The desktop's text editor on a scratch file of the program folder (a
// working file, removed when the program closes).
void MainWindow::openNotepad() {
    const auto file = session_.folder().path("~记事本.txt");
    // A missing file is created empty first. If that fails, the method returns without a message.
    if (!std::filesystem::exists(file) && !base::writeTextFile(file, "")) return;
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(qpath(file)))) dialogs_.warning("无法打开文本编辑器。");
}

// The configured calculator, else the first one found on the PATH.
void MainWindow::openCalculatorProgram() {
    QString command = qs(app::readKey(session_.config(), app::config::kCalculatorCommand)).trimmed();
    // The configured command is kept when non-empty. Otherwise the loop stops at the first of
    // these names found on the PATH.
    for (const char* name : {"gnome-calculator", "kcalc", "galculator", "qalculate-gtk", "mate-calc", "xcalc"}) {
        if (!command.isEmpty()) break;
        command = QStandardPaths::findExecutable(QString::fromUtf8(name));
    }
    // splitCommand honours quoting: "kcalc --x" gives program "kcalc" and arguments ["--x"]. An
    // empty command gives no words, hence the message.
    QStringList words = QProcess::splitCommand(command);
    if (words.isEmpty()) {
        dialogs_.information(app::noCalculatorMessage());
        return;
    }
    const QString program = words.takeFirst();
    if (!QProcess::startDetached(program, words)) dialogs_.warning("无法运行计算器：" + utf8(command));
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // Once a close is accepted, closing_ lets later close events through without asking again. The
    // timer is stopped so onTick no longer runs while the window is torn down.
    if (closing_ || session_.confirmClose()) {
        closing_ = true;
        timer_->stop();
        event->accept();
    } else {
        event->ignore();
    }
}

}  // namespace cf::ui
