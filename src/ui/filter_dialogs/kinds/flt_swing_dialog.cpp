/*
 * Sets up the shared item/values dialog for 振幅过滤: item choices and each item's values come from
 * the app layer. Miss statistics are off, the tolerance assistant is on, and assistant answers
 * tick values.
 */
#include "ui/filter_dialogs/kinds/flt_swing_dialog.h"

#include "app/filter_dialogs/value_all_lines.h"

namespace cf::ui {

TfrmFltSwing::TfrmFltSwing(const app::FilterDialogContext& context, QWidget* parent)
    : ItemValuesDialog(context,
                       {.kind = "振幅过滤",
                        .helpContext = 470,
                        .choiceTitle = QStringLiteral("③过滤操作"),
                        .itemBoxName = "cbxSwingType",
                        .itemLabel = QStringLiteral("①选择项目"),
                        .items = app::swingItems(),
                        .valuesTitle = QStringLiteral("②选择号码"),
                        .valuesOf = [](const std::string& item) { return app::swingValues(item); },
                        .missStatistics = false,
                        .toleranceAssistant = true,
                        .answer = AnswerTaken::TicksValues},
                       parent) {
    // The 全部 button reads the indicators from context() at click time, so it uses whatever the
    // context holds then.
    addAllButton([this] { return app::swingAllLines(this->context().indicators); });
}

}  // namespace cf::ui
