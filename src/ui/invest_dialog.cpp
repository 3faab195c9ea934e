/*
 * Investment plan dialog: a form of issue count, play type, and one of three yield targets, over a
 * table of the computed plan. The play type comes with its bets, starting multiple and prize. The
 * dialog owns an InvestWorkflow, which computes and saves. form() hands the workflow every value
 * as text, so the checking is the workflow's. The workflow gets a callback that resets the table
 * model, which reads its rows straight from the workflow. Radio buttons enable only the fields of
 * the chosen play row and of the chosen target.
 */
#include "ui/invest_dialog.h"

#include <QAbstractTableModel>
#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableView>
#include <QVBoxLayout>

#include "app/invest_workflow.h"
#include "ui/qt_dialogs.h"
#include "ui/qt_text.h"

namespace cf::ui {

// The plan table "SG": the workflow's rows, centred, under the column titles;
// the unlabelled vertical header is the grid's narrow first column.
class InvestTableModel : public QAbstractTableModel {
public:
    // Holds a reference to the workflow, which the dialog owns, and copies nothing; every call
    // reads the current rows.
    InvestTableModel(const app::InvestWorkflow& workflow, QObject* parent)
        : QAbstractTableModel(parent), workflow_(workflow) {}

    // A flat table: valid parents have no children, and the row count is the workflow's row count.
    int rowCount(const QModelIndex& parent) const override {
        return parent.isValid() ? 0 : static_cast<int>(workflow_.rows().size());
    }
    int columnCount(const QModelIndex& parent) const override {
        return parent.isValid() ? 0 : static_cast<int>(app::kInvestColumns);
    }
    QVariant data(const QModelIndex& index, int role) const override {
        // Every cell is centred, whatever its text.
        if (role == Qt::TextAlignmentRole) return int(Qt::AlignCenter);
        if (role != Qt::DisplayRole) return {};
        // Reads through at(), so both the row and the column must exist in the workflow's rows.
        return qs(workflow_.rows().at(index.row()).at(index.column()));
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (role != Qt::DisplayRole) return {};
        // Column titles come from investHeader; row headers get an empty string, leaving the
        // narrow first column blank.
        return orientation == Qt::Horizontal ? qs(app::investHeader().at(section)) : QString();
    }
    // Called after the workflow has replaced its rows; the empty reset pair makes views drop what
    // they hold and read all rows again.
    void rebuilt() {
        beginResetModel();
        endResetModel();
    }

private:
    const app::InvestWorkflow& workflow_;
};

namespace {

QStringList qsList(const std::vector<std::string>& items) {
    QStringList list;
    for (const auto& item : items) list << qs(item);
    return list;
}

// An editable list: any whole number may be typed.
QComboBox* choiceBox(const char* name, const std::vector<std::string>& items, const std::string& current,
                     QWidget* parent) {
    auto* box = new QComboBox(parent);
    box->setObjectName(name);
    // NoInsert keeps typed values out of the list, and setCurrentText shows the default as the
    // edit text even when it is not among the items.
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    box->addItems(qsList(items));
    box->setCurrentText(qs(current));
    box->setMinimumContentsLength(5);
    return box;
}

// 0 may be typed so that it is refused with a message rather than silently
// corrected by the spin box.
QSpinBox* spinField(const char* name, tools::IntField field, QWidget* parent) {
    auto* spin = new QSpinBox(parent);
    spin->setObjectName(name);
    spin->setRange(0, field.max);
    spin->setValue(field.def);
    // Wide enough for eight digits plus 30 pixels.
    spin->setMinimumWidth(spin->fontMetrics().horizontalAdvance(QStringLiteral("10000000")) + 30);
    return spin;
}

QRadioButton* radio(const char* name, const QString& text, QButtonGroup* group, QWidget* parent) {
    auto* button = new QRadioButton(text, parent);
    button->setObjectName(name);
    // Buttons of one group are exclusive, so checking one unchecks the others.
    group->addButton(button);
    return button;
}

QPushButton* button(const char* name, const QString& text, QWidget* parent) {
    auto* b = new QPushButton(text, parent);
    b->setObjectName(name);
    b->setMinimumWidth(90);
    return b;
}

}  // namespace

TfrmInvest::TfrmInvest(const QString& caption, QWidget* parent, app::Dialogs* dialogs, const QString& homePage)
    : QDialog(parent) {
    setObjectName("TfrmInvest");
    setWindowTitle(caption);
    if (dialogs == nullptr) {
        ownDialogs_ = std::make_unique<QtDialogs>(this);
        dialogs = ownDialogs_.get();
    }
    // The workflow comes before the model because the model reads it. Its callback uses model_,
    // which is only assigned on the next line, so the callback must not run inside the workflow's
    // constructor.
    workflow_ = std::make_unique<app::InvestWorkflow>(*dialogs, [this] { model_->rebuilt(); });
    model_ = new InvestTableModel(*workflow_, this);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(createInputs());
    layout->addWidget(createTable(), 1);
    layout->addWidget(createBottomBar(homePage));
    // Sets the fields' enabled state to match the radios checked while building.
    radZxClick();
    radAllGetClick();
    // Width from the layout's hint, height set to 640 so the table has room.
    resize(sizeHint().width(), 640);
}

TfrmInvest::~TfrmInvest() = default;

QWidget* TfrmInvest::createInputs() {
    auto* panel = new QWidget(this);
    auto* grid = new QGridLayout(panel);
    grid->setContentsMargins(0, 0, 0, 0);
    const app::InvestForm defaults = app::InvestForm::defaults();
    // Issue-count list showing the default issue count.
    cbxIssue_ = choiceBox("cbxIssue", app::investIssueChoices(), defaults.issueCount, panel);

    auto* issueRow = new QHBoxLayout;
    issueRow->addWidget(cbxIssue_);
    issueRow->addStretch();
    grid->addWidget(new QLabel(QStringLiteral("投入期数："), panel), 0, 0);
    grid->addLayout(issueRow, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("投入方式："), panel), 1, 0, Qt::AlignTop);
    grid->addWidget(createPlayRows(), 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("预期收益："), panel), 2, 0, Qt::AlignTop);
    grid->addWidget(createTargets(), 2, 1);

    auto* buttons = new QVBoxLayout;
    auto* btnExec = button("btnExec", QStringLiteral("计 算"), panel);
    auto* btnExport = button("btnExport", QStringLiteral("保 存"), panel);
    // As the dialog's default button it takes Enter in the dialog.
    btnExec->setDefault(true);
    connect(btnExec, &QPushButton::clicked, this, &TfrmInvest::btnExecClick);
    connect(btnExport, &QPushButton::clicked, this, &TfrmInvest::btnExportClick);
    buttons->addWidget(btnExec);
    buttons->addWidget(btnExport);
    buttons->addStretch();
    // The button column spans all three rows of the grid.
    grid->addLayout(buttons, 0, 2, 3, 1);
    grid->setColumnStretch(1, 1);
    return panel;
}

