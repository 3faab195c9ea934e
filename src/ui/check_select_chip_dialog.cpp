/*
 * A dialog on top of the tolerance form that adds two optional conditions, each a tick box with a
 * minimum and a maximum count, for matches in two and in one fixed positions. Condition lines are
 * written only from ticked conditions and are set back from parsed lines. The settings text is
 * read from the INI file when the dialog is built and written back whenever it closes, however it
 * closes. The check button runs the 27-bet check on the held bets, storing the result and closing
 * only when the outcome is Checked or Cancelled.
 */
#include "ui/check_select_chip_dialog.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include "core/filters/settings_text.h"
#include "ui/qt_text.h"

namespace cf::ui {

namespace {

// The INI form: lines joined by ";".
std::string fileForm(const std::string& text) {
    // Strips trailing semicolons, so a;b;; becomes a;b, and an empty form stays empty.
    std::string form = filters::toFileForm(text);
    while (!form.empty() && form.back() == ';') form.pop_back();
    return form;
}

}  // namespace

TfrmCheckSelectChip::TfrmCheckSelectChip(const app::FilterDialogContext& context, app::Progress& progress,
                                         const bets::WorkingFiles& files, bets::CodeList bets, QWidget* parent)
    : TFltBaseSupForm(context, 0, parent), progress_(progress), files_(files), bets_(std::move(bets)) {
    setWindowTitle(QStringLiteral("27注校验选注"));
    if (auto* tabs = findChild<QTabWidget*>()) tabs->setTabText(0, QStringLiteral("标准27注校验选注"));
    findChild<QPushButton*>(QStringLiteral("btnHelp"))->setVisible(false);  // no help page of its own

    // The two-position condition ranges 0 to 27 and the one-position condition 0 to 243. Their
    // order in conditions_ is the order GetConditionLines writes them.
    conditions_[0] = createCondition(
        2, 27, QStringLiteral("在全部投注结果中，如果存在一等奖注，则对应的匹配(定位匹配)两位号码的投注结果个数范围是："));
    conditions_[1] = createCondition(
        1, 243, QStringLiteral("在全部投注结果中，如果存在一等奖注，则对应的匹配(定位匹配)一位号码的投注结果个数范围是："));
    auto* note = new QLabel(QStringLiteral("注：不符合以上条件的投注结果将被滤除"), this);
    note->setObjectName(QStringLiteral("lblNote"));
    pageLayout()->addWidget(note);
    pageLayout()->addStretch();

    auto* start = namedButton("btnCheck", QStringLiteral("开始校验选注"), this);
    connect(start, &QPushButton::clicked, this, &TfrmCheckSelectChip::startCheck);
    // Placed before the last two widgets of the base form's button row.
    buttonRow()->insertWidget(buttonRow()->count() - 2, start);

    // Read last, once both conditions and their controls exist.
    SetSettingsText(context.config.readString(kCheckSelectChipSection, kCheckSelectChipKey, ""));
}

// chkShot<k> with the label, spnShot<k>Min and spnShot<k>Max (0 to `top`),
// the fields usable only while ticked.
TfrmCheckSelectChip::Condition TfrmCheckSelectChip::createCondition(int positions, int top, const QString& label) {
    const QString name = QStringLiteral("Shot%1").arg(positions);
    Condition c{positions, new QCheckBox(label, this), new QSpinBox(this), new QSpinBox(this)};
    c.tick->setObjectName(QStringLiteral("chk") + name);
    c.min->setObjectName(QStringLiteral("spn") + name + QStringLiteral("Min"));
    c.max->setObjectName(QStringLiteral("spn") + name + QStringLiteral("Max"));
    auto* row = new QHBoxLayout;
    // Each spin box starts disabled and follows the tick box through toggled. max starts at top,
    // so an untouched range spans 0 to top.
    for (QSpinBox* field : {c.min, c.max}) {
        field->setRange(0, top);
        field->setEnabled(false);
        connect(c.tick, &QCheckBox::toggled, field, &QWidget::setEnabled);
    }
    c.max->setValue(top);
    row->addWidget(c.min);
    row->addWidget(new QLabel(QStringLiteral("-"), this));
    row->addWidget(c.max);
    row->addStretch();
    pageLayout()->addWidget(c.tick);
    pageLayout()->addLayout(row);
    return c;
}

std::vector<std::string> TfrmCheckSelectChip::GetConditionLines() const {
    std::vector<std::string> lines;
    for (const Condition& c : conditions_) {
        if (!c.tick->isChecked()) continue;
        // Unticked conditions write no line, so an empty list means no condition is set.
        lines.push_back(filters::checkConditionLine({c.positions, c.min->value(), c.max->value()}));
    }
    return lines;
}

void TfrmCheckSelectChip::SetConditionLines(const std::vector<std::string>& lines) {
    // Unticks every condition first, so one with no line in the input ends unticked. Ticking fires
    // toggled, which enables that condition's fields.
    for (const Condition& c : conditions_) c.tick->setChecked(false);
    for (const std::string& line : lines) {
        const auto condition = filters::parseCheckCondition(line);
        for (const Condition& c : conditions_) {
            // Lines that fail to parse or name another position count are skipped, and a later
            // line for the same count overwrites an earlier one. QSpinBox clamps values outside
            // its range.
            if (!condition || condition->positions != c.positions) continue;
            c.tick->setChecked(true);
            c.min->setValue(condition->min);
            c.max->setValue(condition->max);
        }
    }
}

void TfrmCheckSelectChip::startCheck() {
    app::Check27Environment env{context().dialogs, progress_, files_};
    auto result = app::runCheck27(GetSettingsText(), bets_, env);
    // Any other outcome keeps the dialog open and leaves an earlier result unchanged. A cancelled
    // check still stores its result and accepts.
    if (result.outcome != app::Check27Outcome::Checked && result.outcome != app::Check27Outcome::Cancelled) return;
    result_ = std::move(result);
    accept();
}

// However the dialog closes, the settings stay for the next opening.
void TfrmCheckSelectChip::done(int result) {
    // Runs on accept and reject alike. A failed write shows its message, but the dialog still
    // closes.
    const std::string text = fileForm(GetSettingsText());
    if (auto s = context().config.writeString(kCheckSelectChipSection, kCheckSelectChipKey, text); !s) {
        context().dialogs.error(s.message());
    }
    TFltBaseSupForm::done(result);
}

}  // namespace cf::ui
