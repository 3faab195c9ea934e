/*
 * Builds the 匹配过滤 dialog. Two radio modes offer either one digit frame for any position, or three
 * frames for hundreds, tens and ones, plus a list of match counts. pairModes ties each radio to
 * its widgets and calls emptyFrames on a switch, so digits picked under one mode do not linger in
 * the other. The condition is the counts and a pattern: one digit set, or three sets joined by
 * commas. showConditionFields picks the mode back from whether a comma is present.
 */
#include "ui/filter_dialogs/kinds/flt_shot_num_dialog.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "app/filter_dialogs/number_texts.h"
#include "base/text_split.h"
#include "ui/filter_dialogs/kinds/combination_mode_pair.h"
#include "ui/filter_dialogs/val_sel_frame.h"
#include "ui/random_source.h"
#include "ui/sel_num_frame.h"

namespace cf::ui {

namespace {

// Used by the 全选 buttons: every digit in a frame.
constexpr const char* kAllDigits = "0123456789";

// Lines keep the codes that match, so the note speaks of the others.
ChoiceOptions shotNumChoice() {
    ChoiceOptions choice = ownChoice(QStringLiteral("[过滤操作]"));
    choice.note = QStringLiteral("注：不符合以上条件的投注将被滤除");
    return choice;
}

}  // namespace

TfrmFltShotNum::TfrmFltShotNum(const app::FilterDialogContext& context, QWidget* parent)
    : TFltSupBaseForm(context, 453, "匹配过滤", shotNumChoice(), parent) {
    editorLayout()->addWidget(createAnyPosition());
    editorLayout()->addWidget(createPositions());
    counts_ = new TfraValSel(QStringLiteral("[匹配个数]"), TfraValSel::Mode::List, 4, this);
    counts_->setObjectName(QStringLiteral("fraCounts"));
    // The counts list takes its values from positionCounts and has its own buttons hidden.
    counts_->setValues(app::positionCounts());
    counts_->setButtonsVisible(false);
    editorLayout()->addWidget(counts_);
    // Needs both radios, all four frames and both button rows, so it comes after both create
    // calls.
    pairModes({rdbAnyPos_, {all_, anyButtons_}},
              {rdbPosition_, {positions_[0], positions_[1], positions_[2], positionButtons_}}, this,
              [this] { emptyFrames(); });
    setAssistantButtons(true, false);
}

QWidget* TfrmFltShotNum::createAnyPosition() {
    auto* group = new QGroupBox(this);
    auto* column = new QVBoxLayout(group);
    rdbAnyPos_ = new QRadioButton(QStringLiteral("不定位匹配"), group);
    rdbAnyPos_->setObjectName(QStringLiteral("rdbAnyPos"));
    // Any-position matching is the starting mode.
    rdbAnyPos_->setChecked(true);
    all_ = new TFramSelNum(QStringLiteral("所有位"), randomSource(), group);
    all_->setObjectName(QStringLiteral("fraAll"));
    anyButtons_ = fillButtons("btnAnyAll", "btnAnyClear", {all_});
    column->addWidget(rdbAnyPos_);
    column->addWidget(all_);
    column->addWidget(anyButtons_);
    return group;
}

QWidget* TfrmFltShotNum::createPositions() {
    auto* group = new QGroupBox(this);
    auto* column = new QVBoxLayout(group);
    rdbPosition_ = new QRadioButton(QStringLiteral("定位匹配"), group);
    rdbPosition_->setObjectName(QStringLiteral("rdbPosition"));
    column->addWidget(rdbPosition_);
    const std::array<QString, 3> captions = {QStringLiteral("百位"), QStringLiteral("十位"), QStringLiteral("个位")};
    const std::array<const char*, 3> names = {"fraHun", "fraTen", "fraOne"};
    // All three position frames share one random source.
    const auto random = randomSource();
    for (size_t i = 0; i < 3; ++i) {
        positions_[i] = new TFramSelNum(captions[i], random, group);
        positions_[i]->setObjectName(QString::fromLatin1(names[i]));
        column->addWidget(positions_[i]);
    }
    positionButtons_ = fillButtons("btnPosAll", "btnPosClear", {positions_.begin(), positions_.end()});
    column->addWidget(positionButtons_);
    return group;
}

// "全选" puts all ten digits in each frame, "全清" empties them.
QWidget* TfrmFltShotNum::fillButtons(const char* allName, const char* clearName, std::vector<TFramSelNum*> frames) {
    auto* row = new QWidget(this);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    QPushButton* all = namedButton(allName, QStringLiteral("全选"), row);
    QPushButton* clear = namedButton(clearName, QStringLiteral("全清"), row);
    // The frame pointers are captured by value. The frames are children of this dialog, which is
    // also the connection's context.
    connect(all, &QPushButton::clicked, this, [frames] {
        for (TFramSelNum* frame : frames) frame->setSelection(kAllDigits);
    });
    connect(clear, &QPushButton::clicked, this, [frames] {
        for (TFramSelNum* frame : frames) frame->setSelection({});
    });
    layout->addStretch();
    layout->addWidget(all);
    layout->addWidget(clear);
    return row;
}

void TfrmFltShotNum::emptyFrames() {
    all_->setSelection({});
    for (TFramSelNum* frame : positions_) frame->setSelection({});
}

// Counts, pattern.
std::optional<filters::BodyFields> TfrmFltShotNum::conditionFields() {
    std::string pattern;
    if (rdbAnyPos_->isChecked()) {
        // Any-position pattern: the digits alone, with no comma.
        pattern = all_->selection();
    } else {
        // No comma goes before the first frame. For example, "01", "" and "9" give "01,,9", so
        // empty positions still keep their place.
        for (TFramSelNum* frame : positions_) pattern += (frame == positions_[0] ? "" : ",") + frame->selection();
    }
    return filters::BodyFields{counts_->text(), pattern};
}

void TfrmFltShotNum::showConditionFields(const filters::BodyFields& fields) {
    counts_->setText(fields[0]);
    const std::string_view pattern = fields[1];
    // A comma marks positional mode. An any-position pattern with no digits is empty and shows in
    // any-position mode.
    const bool positional = pattern.find(',') != std::string_view::npos;
    (positional ? rdbPosition_ : rdbAnyPos_)->setChecked(true);
    if (!positional) {
        all_->setSelection(std::string(pattern));
        return;
    }
    const std::vector<std::string> groups = base::splitAt(pattern, ',');
    // Groups that are missing clear their frame: "12,3" fills hundreds and tens and empties ones.
    for (size_t i = 0; i < 3; ++i) positions_[i]->setSelection(i < groups.size() ? groups[i] : std::string());
}

}  // namespace cf::ui
