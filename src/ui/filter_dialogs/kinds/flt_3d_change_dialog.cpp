/*
 * Builds the 3D变换 dialog from KeyValueDialog parts. The transform group is added first and the
 * type group second, so they become key[0] and key[1]. The value grid is generated from that key.
 * The range assistant is asked with both fields joined by "|".
 */
#include "ui/filter_dialogs/kinds/flt_3d_change_dialog.h"

#include <QPushButton>
#include <QVBoxLayout>

#include "app/filter_dialogs/history_all_lines.h"
#include "app/filter_dialogs/number_texts.h"
#include "ui/filter_dialogs/dialog_controls.h"
#include "ui/filter_dialogs/radio_choice_group.h"

namespace cf::ui {

TfrmFlt3DChange::TfrmFlt3DChange(const app::FilterDialogContext& context, QWidget* parent)
    : KeyValueDialog(context, 452, "3D变换", ChoiceOptions{}, parent) {
    auto* mode = new RadioChoiceGroup(
        QStringLiteral("变换方式"),
        {{"rdbSumChange", QStringLiteral("合值变换"), "H"}, {"rdbDiffChange", QStringLiteral("差值变换"), "C"}}, 0,
        this);
    auto* type = new RadioChoiceGroup(
        QStringLiteral("变换类型"),
        {{"rdb2D", QStringLiteral("3D变2D"), "2D"}, {"rdb1D", QStringLiteral("3D变1D"), "1D"}}, 1, this);
    addPart(mode->keyPart());
    addPart(type->keyPart());
    addValues(QStringLiteral("[选择变换后号码]"), TfraValSel::Mode::Range, 10, [](const std::vector<std::string>& key) {
        // Type "2D" gives the 0 to 99 set with a width argument of 2; any other type gives the 0
        // to 9 set.
        return key[1] == "2D" ? app::numberTexts(0, 99, 2) : app::numberTexts(0, 9);
    });
    // Only the type group is connected, because the value list depends on key[1] alone.
    connect(type, &RadioChoiceGroup::changed, this, &TfrmFlt3DChange::refillValues);
    addRangeAssistant([](const std::vector<std::string>& key) { return key[0] + "|" + key[1]; }, ticksAnswer());
    addAllButton([this] { return app::changeAllLines(this->context().indicators); });
    setAssistantButtons(true, true);
}

}  // namespace cf::ui
