/*
 * Builds the 历史个数 dialog. The group combo and the class combo form the key, the counts are a fixed
 * check list, and a DigitClassPanel names each class's digits. kGroups drives both combos:
 * choosing a group refills the class combo from it and points the panel at it.
 */
#include "ui/filter_dialogs/kinds/flt_his_count_ex_dialog.h"

#include <QComboBox>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/filter_dialogs/number_texts.h"
#include "ui/filter_dialogs/chart_button.h"
#include "ui/filter_dialogs/dialog_controls.h"
#include "ui/filter_dialogs/digit_class_panel.h"
#include "ui/qt_text.h"

namespace cf::ui {

namespace {

// Each group has exactly three classes, listed in the order the class combo shows them and
// numbered from 1.
struct ClassGroup {
    std::string_view name;
    std::string_view classes[3];
};

constexpr ClassGroup kGroups[] = {
    {"冷温热", {"冷号个数", "温号个数", "热号个数"}},
    {"邻孤传", {"邻号个数", "孤号个数", "传号个数"}},
    {"复隔中", {"复号个数", "隔号个数", "中号个数"}},
};

}  // namespace

TfrmFltHisCountEx::TfrmFltHisCountEx(const app::FilterDialogContext& context, QWidget* parent)
    : KeyValueDialog(context, 448, "历史个数", baseChoice(false), parent) {
    std::vector<std::string_view> groups;
    for (const ClassGroup& group : kGroups) groups.push_back(group.name);
    cbxItem_ = addComboPart("cbxItem", QStringLiteral("[选择项目]"), choices(groups));
    cbxCodeType_ = namedComboBox("cbxCodeType", {}, this);
    addPart(classPart());
    addValues(QStringLiteral("[选择个数]"), TfraValSel::Mode::List, 4, [](const std::vector<std::string>&) {
        return app::positionCounts();
    })->setButtonsVisible(false);
    digitClasses_ = new DigitClassPanel(context.indicators, this);
    controls()->addWidget(digitClasses_);
    controls()->addWidget(chartButton(context, 114, QStringLiteral("图形走势"), this));
    connect(cbxItem_, &QComboBox::currentIndexChanged, this, &TfrmFltHisCountEx::groupChosen);
    // Run once directly so the class combo and panel hold the first group before the dialog is
    // shown.
    groupChosen();
    setAssistantButtons(false, false);
}

// The class is stored with its place in the group, read by the filter, and
// its name, which only describes it.
KeyPart TfrmFltHisCountEx::classPart() {
    return {labelledRow(QStringLiteral("[号码类型]"), cbxCodeType_, this),
            [this]() -> std::optional<std::string> {
                // The one-based place comes before the name, so the second class of 邻孤传 gives
                // "2孤号个数".
                return std::to_string(cbxCodeType_->currentIndex() + 1) + utf8(cbxCodeType_->currentText());
            },
            [this](const std::string& text) {
                // Drops the one-character place and selects by name. A name missing from the
                // current group makes findText return -1, which leaves the combo with no
                // selection.
                const QString name = qs(text).mid(1);
                cbxCodeType_->setCurrentIndex(cbxCodeType_->findText(name));
            }};
}

void TfrmFltHisCountEx::groupChosen() {
    // currentIndex is -1 when the combo has no selection; clamping to 0 keeps the kGroups index in
    // range.
    const int index = std::max(0, cbxItem_->currentIndex());
    const ClassGroup& group = kGroups[index];
    cbxCodeType_->clear();
    cbxCodeType_->addItems(textList(group.classes));
    cbxCodeType_->setCurrentIndex(0);
    digitClasses_->showClassesOf(group.name);
}

}  // namespace cf::ui
