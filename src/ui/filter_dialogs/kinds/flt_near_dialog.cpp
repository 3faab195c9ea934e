/*
 * Builds the 邻期组合 dialog on KeyValueDialog from two combo parts, kind and position, and a range of
 * values. The first kind offers 0 to 18 and any other kind -9 to 9. The assistant is asked with
 * kind "|" position. "全部=>>" lines come from the context's indicators.
 */
#include "ui/filter_dialogs/kinds/flt_near_dialog.h"

#include <QPushButton>
#include <QVBoxLayout>

#include "app/filter_dialogs/history_all_lines.h"
#include "app/filter_dialogs/number_texts.h"
#include "ui/filter_dialogs/dialog_controls.h"

namespace cf::ui {

TfrmFltNear::TfrmFltNear(const app::FilterDialogContext& context, QWidget* parent)
    : KeyValueDialog(context, 460, "邻期组合",
                     ownChoice(QStringLiteral("③过滤操作"), true, QStringLiteral("滤除　符合以上条件的投注")), parent) {
    addComboPart("cbxType", QStringLiteral("①选择项目"), choices(app::kNearKinds));
    addComboPart("cbxBit", QString(), choices(app::kPositionNames));
    addValues(QStringLiteral("②选择号码"), TfraValSel::Mode::Range, 5, [](const std::vector<std::string>& key) {
        return key[0] == app::kNearKinds[0] ? app::numberTexts(0, 18) : app::numberTexts(-9, 9);
    });
    addRangeAssistant([](const std::vector<std::string>& key) { return key[0] + "|" + key[1]; }, ticksAnswer());
    addAllButton([this] { return app::nearAllLines(this->context().indicators); });
    setAssistantButtons(false, true);
}

}  // namespace cf::ui
