/*
 * Builds the draw data update dialog from a range tree, a settings group, a progress group and a
 * button row, then runs either the draw update or the game-rule update when the user clicks. Both
 * workflows report back through callbacks that end in ended(), which unlocks the controls.
 * setRunning locks both start buttons for the whole run, so the buttons start only one run at a
 * time. Closing during a run is deferred: reject stops the run and sets closeWhenEnded_, and ended
 * then closes. Every close passes through done, which writes the keep option to the config.
 */
#include "ui/draw_update_dialog.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <utility>

#include "app/online_config.h"
#include "ui/download_dialog.h"
#include "ui/qt_text.h"
#include "ui/named_button.h"

namespace cf::ui {

namespace {

using Entry = app::DateRangeEntry;

// A bar of the dialog as the workflow's progress; the workflow never waits
// on the UI thread, so there is nothing to pump and no flag to poll.
class BarProgress : public app::Progress {
public:
    // Passes a workflow's progress to one bar. Text, pumping and hiding are ignored, and
    // cancelling goes through the workflow's own cancel rather than this flag.
    explicit BarProgress(QProgressBar* bar) : bar_(bar) {}

    // A maximum of 0 becomes 1, so an empty run shows an empty bar rather than Qt's busy
    // indicator, which a bar with maximum 0 would show.
    void setMaximum(int maximum) override { bar_->setMaximum(std::max(maximum, 1)); }
    void setText(std::string_view) override {}
    void setPosition(int position) override { bar_->setValue(position); }
    bool cancelled() const override { return false; }
    void pump() override {}
    void hide() override {}

private:
    QProgressBar* bar_;
};

// Only year, month and day cross between the two date types.
QDate qdate(const base::DateTime& t) { return QDate(t.year, t.month, t.day); }
base::DateTime dateOf(const QDate& d) { return {d.year(), d.month(), d.day()}; }

QPushButton* button(const char* name, const char* text, QWidget* parent) { return textButton(name, text, parent, 96); }

// Date boxes drop down a calendar and show dates as year-month-day.
QDateEdit* dateBox(const char* name, const QDate& date, QWidget* parent) {
    auto* box = new QDateEdit(date, parent);
    box->setObjectName(name);
    box->setCalendarPopup(true);
    box->setDisplayFormat("yyyy-MM-dd");
    return box;
}

}  // namespace

// Each workflow gets its own HTTP client built from the config's proxy settings, and both share
// the dialog's poster.
TfrmDataUpdate::TfrmDataUpdate(data::Tdm3D& db, base::TExtIniFile& config, const base::ProgramFolder& folder,
                               app::Dialogs& dialogs, const app::Clock& clock, QWidget* parent)
    : QDialog(parent),
      db_(db),
      config_(config),
      dialogs_(dialogs),
      clock_(clock),
      history_(db),
      update_(db, history_, online::HttpClient(app::proxySettings(config)), dialogs, poster_),
      gameRules_(db, folder, online::HttpClient(app::proxySettings(config)), dialogs, poster_) {
    setObjectName("frmDataUpdate");
    setWindowTitle(qs(app::kDrawUpdateCaption));
    // The tree sits on the left, settings over progress on the right with progress taking the
    // spare height, and the buttons along the bottom.
    auto* right = new QVBoxLayout;
    right->addWidget(createSettings());
    right->addWidget(createProgress(), 1);
    auto* top = new QHBoxLayout;
    top->addWidget(createRangeTree());
    top->addLayout(right, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top, 1);
    layout->addWidget(createButtons());
    frmDownLoad_ = new TfrmDownLoad(this);
    // The download window's cancel reaches only the game-rule update, which is the run that shows
    // that window.
    connect(frmDownLoad_, &TfrmDownLoad::cancelRequested, this, [this] { gameRules_.cancel(); });
    resize(720, 480);
    // This runs last because it touches every control created above; it sets the idle state, with
    // Stop disabled.
    setRunning(false);
}

QWidget* TfrmDataUpdate::createRangeTree() {
    tvwDateRange_ = new QTreeWidget(this);
    tvwDateRange_->setObjectName("tvwDateRange");
    tvwDateRange_->setHeaderHidden(true);
    tvwDateRange_->setFixedWidth(170);
    auto* root = new QTreeWidgetItem(tvwDateRange_, {QStringLiteral("开奖数据更新")});
    // The root is enabled but not selectable, and the click handler below ignores it because it
    // has no parent.
    root->setFlags(Qt::ItemIsEnabled);
    const std::pair<const char*, Entry> entries[] = {{"本日数据", Entry::Today},
                                                     {"本周数据", Entry::Week},
                                                     {"本月数据", Entry::Month},
                                                     {"智能数据更新", Entry::Smart},
                                                     {"自定义日期范围", Entry::Custom}};
    for (const auto& [text, entry] : entries) {
        auto* item = new QTreeWidgetItem(root, {QString::fromUtf8(text)});
        // Each child keeps its range entry as an int in the user role, which is read back on
        // click.
        item->setData(0, Qt::UserRole, static_cast<int>(entry));
        item->setSizeHint(0, QSize(0, fontMetrics().height() + 10));
    }
    tvwDateRange_->expandAll();
    tvwDateRange_->setCurrentItem(root->child(0));  // both dates start at today
    connect(tvwDateRange_, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* item) {
                if (item->parent()) pickRange(static_cast<Entry>(item->data(0, Qt::UserRole).toInt()));
            });
    return tvwDateRange_;
}

