/*
 * Builds the 奇偶, 大小 and 012路 dialogs from one TfrmFltOddEven constructor, fed by a static
 * ClassDialogKind per filter. The kind supplies the items, the radio choices, how a stored value
 * that is not offered is shown, and the note. The condition is the item and the chosen radio's
 * stored value. The subclasses only choose which kind to pass, so any change to the base
 * constructor reaches all three dialogs.
 */
#include "ui/filter_dialogs/kinds/flt_odd_even_dialog.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/filter_dialogs/pattern_all_lines.h"
#include "ui/filter_dialogs/assistant_button.h"
#include "ui/filter_dialogs/dialog_controls.h"
#include "ui/qt_text.h"

namespace cf::ui {

namespace {

// The size and route dialogs offer the same items.
std::vector<std::string_view> sizeItems() {
    return {"百位数", "十位数", "个位数", "合值", "跨度值", "平均值", "最大数", "中间数", "最小数"};
}

const ClassDialogKind& oddEvenKind() {
    // The function-local static is built on the first call and lives to the end of the program.
    // kind_ holds it by reference, so it must outlive every dialog.
    static const ClassDialogKind kind{
        .filterName = "奇偶过滤",
        .helpContext = 458,
        .items = {"百位数", "十位数", "个位数", "和数值", "跨度值", "码距值", "位积和", "平均值", "最大数", "中间数",
                  "最小数"},
        .choiceTitle = QStringLiteral("奇偶选择"),
        .choices = {{"rdbClassValue1", QStringLiteral("奇数"), "1"}, {"rdbClassValue0", QStringLiteral("偶数"), "0"}},
        .otherValue = RadioChoiceGroup::OtherText::ChoosesLast,
        .note = QStringLiteral("注：1为奇数，0为偶数　")};
    return kind;
}

const ClassDialogKind& bigSmallKind() {
    static const ClassDialogKind kind{.filterName = "大小过滤",
                                      .helpContext = 471,
                                      .items = sizeItems(),
                                      .choiceTitle = QStringLiteral("大小选择"),
                                      .choices = {{"rdbClassValue1", QStringLiteral("大数"), "1"},
                                                  {"rdbClassValue0", QStringLiteral("小数"), "0"}},
                                      .otherValue = RadioChoiceGroup::OtherText::ChoosesLast,
                                      .note = QStringLiteral("注：1为大数，0为小数　")};
    return kind;
}

const ClassDialogKind& lu012Kind() {
    // 012路 lists three choices, with "0" first, and has an empty note, which hides the note label.
    static const ClassDialogKind kind{
        .filterName = "012路过滤",
        .helpContext = 472,
        .items = sizeItems(),
        .choiceTitle = QStringLiteral("012路选择"),
        .choices = {{"rdbClassValue0", QStringLiteral("０ 路"), "0"},
                    {"rdbClassValue1", QStringLiteral("１ 路"), "1"},
                    {"rdbClassValue2", QStringLiteral("２ 路"), "2"}},
        .otherValue = RadioChoiceGroup::OtherText::KeepsChoice,
        .note = QString()};
    return kind;
}

}  // namespace

TfrmFltOddEven::TfrmFltOddEven(const app::FilterDialogContext& context, QWidget* parent)
    : TfrmFltOddEven(context, oddEvenKind(), parent) {}

TfrmFltOddEven::TfrmFltOddEven(const app::FilterDialogContext& context, const ClassDialogKind& kind, QWidget* parent)
    : TFltSupBaseForm(context, kind.helpContext, kind.filterName, ownChoice(QStringLiteral("过滤操作")),
                      parent), kind_(kind) {
    cbxType_ = addLabelledCombo(editorLayout(), "cbxType", QStringLiteral("类型选择"), this);
    cbxType_->addItems(textList(kind.items));
    // Index 0 selects the kind's first choice at the start: 奇数 for 奇偶, 大数 for 大小, ０ 路 for 012路.
    values_ = new RadioChoiceGroup(kind.choiceTitle, kind.choices, 0, this, kind.otherValue);
    values_->setObjectName(QStringLiteral("grpClassValue"));
    editorLayout()->addWidget(values_);
    auto* note = new QLabel(kind.note, this);
    note->setObjectName(QStringLiteral("lblClassNote"));
    // The label is always added, but it stays hidden when the note is empty.
    note->setVisible(!kind.note.isEmpty());
    editorLayout()->addWidget(note);
    // The answer is not used.
    editorLayout()->addWidget(rangeAssistantButton(
        *this, context,
        [this] { return std::optional<RangeQuestion>({utf8(cbxType_->currentText()), utf8(kind_.note)}); }, {},
        this));
    editorLayout()->addStretch();
    // The filter name is passed along, so the shared constructor still yields each filter's own
    // lines.
    addAllButton([this] { return app::ClassValueLines(kind_.filterName, kind_.items, this->context().indicators); });
    setAssistantButtons(true, true);
}

std::optional<filters::BodyFields> TfrmFltOddEven::conditionFields() {
    // There is always a condition: the item text and the radio group's stored value, e.g. 百位数 with
    // "1" when 奇数 is chosen.
    return filters::BodyFields{utf8(cbxType_->currentText()), values_->stored()};
}

void TfrmFltOddEven::showConditionFields(const filters::BodyFields& fields) {
    selectText(cbxType_, fields[0]);
    values_->showStored(fields[1]);
}

TfrmFltBigSmall::TfrmFltBigSmall(const app::FilterDialogContext& context, QWidget* parent)
    : TfrmFltOddEven(context, bigSmallKind(), parent) {}

// This protected constructor lets TfrmFlt012Lu pass its own kind through TfrmFltBigSmall.
TfrmFltBigSmall::TfrmFltBigSmall(const app::FilterDialogContext& context, const ClassDialogKind& kind, QWidget* parent)
    : TfrmFltOddEven(context, kind, parent) {}

// It derives from TfrmFltBigSmall but passes lu012Kind. Only the shared item list matches 大小; the
// choices and note are its own.
TfrmFlt012Lu::TfrmFlt012Lu(const app::FilterDialogContext& context, QWidget* parent)
    : TfrmFltBigSmall(context, lu012Kind(), parent) {}

}  // namespace cf::ui
