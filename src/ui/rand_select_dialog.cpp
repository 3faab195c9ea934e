/*
 * Builds the random bet selection window. Two radio groups choose whether the bet amount is
 * limited, with its amount field, and which results to draw from. Their states are loaded from the
 * window's configuration section when it is built and written back whenever it closes. Start reads
 * the current working bet file and passes its lines, the settings and the injected random source
 * to tools::randomSelect. It writes the kept bets back to that same file and then emits
 * betResultChanged.
 */
#include "ui/rand_select_dialog.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/bets/bet_file.h"
#include "core/bets/working_files.h"
#include "ui/help_viewer.h"
#include "ui/named_button.h"
#include "ui/qt_text.h"

namespace cf::ui {

namespace {

QRadioButton* radio(const char* name, const char* text, QWidget* parent) {
    auto* button = new QRadioButton(QString::fromUtf8(text), parent);
    // Object names match the configuration keys used by readSettings and writeSettings.
    button->setObjectName(QString::fromLatin1(name));
    return button;
}

// A group box of stacked rows whose radio buttons (rows or within rows) exclude one another.
QGroupBox* radioGroup(const char* title, std::initializer_list<QWidget*> rows, QWidget* parent) {
    auto* box = new QGroupBox(QString::fromUtf8(title), parent);
    auto* group = new QButtonGroup(box);
    auto* layout = new QVBoxLayout(box);
    for (auto* row : rows) {
        // A row may itself be a radio button or a widget containing some. Both kinds join one
        // QButtonGroup, so a button inside one row excludes the buttons of every other row.
        if (auto* button = qobject_cast<QRadioButton*>(row)) group->addButton(button);
        for (auto* button : row->findChildren<QRadioButton*>()) group->addButton(button);
        layout->addWidget(row);
    }
    return box;
}

}  // namespace

TfrmRandSelect::TfrmRandSelect(app::Dialogs& dialogs, base::TExtIniFile& config, const base::ProgramFolder& folder,
                               bets::RandomInt random, QWidget* parent)
    : QDialog(parent), dialogs_(dialogs), config_(config), folder_(folder), random_(std::move(random)) {
    setObjectName("frmRandSelect");
    setWindowTitle(QStringLiteral("随机选注"));
    rdbMoneyLimit_ = radio("rdbMoneyLimit", "限定投注金额为", this);
    rdbMoneyNoLimit_ = radio("rdbMoneyNoLimit", "不限制投注金额", this);
    edtMoney1_ = new QLineEdit(this);
    edtMoney1_->setObjectName("edtMoney1");
    auto* limitRow = new QWidget(this);
    auto* limit = new QHBoxLayout(limitRow);
    limit->setContentsMargins(0, 0, 0, 0);
    limit->addWidget(rdbMoneyLimit_);
    limit->addWidget(edtMoney1_);
    limit->addWidget(new QLabel(QStringLiteral("元"), limitRow));
    auto* money = radioGroup("投注金额", {limitRow, rdbMoneyNoLimit_}, this);
    // The amount field is editable only while the limit option is checked.
    connect(rdbMoneyLimit_, &QRadioButton::toggled, edtMoney1_, &QLineEdit::setEnabled);

    rdbAll_ = radio("rdbAll", "从所有投注结果中均匀选择", this);
    rdbJiShu_ = radio("rdbJiShu", "从所有奇数序号投注结果中选择", this);
    rdbOuShu_ = radio("rdbOuShu", "从所有偶数序号投注结果中选择", this);
    rdbEquality_ = radio("rdbEquality", "从所有投注结果中随机选择", this);
    auto* scope = radioGroup("选注范围", {rdbAll_, rdbJiShu_, rdbOuShu_, rdbEquality_}, this);

    auto* start = textButton("btnStart", "开始选注", this, 84);
    auto* help = textButton("btnHelp", "帮 助", this, 84);
    auto* close = textButton("btnClose", "关 闭", this, 84);
    connect(start, &QPushButton::clicked, this, &TfrmRandSelect::start);
    connect(help, &QPushButton::clicked, this,
            [this] { showHelpPage(kRandSelectHelpPage, folder_.root(), this, &dialogs_); });
    // Close rejects, and reject goes through done, so closing still saves the settings.
    connect(close, &QPushButton::clicked, this, &TfrmRandSelect::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(help);
    buttons->addStretch();
    buttons->addWidget(start);
    buttons->addWidget(close);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(money);
    layout->addWidget(scope);
    layout->addLayout(buttons);
    // Settings are read after every widget exists and the toggled connection is made, so loading
    // the limit option updates the amount field.
    readSettings();
}

void TfrmRandSelect::readSettings() {
    const auto section = tools::kRandSelectSection;
    // The defaults are limit on and the uniform scope. Each radio is set from its own key;
    // checking one in an exclusive group unchecks the others, so the last true key in read order
    // wins.
    rdbMoneyLimit_->setChecked(config_.readBool(section, "rdbMoneyLimit", true));
    rdbMoneyNoLimit_->setChecked(config_.readBool(section, "rdbMoneyNoLimit", false));
    rdbAll_->setChecked(config_.readBool(section, "rdbAll", true));
    rdbJiShu_->setChecked(config_.readBool(section, "rdbJiShu", false));
    rdbOuShu_->setChecked(config_.readBool(section, "rdbOuShu", false));
    rdbEquality_->setChecked(config_.readBool(section, "rdbEquality", false));
    edtMoney1_->setText(qs(config_.readString(section, "edtMoney1", tools::kDefaultAmount)));
    // Set explicitly because toggled is not emitted when the limit option stays unchecked, which
    // would leave the field enabled.
    edtMoney1_->setEnabled(rdbMoneyLimit_->isChecked());
}

void TfrmRandSelect::writeSettings() {
    // All keys are written in one update call. A failure shows an error, but the dialog still
    // closes.
    const auto written = config_.update([this](base::TExtIniFile& ini) {
        const auto section = tools::kRandSelectSection;
        ini.setBool(section, "rdbMoneyLimit", rdbMoneyLimit_->isChecked());
        ini.setBool(section, "rdbMoneyNoLimit", rdbMoneyNoLimit_->isChecked());
        ini.setBool(section, "rdbAll", rdbAll_->isChecked());
        ini.setBool(section, "rdbJiShu", rdbJiShu_->isChecked());
        ini.setBool(section, "rdbOuShu", rdbOuShu_->isChecked());
        ini.setBool(section, "rdbEquality", rdbEquality_->isChecked());
        ini.setString(section, "edtMoney1", utf8(edtMoney1_->text()));
    });
    if (!written) dialogs_.error(written.message());
}

tools::RandSelectSettings TfrmRandSelect::settings() const {
    // Uniform unless another scope option is checked, so a state with nothing checked also counts
    // as uniform.
    tools::RandScope scope = tools::RandScope::Uniform;
    if (rdbJiShu_->isChecked()) scope = tools::RandScope::Odd;
    else if (rdbOuShu_->isChecked()) scope = tools::RandScope::Even;
    else if (rdbEquality_->isChecked()) scope = tools::RandScope::Random;
    return {rdbMoneyLimit_->isChecked(), utf8(edtMoney1_->text()), scope};
}

void TfrmRandSelect::start() {
    const auto files = bets::WorkingFiles::in(folder_);
    // Works on the current working bet file. If it cannot be read, the path is reported and
    // nothing changes.
    const auto bets = bets::readCodeLines(files.current);
    if (!bets) return dialogs_.error("文件“" + files.current.string() + "”无法读取。");
    const auto selected = tools::randomSelect(*bets, settings(), random_);
    // On a selection failure, focus goes to the amount field with its text selected before the
    // warning appears, and the file is left unwritten.
    if (!selected.status) {
        edtMoney1_->setFocus();
        edtMoney1_->selectAll();
        return dialogs_.warning(selected.status.message());
    }
    // The kept bets overwrite the current file, and betResultChanged is emitted only after the
    // write succeeds.
    if (auto written = bets::WriteBetList(files.current, selected.kept); !written)
        return dialogs_.error(written.message());
    emit betResultChanged();
    dialogs_.information(tools::randSelectDoneMessage(static_cast<int>(selected.kept.size())));
}

void TfrmRandSelect::done(int result) {
    // Every close passes through done, whether accepted, rejected or closed from the title bar, so
    // the settings are saved once per close.
    writeSettings();
    QDialog::done(result);
}

}  // namespace cf::ui