QWidget* TfrmDataUpdate::createSettings() {
    auto* box = new QGroupBox(QStringLiteral("更新范围"), this);
    const QDate today = qdate(clock_.now());
    dtpBegin_ = dateBox("dtpBegin", today, box);
    dtpEnd_ = dateBox("dtpEnd", today, box);
    // The keep option comes from the config, and the count box follows the check box both here and
    // on every toggle.
    const auto keep = app::readKeepOption(config_);
    chkKeepData_ = new QCheckBox(QStringLiteral("只保留近"), box);
    chkKeepData_->setObjectName("chkKeepData");
    chkKeepData_->setChecked(keep.keep);
    edtTopData_ = new QSpinBox(box);
    edtTopData_->setObjectName("edtTopData");
    edtTopData_->setRange(1, 1000000);
    edtTopData_->setValue(keep.count);
    edtTopData_->setEnabled(keep.keep);
    connect(chkKeepData_, &QCheckBox::toggled, edtTopData_, &QWidget::setEnabled);

    auto* dates = new QHBoxLayout;
    dates->addWidget(dtpBegin_, 1);
    dates->addWidget(new QLabel(QStringLiteral("至"), box));
    dates->addWidget(dtpEnd_, 1);
    auto* keepRow = new QHBoxLayout;
    keepRow->addWidget(chkKeepData_);
    keepRow->addWidget(edtTopData_);
    keepRow->addWidget(new QLabel(QStringLiteral("期数据"), box));
    keepRow->addStretch();
    auto* form = new QVBoxLayout(box);
    form->addLayout(dates);
    form->addLayout(keepRow);
    return box;
}

QWidget* TfrmDataUpdate::createProgress() {
    auto* box = new QGroupBox(QStringLiteral("更新进度"), this);
    prgTotal_ = new QProgressBar(box);
    prgTotal_->setObjectName("prgTotal");
    prgDay_ = new QProgressBar(box);
    prgDay_->setObjectName("prgDay");
    for (auto* bar : {prgTotal_, prgDay_}) bar->setValue(0);
    // The bars are wrapped once and the wrappers live as long as the dialog, because each run's
    // view refers to them.
    totalBar_ = std::make_unique<BarProgress>(prgTotal_);
    dayBar_ = std::make_unique<BarProgress>(prgDay_);
    lstUpdateInfo_ = new QListWidget(box);
    lstUpdateInfo_->setObjectName("lstUpdateInfo");
    auto* bars = new QFormLayout;
    bars->addRow(QStringLiteral("总进度："), prgTotal_);
    bars->addRow(QStringLiteral("当日进度："), prgDay_);
    auto* layout = new QVBoxLayout(box);
    layout->addLayout(bars);
    layout->addWidget(lstUpdateInfo_, 1);
    return box;
}

