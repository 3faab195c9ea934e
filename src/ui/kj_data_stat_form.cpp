/*
 * Builds the statistics window: a range bar with two issue combo boxes and four buttons, a tree of
 * page kinds grouped as analysis::statPageItems lists them, and a QTextBrowser that shows the
 * built page. Each text change in the range boxes goes straight into pages_ through
 * setLower/setUpper. Choosing a tree leaf calls BuildPage, which has pages_ write the page and
 * then shows that file. kind_ holds the last kind that passed the lookup in BuildPage, and refresh
 * and save do nothing while it is still 0. Warnings go through the injected dialogs, and the
 * window deletes itself on close.
 */
#include "ui/kj_data_stat_form.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSplitter>
#include <QTextBrowser>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "app/config_keys.h"
#include "app/file_chooser.h"
#include "app/stat_templates.h"
#include "base/atomic_file.h"
#include "data/dm_3d.h"
#include "ui/hour_glass.h"
#include "ui/named_button.h"
#include "ui/qt_text.h"
#include "ui/report_output.h"

namespace cf::ui {

namespace {

// Each leaf item stores its page kind under this role. Group items store nothing under it, which
// is how itemChosen tells them apart.
constexpr int kKindRole = Qt::UserRole;

// On failure it warns with the database's last error and returns an empty list, so the window
// still opens, with empty range boxes.
std::vector<analysis::LotInfo> loadDraws(const data::Tdm3D& db, app::Dialogs& dialogs) {
    auto draws = app::loadLotInfo(db);
    if (draws) return std::move(*draws);
    dialogs.warning("读取开奖数据失败：" + db.LastError());
    return {};
}

}  // namespace

TKjDataStatForm::TKjDataStatForm(const data::Tdm3D& db, const base::ProgramFolder& folder, base::TExtIniFile& config,
                                 app::Dialogs& dialogs, QWidget* parent)
    : QDialog(parent, Qt::Window | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint),
      config_(config),
      dialogs_(dialogs),
      pages_(std::make_unique<app::StatPageFiles>(folder, loadDraws(db, dialogs), db.GameName(db.LotteryId()))) {
    setObjectName(QStringLiteral("KjDataStatForm"));
    setWindowTitle(QStringLiteral("图表统计分析"));
    setAttribute(Qt::WA_DeleteOnClose);
    resize(960, 640);

    browser_ = new QTextBrowser(this);
    browser_->setObjectName(QStringLiteral("wbStat"));
    // Pictures of the pages ("Stat_Pic/...") are looked up beside the page.
    browser_->setSearchPaths({qpath(folder.path(app::kStatFolder))});
    // Stretch factor 1 on index 1 gives all extra width to the browser while the list keeps its
    // width. The initial sizes 180 + 780 add up to the 960 window width.
    auto* split = new QSplitter(Qt::Horizontal, this);
    split->addWidget(pageList());
    split->addWidget(browser_);
    split->setStretchFactor(1, 1);
    split->setSizes({180, 780});

    auto* status = new QLabel(QStringLiteral("欢迎您使用衡码星系列软件"), this);
    status->setObjectName(QStringLiteral("stbStat"));
    status->setFrameShape(QFrame::Panel);
    status->setFrameShadow(QFrame::Sunken);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(rangeBar());
    layout->addWidget(split, 1);
    layout->addWidget(status);
    // This must come after rangeBar and the browser are created, because it fills
    // cbxLower_/cbxUpper_ and clears browser_.
    fillRange(app::readKey(config_, app::config::kStatIssueCount));
}

TKjDataStatForm::~TKjDataStatForm() = default;

QWidget* TKjDataStatForm::rangeBar() {
    auto* bar = new QWidget(this);
    cbxLower_ = new QComboBox(bar);
    cbxLower_->setObjectName(QStringLiteral("cbxLower"));
    cbxUpper_ = new QComboBox(bar);
    cbxUpper_->setObjectName(QStringLiteral("cbxUpper"));
    // Wide enough for a whole issue at the window's smallest size.
    for (QComboBox* box : {cbxLower_, cbxUpper_}) {
        box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        box->setMinimumContentsLength(11);
    }
    auto* refreshButton = textButton("btnRefresh", "刷新", bar);
    // As the default button, it is pressed when Enter is hit in the dialog.
    refreshButton->setDefault(true);
    auto* printButton = textButton("btnPrint", "打印", bar);
    auto* saveButton = textButton("btnSave", "保存", bar);
    auto* generateButton = textButton("btnMakeWeb", "生成网页", bar);
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(new QLabel(QStringLiteral("统计范围："), bar));
    row->addWidget(cbxLower_);
    row->addWidget(new QLabel(QStringLiteral("--"), bar));
    row->addWidget(cbxUpper_);
    for (auto* button : {refreshButton, printButton, saveButton, generateButton}) row->addWidget(button);
    row->addStretch();
    // A change only moves the range inside pages_. Nothing is rebuilt here, so the shown page
    // keeps its old range until the next build or refresh.
    connect(cbxLower_, &QComboBox::currentTextChanged, this, [this](const QString& t) { pages_->setLower(utf8(t)); });
    connect(cbxUpper_, &QComboBox::currentTextChanged, this, [this](const QString& t) { pages_->setUpper(utf8(t)); });
    connect(refreshButton, &QPushButton::clicked, this, &TKjDataStatForm::refresh);
    connect(printButton, &QPushButton::clicked, this, &TKjDataStatForm::print);
    connect(saveButton, &QPushButton::clicked, this, &TKjDataStatForm::save);
    connect(generateButton, &QPushButton::clicked, this, [this] { GeneratePages(); });
    return bar;
}

// The three groups of the page list, the first open.
QTreeWidget* TKjDataStatForm::pageList() {
    tvStat_ = new QTreeWidget(this);
    tvStat_->setObjectName(QStringLiteral("tvStat"));
    tvStat_->setHeaderHidden(true);
    QTreeWidgetItem* group = nullptr;
    // A new group node starts whenever the group text differs from the previous item's. Pages of
    // one group must therefore be consecutive: groups A, A, B, A give three nodes, A, B and A
    // again.
    for (const auto& page : analysis::statPageItems()) {
        if (group == nullptr || utf8(group->text(0)) != page.group)
            group = new QTreeWidgetItem(tvStat_, {qs(page.group)});
        auto* item = new QTreeWidgetItem(group, {qs(page.caption)});
        item->setData(0, kKindRole, page.kind);
    }
    tvStat_->topLevelItem(0)->setExpanded(true);
    connect(tvStat_, &QTreeWidget::currentItemChanged, this, &TKjDataStatForm::itemChosen);
    return tvStat_;
}

// Every issue in both lists; the range starts `issueCount` issues before the
// newest.
void TKjDataStatForm::fillRange(int issueCount) {
    QStringList issues;
    for (const auto& draw : pages_->draws()) issues << qs(draw.issue);
    const auto range = app::defaultStatRange(pages_->draws(), issueCount);
    for (auto* box : {cbxLower_, cbxUpper_}) {
        // Without the blocker, addItems would fire currentTextChanged with the first issue and
        // push it into pages_ before the default range is set.
        const QSignalBlocker quiet(box);
        box->addItems(issues);
    }
    // These non-editable boxes only change, and signal, when the text is found in the list. The
    // explicit setLower/setUpper calls below therefore set the range even when an issue is not
    // among the items.
    cbxLower_->setCurrentText(qs(range.lower));
    cbxUpper_->setCurrentText(qs(range.upper));
    pages_->setLower(range.lower);
    pages_->setUpper(range.upper);
    browser_->clear();
}

// Clicking a group heading finds no kind and builds nothing.
void TKjDataStatForm::itemChosen(QTreeWidgetItem* item) {
    if (item == nullptr) return;
    const QVariant kind = item->data(0, kKindRole);
    if (kind.isValid()) BuildPage(kind.toInt());
}

void TKjDataStatForm::selectItem(int kind) {
    // Blocking the tree keeps setCurrentItem from re-entering itemChosen, which would build the
    // same page a second time. The loop stops at the first leaf whose stored kind equals `kind`.
    const QSignalBlocker quiet(tvStat_);
    for (QTreeWidgetItemIterator it(tvStat_); *it; ++it) {
        if ((*it)->data(0, kKindRole) == QVariant(kind)) {
            tvStat_->setCurrentItem(*it);
            return;
        }
    }
}

bool TKjDataStatForm::BuildPage(int kind) {
    // An unknown kind returns false before kind_ changes, so refresh keeps rebuilding the last
    // valid page. A kind that fails to build is still kept in kind_, so refresh retries it.
    if (analysis::findStatPage(kind) == nullptr) return false;
    kind_ = kind;
    // This keeps the tree in step when the build is started from outside the list, as
    // openStatPages does.
    selectItem(kind);
    app::BuiltPage built;
    {
        const HourGlass busy;
        built = pages_->BuildPage(kind);
        if (built.status) showPage(built.file);
    }
    // The warning is shown only after the HourGlass scope has closed.
    if (!built.status) dialogs_.warning(built.status.message());
    return built.status.ok();
}

// The same file is shown again after every build: it has to be read anew.
void TKjDataStatForm::showPage(const std::filesystem::path& file) {
    const QUrl url = QUrl::fromLocalFile(qpath(file));
    if (browser_->source() == url) {
        browser_->reload();
    } else {
        browser_->setSource(url);
    }
}

// kind_ stays 0 until a page kind has passed BuildPage, so before then the button does nothing.
void TKjDataStatForm::refresh() {
    if (kind_ != 0) BuildPage(kind_);
}

app::GeneratedPages TKjDataStatForm::GeneratePages() {
    app::GeneratedPages generated;
    {
        const HourGlass busy;
        // Every page goes into the folder pages_ reports as its web folder. The result is both
        // reported to the user and returned to the caller.
        generated = pages_->GeneratePages(pages_->webFolder());
    }
    app::reportGeneratedPages(generated, dialogs_);
    return generated;
}

void TKjDataStatForm::print() {
    app::FileChooser chooser(dialogs_, config_);
    // Only PrintOutcome::Failed warns. Any other outcome stays silent.
    if (printDocument(*browser_->document(), windowTitle(), chooser, this) == PrintOutcome::Failed)
        dialogs_.warning("对不起，打印失败！\r\n可能您没有正确安装打印机！");
}

// The page file as it was written (GBK) under a name the user chooses.
void TKjDataStatForm::save() {
    // kind_ is non-zero only after findStatPage accepted it in BuildPage, so page below is not
    // null.
    if (kind_ == 0) return;
    app::FileChooser chooser(dialogs_, config_);
    const auto* page = analysis::findStatPage(kind_);
    auto file = chooser.ChooseSaveFile("网页文件(*.htm;*.html)|*.htm;*.html", std::nullopt, "htm", page->caption + ".htm");
    if (!file) return;
    // The bytes of the written page file are copied unchanged, not the browser's text. A read
    // failure is turned into a failure Status, so read and write errors both reach the single
    // warning below.
    const auto bytes = base::readFileBytes(pages_->pageFile());
    const auto saved = bytes ? base::writeFileAtomically(*file, *bytes)
                             : base::Status::failure("无法读取网页文件 " + pages_->pageFile().string());
    if (!saved) dialogs_.warning(saved.message());
}

TKjDataStatForm* openStatPages(const data::Tdm3D& db, const base::ProgramFolder& folder, base::TExtIniFile& config,
                               app::Dialogs& dialogs, QWidget* parent, int kind) {
    // The form has a parent and WA_DeleteOnClose, so it frees itself when closed. The returned
    // pointer must not be deleted by the caller, nor used after the window closes. The window is
    // shown before the page is built.
    auto* form = new TKjDataStatForm(db, folder, config, dialogs, parent);
    form->show();
    if (kind != 0) form->BuildPage(kind);
    return form;
}

}  // namespace cf::ui