QWidget* TfrmInvest::createPlayRows() {
    auto* box = new QGroupBox(this);
    auto* grid = new QGridLayout(box);
    auto* group = new QButtonGroup(box);
    struct Names {
        tools::PlayType play;
        const char* radio;
        QString text;
        const char* count;
        const char* multiple;
        const char* bonus;
    };
    const Names names[] = {
        {tools::PlayType::Zx, "radZx", QStringLiteral("直　选"), "edtDxCount", "edtDxMul", "edtDxBonus"},
        {tools::PlayType::Z3, "radZ3", QStringLiteral("组　三"), "edtZ3Count", "edtZ3Mul", "edtZ3Bonus"},
        {tools::PlayType::Z6, "radZ6", QStringLiteral("组　六"), "edtZ6Count", "edtZ6Mul", "edtZ6Bonus"},
    };
    // Grid row r is plays_[r]; each row's spin boxes take their maximum and default from
    // playFields for its play type.
    for (int r = 0; r < 3; ++r) {
        const Names& n = names[r];
        const tools::PlayFields f = tools::playFields(n.play);
        PlayRow& row = plays_[r];
        row = {n.play, radio(n.radio, n.text, group, box), spinField(n.count, f.bets, box),
               spinField(n.multiple, f.startMultiple, box), spinField(n.bonus, f.prize, box)};
        // toggled fires for the button turning off as well as the one turning on, so radZxClick
        // runs for both and resets every row.
        connect(row.radio, &QRadioButton::toggled, this, &TfrmInvest::radZxClick);
        grid->addWidget(row.radio, r, 0);
        grid->addWidget(new QLabel(QStringLiteral("投入注数："), box), r, 1);
        grid->addWidget(row.count, r, 2);
        grid->addWidget(new QLabel(QStringLiteral("起始倍数："), box), r, 3);
        grid->addWidget(row.multiple, r, 4);
        grid->addWidget(new QLabel(QStringLiteral("单注奖金："), box), r, 5);
        grid->addWidget(row.bonus, r, 6);
    }
    grid->setColumnStretch(7, 1);
    // The first play is the initial choice; its toggled signal already runs radZxClick.
    plays_[0].radio->setChecked(true);
    return box;
}

