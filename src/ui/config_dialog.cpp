/*
 * Shows the program settings dialog across a general, a bet and a network tab. The constructor
 * builds the pages, then fills them from app::loadConfigForm. form() reads every control back, and
 * apply() writes the result with app::applyConfigForm, updates settings_ and emits applied. OK
 * closes only after a successful write, Apply writes and stays open, and Cancel closes without
 * writing. Without a caller's Dialogs the dialog makes and owns its own.
 */
#include "ui/config_dialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include "ui/qt_dialogs.h"
#include "ui/qt_text.h"

namespace cf::ui {

namespace {

// A control with the system's name, as the tests and the keys find it.
template <typename T, typename... Args>
T* named(const char* name, Args&&... args) {
    auto* widget = new T(std::forward<Args>(args)...);
    widget->setObjectName(name);
    return widget;
}

QLineEdit* lineEdit(const char* name, QWidget* parent, int minimumChars) {
    auto* edit = named<QLineEdit>(name, parent);
    // Wide enough for minimumChars zeros plus 16 pixels of frame: 12 zeros of 7 pixels each give
    // 100.
    edit->setMinimumWidth(edit->fontMetrics().horizontalAdvance(QString(minimumChars, '0')) + 16);
    return edit;
}

QLineEdit* readOnlyField(const char* name, const QString& text, QWidget* parent) {
    auto* edit = lineEdit(name, parent, 12);
    edit->setText(text);
    // Read-only and out of the focus chain, because the field only reports a value.
    edit->setReadOnly(true);
    edit->setFocusPolicy(Qt::NoFocus);
    return edit;
}

QPushButton* pushButton(const char* name, const QString& text, QWidget* parent) {
    auto* button = named<QPushButton>(name, text, parent);
    button->setMinimumWidth(84);
    return button;
}

// The screen in device pixels, as the desktop's display settings state it.
QString screenSize() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Empty text when there is no primary screen.
    if (screen == nullptr) return {};
    // size() is in device-independent pixels, so multiplying by the ratio gives physical pixels:
    // 1280x720 at 1.5 gives 1920x1080.
    const QSize size = screen->size() * screen->devicePixelRatio();
    return qs(app::screenSizeText(size.width(), size.height()));
}

// A page's controls at the top, with room around them.
QGridLayout* pageGrid(QWidget* page) {
    auto* outer = new QVBoxLayout(page);
    outer->setContentsMargins(16, 16, 16, 16);
    auto* grid = new QGridLayout;
    grid->setVerticalSpacing(10);
    outer->addLayout(grid);
    // The stretch under the grid keeps the controls at the top of a taller page.
    outer->addStretch();
    return grid;
}

}  // namespace

TfrmConfig::TfrmConfig(base::TExtIniFile& config, const base::ProgramFolder& folder, app::ProgramSettings current,
                       QWidget* parent, app::Dialogs* dialogs)
    : QDialog(parent), config_(config), folder_(folder), settings_(std::move(current)), dialogs_(dialogs) {
    setObjectName("frmConfig");
    setWindowTitle(qs(app::kConfigCaption));
    // Owned through ownDialogs_, so it lives as long as the dialog. A Dialogs passed in must
    // outlive the dialog.
    if (dialogs_ == nullptr) {
        ownDialogs_ = std::make_unique<QtDialogs>(this);
        dialogs_ = ownDialogs_.get();
    }
    auto* pages = named<QTabWidget>("PageControl1", this);
    pages->addTab(createGeneralPage(), qs(app::kGeneralPageCaption));
    pages->addTab(createBetPage(), qs(app::kBetPageCaption));
    pages->addTab(createNetworkPage(), qs(app::kNetworkPageCaption));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pages);
    layout->addWidget(createButtons());
    // Runs after all pages are built, because showForm writes to every control.
    showForm(app::loadConfigForm(config_, folder_, settings_));
    setMinimumWidth(560);
}

