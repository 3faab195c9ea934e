/*
 * Builds the 遗漏总值 dialog on KeyValueDialog. A position mask part and a miss-kind combo part form
 * the key. The totals offered come from the chosen kind. The range assistant is asked with kind
 * ":" mask. "全部=>>" takes its lines from the history held in the context's indicators.
 */
#include "ui/filter_dialogs/kinds/flt_miss_sum_dialog.h"

#include <QComboBox>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/filter_dialogs/history_all_lines.h"
#include "app/filter_dialogs/number_texts.h"
#include "core/number/value_list.h"
#include "ui/filter_dialogs/dialog_controls.h"
#include "ui/filter_dialogs/position_mask.h"
#include "ui/qt_text.h"

namespace cf::ui {

TfrmFltMissSum::TfrmFltMissSum(const app::FilterDialogContext& context, QWidget* parent)
    : KeyValueDialog(context, 475, "遗漏总值", baseChoice(true, QStringLiteral("滤除  符合条件注")), parent) {
    addPart(positionPart());
    QComboBox* items = addComboPart("cbxItem", QStringLiteral("[过滤项目]"), choices(app::kMissSumKinds));
    // The item above the positions, though the mask comes first in the line.
    QWidget* itemRow = items->parentWidget();
    controls()->removeWidget(itemRow);
    controls()->insertWidget(0, itemRow);
    addValues(QStringLiteral("[选择号码]"), TfraValSel::Mode::Range, 5,
              [](const std::vector<std::string>& key) { return number::IndicatorValueList(key[1]); });
    // The question reverses the key order, e.g. mask YYn with kind 数字遗漏总值 asks "数字遗漏总值:YYn".
    addRangeAssistant([](const std::vector<std::string>& key) { return key[1] + ":" + key[0]; }, ticksAnswer());
    addAllButton([this] { return app::missSumAllLines(this->context().indicators); });
    setAssistantButtons(false, true);
}

KeyPart TfrmFltMissSum::positionPart() {
    positions_ = new PositionMask(QStringLiteral("[号码位置]"), true, this);
    positions_->addToggleButton(QStringLiteral("全选/全清"));
    return {positions_, [this]() -> std::optional<std::string> { return positions_->mask(); },
            [this](const std::string& text) { positions_->showMask(text); }};
}

}  // namespace cf::ui