QWidget* TfrmDataUpdate::createButtons() {
    auto* box = new QWidget(this);
    btnGameRule_ = button("btnGameRule", "彩票玩法更新", box);
    btnUpdate_ = button("btnUpdate", "开始更新", box);
    btnStop_ = button("btnStop", "停止更新", box);
    btnClose_ = button("btnClose", "关 闭", box);
    btnUpdate_->setDefault(true);
    connect(btnGameRule_, &QPushButton::clicked, this, &TfrmDataUpdate::updateGameRules);
    connect(btnUpdate_, &QPushButton::clicked, this, &TfrmDataUpdate::startUpdate);
    connect(btnStop_, &QPushButton::clicked, this, &TfrmDataUpdate::stop);
    connect(btnClose_, &QPushButton::clicked, this, &QDialog::accept);
    auto* layout = new QHBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(btnGameRule_);
    layout->addStretch();
    layout->addWidget(btnUpdate_);
    layout->addWidget(btnStop_);
    layout->addWidget(btnClose_);
    return box;
}

void TfrmDataUpdate::pickRange(Entry entry) {
    // The chosen entry, the dates now shown, today and the database go to app::pickDateRange, and
    // its range replaces both dates.
    const auto picked = app::pickDateRange(entry, range(), clock_.now(), db_);
    dtpBegin_->setDate(qdate(picked.begin));
    dtpEnd_->setDate(qdate(picked.end));
}

app::DateRange TfrmDataUpdate::range() const { return {dateOf(dtpBegin_->date()), dateOf(dtpEnd_->date())}; }

app::KeepOption TfrmDataUpdate::keepOption() const { return {chkKeepData_->isChecked(), edtTopData_->value()}; }

void TfrmDataUpdate::startUpdate() {
    lstUpdateInfo_->clear();
    // The view routes both bars and every detail line to the dialog; each line is appended and the
    // list is scrolled to show it.
    const app::DrawUpdateView view{*totalBar_, *dayBar_, [this](const std::string& line) {
                                       lstUpdateInfo_->addItem(qs(line));
                                       lstUpdateInfo_->scrollToBottom();
                                   }};
    // Controls lock before the start so nothing can change mid-run; a refused start unlocks them
    // at once through ended().
    setRunning(true);
    // The workflow shows every message itself; the outcome has nothing more to show.
    if (!update_.start({range(), app::serverBase(config_), keepOption()}, view, [this](const auto&) { ended(); }))
        ended();
}

void TfrmDataUpdate::updateGameRules() {
    setRunning(true);
    // This follows the same pattern as the draw update, with the download window as its progress;
    // the callback's int is ignored.
    if (!gameRules_.start(app::serverBase(config_), *frmDownLoad_, [this](int) { ended(); })) ended();
}

void TfrmDataUpdate::stop() {
    // Both workflows are cancelled, because the dialog does not record which one is running.
    update_.cancel();
    gameRules_.cancel();
}

void TfrmDataUpdate::ended() {
    setRunning(false);
    // std::exchange reads and clears the flag together, so a close deferred by reject happens
    // once; reject now sees running_ as false and closes.
    if (std::exchange(closeWhenEnded_, false)) reject();
}

void TfrmDataUpdate::setRunning(bool running) {
    running_ = running;
    if (running)
        setCursor(Qt::BusyCursor);
    else
        unsetCursor();
    // Inputs and the start and close buttons are locked while running. Afterwards the count box
    // stays disabled when keeping is off, which keeps the check box rule.
    for (QWidget* w : std::initializer_list<QWidget*>{tvwDateRange_, dtpBegin_, dtpEnd_, btnUpdate_, btnGameRule_, btnClose_})
        w->setEnabled(!running);
    chkKeepData_->setEnabled(!running);
    edtTopData_->setEnabled(!running && chkKeepData_->isChecked());
    btnStop_->setEnabled(running);
}

void TfrmDataUpdate::reject() {
    // While running, the close waits: the run is stopped, and ended() calls reject again.
    if (running_) {
        closeWhenEnded_ = true;
        stop();
        return;
    }
    QDialog::reject();
}

// QDialog's accept and reject both end here, so the keep option is written whichever way the
// window closes.
void TfrmDataUpdate::done(int result) {
    // A close request during a run is dropped and the window stays open.
    if (running_) return;
    // The window closes either way; a keep option that cannot be stored is said.
    if (auto written = app::writeKeepOption(config_, keepOption()); !written) dialogs_.error(written.message());
    QDialog::done(result);
}

}  // namespace cf::ui