QWidget* TfrmInvest::createTargets() {
    auto* box = new QGroupBox(this);
    auto* grid = new QGridLayout(box);
    auto* group = new QButtonGroup(box);
    const app::InvestForm d = app::InvestForm::defaults();
    const auto& yields = app::investYieldChoices();
    auto unit = [box](const QString& text) { return new QLabel(text, box); };

    // Column 0 holds each target's label, column 1 its list, column 2 the unit.
    radAllGet_ = radio("radAllGet", QStringLiteral("全程　 　收益率："), group, box);
    cbxAllGet_ = choiceBox("cbxAllGet", yields, d.yield, box);
    grid->addWidget(radAllGet_, 0, 0);
    grid->addWidget(cbxAllGet_, 0, 1);
    grid->addWidget(unit(QStringLiteral("%")), 0, 2);

    // "前 K 期收益率：": the issue count K sits in the label's gap.
    radHalfGet_ = radio("radHalfGet", QStringLiteral("前"), group, box);
    // Replaces spinField's eight-digit width with one for four digits.
    edtTopIssue_ = spinField("edtTopIssue", {tools::PlanTarget{}.topIssues, 0, tools::kMaxIssueCount}, box);
    edtTopIssue_->setMinimumWidth(edtTopIssue_->fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 30);
    cbxOneHalf_ = choiceBox("cbxOneHalf", yields, d.firstYield, box);
    cbxTwoHalf_ = choiceBox("cbxTwoHalf", yields, d.laterYield, box);
    auto* half = new QHBoxLayout;
    half->setSpacing(4);
    half->addWidget(radHalfGet_);
    half->addWidget(edtTopIssue_);
    half->addWidget(unit(QStringLiteral("期收益率：")));
    half->addStretch();
    grid->addLayout(half, 1, 0);
    grid->addWidget(cbxOneHalf_, 1, 1);
    grid->addWidget(unit(QStringLiteral("%")), 1, 2);
    // A fixed 24-pixel gap before the later yield; columns 3 to 6 are used only by this row.
    grid->addItem(new QSpacerItem(24, 0), 1, 3);
    grid->addWidget(unit(QStringLiteral("之后收益率：")), 1, 4);
    grid->addWidget(cbxTwoHalf_, 1, 5);
    grid->addWidget(unit(QStringLiteral("%")), 1, 6);

    radGainMoney_ = radio("radGainMoney", QStringLiteral("累计收益不低于"), group, box);
    cbxGainMoney_ = choiceBox("cbxGainMoney", app::investGainChoices(), d.gain, box);
    grid->addWidget(radGainMoney_, 2, 0);
    grid->addWidget(cbxGainMoney_, 2, 1);
    grid->addWidget(unit(QStringLiteral("元")), 2, 2);
    // Column 7, past the last used column, takes the extra width.
    grid->setColumnStretch(7, 1);

    for (auto* r : {radAllGet_, radHalfGet_, radGainMoney_}) {
        connect(r, &QRadioButton::toggled, this, &TfrmInvest::radAllGetClick);
    }
    // Cumulative gain is the initial target, and its toggled signal sets the fields' enabled
    // state.
    radGainMoney_->setChecked(true);
    return box;
}