TfrmConfig::~TfrmConfig() = default;

QWidget* TfrmConfig::createGeneralPage() {
    auto* page = new QWidget(this);
    auto* grid = pageGrid(page);
    edtIssue_ = named<QSpinBox>("edtIssue", page);
    // The count may be set from 0 up to app::kStatIssueMax.
    edtIssue_->setRange(0, app::kStatIssueMax);
    auto* issueRow = new QHBoxLayout;
    issueRow->setSpacing(6);
    issueRow->addWidget(new QLabel(QStringLiteral("图表统计默认统计期数是"), page));
    issueRow->addWidget(edtIssue_);
    issueRow->addWidget(new QLabel(QStringLiteral("期"), page));
    issueRow->addStretch();
    grid->addLayout(issueRow, 0, 0, 1, 3);

    auto* btnFBSSet = pushButton("btnFBSSet", QStringLiteral("设置"), page);
    // The button is disabled, with a hint, when displaySettingsCommand gives an empty command.
    const bool canOpenDisplay = !app::displaySettingsCommand(config_).empty();
    btnFBSSet->setEnabled(canOpenDisplay);
    if (!canOpenDisplay) btnFBSSet->setToolTip(qs(app::kDisplaySettingsHint));
    connect(btnFBSSet, &QPushButton::clicked, this, &TfrmConfig::btnFBSSetClick);
    grid->addWidget(new QLabel(QStringLiteral("分辨率："), page), 1, 0);
    grid->addWidget(readOnlyField("edtFBL", screenSize(), page), 1, 1);
    grid->addWidget(btnFBSSet, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("字体："), page), 2, 0);
    grid->addWidget(readOnlyField("Edit2", QStringLiteral("小字体"), page), 2, 1);

    // The desktop's calculator, started by the menu item "计算器".
    edtCalculatorCommand_ = lineEdit("edtCalculatorCommand", page, 20);
    edtCalculatorCommand_->setPlaceholderText(QStringLiteral("留空时自动查找桌面的计算器"));
    grid->addWidget(new QLabel(qs(app::kCalculatorCommandLabel), page), 3, 0);
    grid->addWidget(edtCalculatorCommand_, 3, 1, 1, 2);

    chkAutoUpdateInfo_ = named<QCheckBox>("chkAutoUpdateInfo", QStringLiteral("自动检测升级信息"), page);
    grid->addWidget(chkAutoUpdateInfo_, 4, 0, 1, 3);
    grid->setColumnStretch(3, 1);
    return page;
}

QWidget* TfrmConfig::createBetPage() {
    auto* page = new QWidget(this);
    auto* grid = pageGrid(page);
    edtPath_ = lineEdit("edtPath", page, 32);
    auto* btnSelPath = pushButton("btn_SelPath", QStringLiteral("选择"), page);
    connect(btnSelPath, &QPushButton::clicked, this, &TfrmConfig::btnSelPathClick);
    grid->addWidget(new QLabel(QStringLiteral("文件默认的打开和保存路径:"), page), 0, 0, 1, 2);
    grid->addWidget(edtPath_, 1, 0);
    grid->addWidget(btnSelPath, 1, 1);
    grid->addItem(new QSpacerItem(0, 8), 2, 0);

    chkAutoShowFilter_ = named<QCheckBox>("chkAutoShowFilter", QStringLiteral("过滤完成后自动显示滤除结果"), page);
    chkChipInfo_ = named<QCheckBox>("chkChipInfo", QStringLiteral("投注完毕后显示投注结果信息"), page);
    chkLoadChip_ = named<QCheckBox>("chkLoadChip", QStringLiteral("软件启动时自动调入上一次投注方案"), page);
    int row = 3;
    // Each box takes the next row from 3 down and spans both columns.
    for (QCheckBox* box : {chkAutoShowFilter_, chkChipInfo_, chkLoadChip_}) grid->addWidget(box, row++, 0, 1, 2);
    grid->setColumnStretch(0, 1);
    return page;
}

