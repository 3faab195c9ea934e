/*
 * Builds the 差值组合 and 合值组合 dialogs from one TfrmFltSub constructor and a MaskDialogKind. The kind
 * says whether a subtraction-direction group exists, which notes and values to show, and the word
 * stored in the condition. It also names the function that builds "全部=>>" lines from the reference
 * result. The first condition field joins an optional "LR/" or "RL/" with the position mask.
 * showConditionFields strips that three-character prefix again only for kinds with directions.
 */
#include "ui/filter_dialogs/kinds/flt_sub_dialog.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "app/filter_dialogs/combination_all_lines.h"
#include "app/filter_dialogs/number_texts.h"
#include "ui/filter_dialogs/assistant_button.h"
#include "ui/filter_dialogs/position_mask.h"
#include "ui/filter_dialogs/val_sel_frame.h"
#include "ui/qt_text.h"

namespace cf::ui {

namespace {

// Shown when the assistant is asked while no position is ticked.
constexpr std::string_view kNoPosition = "对不起，请至少选择一个号码位！";

// -1 to -18, then 0 to 9.
std::vector<std::string> differences() {
    // Negative values come first, so the list holds 28 values.
    std::vector<std::string> list = app::numberTexts(-1, -18, 1, -1);
    for (std::string& d : app::numberTexts(0, 9)) list.push_back(std::move(d));
    return list;
}

std::vector<std::string> sums() { return app::numberTexts(0, 9); }

MaskDialogKind subKind() {
    // 差值: directions on, one note, word "SUB". 合值 below has no directions, two notes and "SumEnd".
    return {"差值组合", 456, true, {QStringLiteral("以上被选号码之差必出下列值之一")}, differences(), "SUB",
            app::subAllLines};
}

MaskDialogKind sumEndKind() {
    return {"合值组合", 469, false, {QStringLiteral("以上被选择的任意号码合值"), QStringLiteral("必须出现下列值之一")},
            sums(), "SumEnd", app::sumEndAllLines};
}

}  // namespace

TfrmFltSub::TfrmFltSub(const app::FilterDialogContext& context, QWidget* parent) : TfrmFltSub(context, subKind(), parent) {}

TfrmFltSub::TfrmFltSub(const app::FilterDialogContext& context, const MaskDialogKind& kind, QWidget* parent)
    : TFltSupBaseForm(context, kind.helpContext, kind.kind, ownChoice(QStringLiteral("[过滤操作]"), true),
                      parent), kind_(kind) {
    positions_ = new PositionMask(QStringLiteral("号码选择(&c)"), false, this);
    editorLayout()->addWidget(positions_);
    // Only kinds with directions create the radio buttons. directionAndMask and
    // showConditionFields test the same flag before touching them.
    if (kind_.directions) addDirections();
    addValues();
    // The answer is not used.
    editorLayout()->addWidget(rangeAssistantButton(*this, context, [this] { return assistantQuestion(); }, {}, this));
    // The kind's allLines receives only the reference result.
    addAllButton([this] { return kind_.allLines(this->context().indicators.referenceResult); });
    setAssistantButtons(true, true);
}

void TfrmFltSub::addDirections() {
    auto* group = new QGroupBox(QStringLiteral("相减顺序"), this);
    auto* row = new QHBoxLayout(group);
    rdbLeftRight_ = new QRadioButton(QStringLiteral("由左向右"), group);
    rdbLeftRight_->setObjectName(QStringLiteral("rdbLeftRight"));
    rdbRightLeft_ = new QRadioButton(QStringLiteral("由右向左"), group);
    rdbRightLeft_->setObjectName(QStringLiteral("rdbRightLeft"));
    // 由左向右 is the starting direction.
    rdbLeftRight_->setChecked(true);
    row->addWidget(rdbLeftRight_);
    row->addWidget(rdbRightLeft_);
    editorLayout()->addWidget(group);
}

void TfrmFltSub::addValues() {
    for (const QString& note : kind_.notes) editorLayout()->addWidget(new QLabel(note, this));
    // The list has no caption; the note labels above it stand as its title.
    values_ = new TfraValSel(QString(), TfraValSel::Mode::List, 5, this);
    values_->setValues(kind_.values);
    editorLayout()->addWidget(values_, 1);
}

std::string TfrmFltSub::directionAndMask() const {
    // With directions, 由左向右 checked and mask "YYn", the result is "LR/YYn". A kind without
    // directions gives just "YYn".
    const std::string direction = !kind_.directions ? "" : rdbLeftRight_->isChecked() ? "LR/" : "RL/";
    return direction + positions_->mask();
}

// The caption and the direction and mask, once a position is ticked.
std::optional<RangeQuestion> TfrmFltSub::assistantQuestion() const {
    // "nnn" is the mask with no position ticked.
    if (positions_->mask() == "nnn") {
        context().dialogs.information(kNoPosition);
        return std::nullopt;
    }
    return RangeQuestion{utf8(windowTitle()) + ":" + directionAndMask(), {}};
}

// The direction (when the kind has one) and mask, the word, the values.
std::optional<filters::BodyFields> TfrmFltSub::conditionFields() {
    // The middle field is kind_.word, which showConditionFields does not read back.
    return filters::BodyFields{directionAndMask(), kind_.word, values_->text()};
}

void TfrmFltSub::showConditionFields(const filters::BodyFields& fields) {
    const std::string_view mask = fields[0];
    // Three characters cover the "LR/" or "RL/" prefix.
    const size_t prefix = kind_.directions ? 3 : 0;
    // Any prefix that does not start with 'L' selects 由右向左.
    if (kind_.directions) (mask.starts_with('L') ? rdbLeftRight_ : rdbRightLeft_)->setChecked(true);
    // Takes at most three mask characters after the prefix. A field no longer than the prefix
    // shows an empty mask.
    positions_->showMask(mask.size() > prefix ? mask.substr(prefix, 3) : std::string_view{});
    values_->setText(fields[2]);
}

// The same constructor with sumEndKind, so no direction group is built.
TfrmFltSumEnd::TfrmFltSumEnd(const app::FilterDialogContext& context, QWidget* parent)
    : TfrmFltSub(context, sumEndKind(), parent) {}

}  // namespace cf::ui