QWidget* TfrmInvest::createTable() {
    auto* view = new QTableView(this);
    view->setObjectName("SG");
    view->setModel(model_);
    // Read-only; clicks select whole rows.
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // The vertical header is the unlabelled narrow first column, at least 12 pixels wide; each row
    // is the font height plus 8.
    view->verticalHeader()->setMinimumWidth(12);
    view->verticalHeader()->setDefaultSectionSize(view->fontMetrics().height() + 8);
    view->setMinimumHeight(240);
    return view;
}

// Hidden while no address is configured.
QWidget* TfrmInvest::createBottomBar(const QString& homePage) {
    // The address is HTML-escaped before it goes into the href, so quotes or ampersands in it do
    // not end the attribute.
    auto* link = new QLabel(QStringLiteral("<a href=\"%1\">%2</a>")
                                .arg(homePage.toHtmlEscaped(), qs(app::kInvestLinkCaption)),
                            this);
    link->setVisible(!homePage.isEmpty());
    link->setObjectName("lblLink");
    // A click opens the address in the desktop's browser rather than only emitting a signal.
    link->setOpenExternalLinks(true);
    link->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return link;
}

// Enables the three spin boxes of the checked play row and disables those of the other rows.
void TfrmInvest::radZxClick() {
    for (const PlayRow& row : plays_) {
        for (QSpinBox* field : {row.count, row.multiple, row.bonus}) field->setEnabled(row.radio->isChecked());
    }
}

// Enables only the fields of the checked target; the split target has three: its issue count and
// both yields.
void TfrmInvest::radAllGetClick() {
    cbxAllGet_->setEnabled(radAllGet_->isChecked());
    for (QWidget* field : {static_cast<QWidget*>(edtTopIssue_), static_cast<QWidget*>(cbxOneHalf_),
                           static_cast<QWidget*>(cbxTwoHalf_)}) {
        field->setEnabled(radHalfGet_->isChecked());
    }
    cbxGainMoney_->setEnabled(radGainMoney_->isChecked());
}

// Reads the form afresh on each click and leaves the computing and any message to the workflow.
void TfrmInvest::btnExecClick() { workflow_->compute(form()); }

void TfrmInvest::btnExportClick() { workflow_->save(); }

app::InvestForm TfrmInvest::form() const {
    // Falls back to the first play row when no radio is checked.
    const PlayRow* row = &plays_[0];
    for (const PlayRow& r : plays_) {
        if (r.radio->isChecked()) row = &r;
    }
    app::InvestForm f;
    f.issueCount = utf8(cbxIssue_->currentText());
    f.play = row->play;
    // cleanText is the spin box text without prefix or suffix, so a typed 0 reaches the workflow
    // as "0", for the refusal the spinField comment describes.
    f.bets = utf8(row->count->cleanText());
    f.startMultiple = utf8(row->multiple->cleanText());
    f.prize = utf8(row->bonus->cleanText());
    // Split yield when the middle radio is checked, gain when neither of the first two is.
    f.mode = radAllGet_->isChecked()    ? tools::TargetMode::WholeYield
             : radHalfGet_->isChecked() ? tools::TargetMode::SplitYield
                                        : tools::TargetMode::Gain;
    // All target fields are filled whatever the mode; combo box text is passed as typed.
    f.yield = utf8(cbxAllGet_->currentText());
    f.topIssues = utf8(edtTopIssue_->cleanText());
    f.firstYield = utf8(cbxOneHalf_->currentText());
    f.laterYield = utf8(cbxTwoHalf_->currentText());
    f.gain = utf8(cbxGainMoney_->currentText());
    return f;
}

}  // namespace cf::ui