QWidget* TfrmConfig::createNetworkPage() {
    auto* page = new QWidget(this);
    auto* grid = pageGrid(page);
    auto* box = new QGroupBox(QStringLiteral("网络连接设置(&C)"), page);
    auto* choices = new QGridLayout(box);
    // The button group makes the three proxy choices exclusive.
    auto* group = new QButtonGroup(box);
    rdbUseProxy_ = named<QRadioButton>("rdbUseProxy", QStringLiteral("使用下面的代理服务器设置"), box);
    rdbUseSysProxy_ = named<QRadioButton>("rdbUseSysProxy", QStringLiteral("使用系统 Internet 连接设置"), box);
    rdbNotUseProxy_ = named<QRadioButton>("rdbNotUseProxy", QStringLiteral("不使用代理服务器"), box);
    for (QRadioButton* choice : {rdbUseProxy_, rdbUseSysProxy_, rdbNotUseProxy_}) group->addButton(choice);
    edtProxyIP_ = lineEdit("edtProxyIP", box, 16);
    edtProxyPort_ = lineEdit("edtProxyPort", box, 6);
    // Holds the port field at its minimum width so it does not stretch.
    edtProxyPort_->setMaximumWidth(edtProxyPort_->minimumWidth());
    // toggled fires on both checking and unchecking, so the address fields follow any change to or
    // from this choice.
    connect(rdbUseProxy_, &QRadioButton::toggled, this, &TfrmConfig::rdbUseProxyClick);

    // The address row sits indented under its choice.
    auto* address = new QHBoxLayout;
    address->setContentsMargins(24, 0, 0, 0);
    address->addWidget(new QLabel(QStringLiteral("代理服务器："), box));
    address->addWidget(edtProxyIP_, 1);
    address->addSpacing(12);
    address->addWidget(new QLabel(QStringLiteral("端口号："), box));
    address->addWidget(edtProxyPort_);
    choices->addWidget(rdbUseProxy_, 0, 0);
    choices->addLayout(address, 1, 0);
    choices->addWidget(rdbUseSysProxy_, 2, 0);
    choices->addWidget(rdbNotUseProxy_, 3, 0);
    grid->addWidget(box, 0, 0, 1, 2);

    edtServerBase_ = lineEdit("edtServerBase", page, 28);
    edtServerBase_->setPlaceholderText(QStringLiteral("http://"));
    grid->addItem(new QSpacerItem(0, 8), 1, 0);
    grid->addWidget(new QLabel(qs(app::kServerBaseLabel), page), 2, 0);
    grid->addWidget(edtServerBase_, 2, 1);
    grid->setColumnStretch(1, 1);
    return page;
}

QWidget* TfrmConfig::createButtons() {
    auto* bar = new QWidget(this);
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 4, 0, 0);
    auto* btnOK = pushButton("btnOK", QStringLiteral("确 定"), bar);
    auto* btnCancel = pushButton("btnCancel", QStringLiteral("取 消"), bar);
    auto* btnApply = pushButton("btnApply", QStringLiteral("应 用"), bar);
    btnOK->setDefault(true);
    // Closes only when apply() succeeded. On failure its error has been shown and the dialog stays
    // open.
    connect(btnOK, &QPushButton::clicked, this, [this] {
        if (apply()) accept();
    });
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    // Apply keeps the dialog open, and the connection ignores its bool result.
    connect(btnApply, &QPushButton::clicked, this, &TfrmConfig::apply);
    row->addStretch();
    for (QPushButton* b : {btnOK, btnCancel, btnApply}) row->addWidget(b);
    return bar;
}

void TfrmConfig::showForm(const app::ConfigForm& f) {
    edtIssue_->setValue(f.statIssueCount);
    chkAutoUpdateInfo_->setChecked(f.autoUpdateInfo);
    edtPath_->setText(qs(f.userFolder));
    chkAutoShowFilter_->setChecked(f.autoShowFilter);
    chkChipInfo_->setChecked(f.chipInfo);
    chkLoadChip_->setChecked(f.loadChip);
    rdbUseProxy_->setChecked(f.proxy == app::ProxyChoice::Listed);
    rdbUseSysProxy_->setChecked(f.proxy == app::ProxyChoice::System);
    rdbNotUseProxy_->setChecked(f.proxy == app::ProxyChoice::None);
    edtProxyIP_->setText(qs(f.proxyIp));
    edtProxyPort_->setText(qs(f.proxyPort));
    edtServerBase_->setText(qs(f.serverBase));
    edtCalculatorCommand_->setText(qs(f.calculatorCommand));
    // Called directly because setChecked emits toggled only on a change. When the form's choice is
    // not Listed, rdbUseProxy_ stays unchecked, no signal fires, and the address fields would
    // otherwise keep their default state.
    rdbUseProxyClick();
}

app::ConfigForm TfrmConfig::form() const {
    app::ConfigForm f;
    f.statIssueCount = edtIssue_->value();
    f.autoUpdateInfo = chkAutoUpdateInfo_->isChecked();
    f.userFolder = utf8(edtPath_->text());
    f.autoShowFilter = chkAutoShowFilter_->isChecked();
    f.chipInfo = chkChipInfo_->isChecked();
    f.loadChip = chkLoadChip_->isChecked();
    f.proxy = proxyChoice();
    f.proxyIp = utf8(edtProxyIP_->text());
    f.proxyPort = utf8(edtProxyPort_->text());
    f.serverBase = utf8(edtServerBase_->text());
    f.calculatorCommand = utf8(edtCalculatorCommand_->text());
    return f;
}

app::ProxyChoice TfrmConfig::proxyChoice() const {
    if (rdbUseProxy_->isChecked()) return app::ProxyChoice::Listed;
    // Anything that is neither Listed nor None counts as System, including when no button is
    // checked.
    return rdbNotUseProxy_->isChecked() ? app::ProxyChoice::None : app::ProxyChoice::System;
}

void TfrmConfig::rdbUseProxyClick() {
    const bool enabled = app::proxyFieldsEnabled(proxyChoice());
    edtProxyIP_->setEnabled(enabled);
    edtProxyPort_->setEnabled(enabled);
}

void TfrmConfig::btnSelPathClick() {
    // The chooser starts at the folder the field's text resolves to. Cancelling leaves the field
    // unchanged.
    auto chosen = dialogs_->chooseFolder(app::kChooseUserFolderTitle,
                                         app::userFolderPath(folder_, utf8(edtPath_->text())));
    if (chosen) edtPath_->setText(qpath(*chosen));
}

void TfrmConfig::btnFBSSetClick() {
    const std::string command = app::displaySettingsCommand(config_);
    // splitCommand honours quotes, so "\"my app\" -x" gives the program my app and one argument.
    QStringList arguments = QProcess::splitCommand(qs(command));
    // A command that splits into nothing has nothing to start.
    if (arguments.isEmpty()) return;
    const QString program = arguments.takeFirst();
    // The program is started detached from this one. Only a failure to start is reported, naming
    // the command.
    if (!QProcess::startDetached(program, arguments)) dialogs_->error(app::displaySettingsFailure(command));
}

bool TfrmConfig::apply() {
    // The form is read once, so the values written are the ones turned into settings.
    const app::ConfigForm shown = form();
    if (auto saved = app::applyConfigForm(config_, shown); !saved) {
        dialogs_->error(saved.message());
        return false;
    }
    // settings_ changes and applied is emitted only after a successful write.
    settings_ = app::programSettingsOf(folder_, shown);
    emit applied(settings_);
    return true;
}

}  // namespace cf::ui
