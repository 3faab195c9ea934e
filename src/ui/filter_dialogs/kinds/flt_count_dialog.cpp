/*
 * Configures the generic ItemValuesDialog for 个数过滤 through designated initializers. The items come
 * from app::countItems. Every item gets the same app::positionCounts list, because valuesOf
 * ignores its argument. Miss statistics and the tolerance assistant are on. The 全部 button takes
 * its lines from the context's indicators.
 */
#include "ui/filter_dialogs/kinds/flt_count_dialog.h"

#include "app/filter_dialogs/number_texts.h"
#include "app/filter_dialogs/value_all_lines.h"

namespace cf::ui {

TfrmFltCount::TfrmFltCount(const app::FilterDialogContext& context, QWidget* parent)
    : ItemValuesDialog(context,
                       {.kind = "个数过滤",
                        .helpContext = 446,
                        .choiceTitle = QStringLiteral("过滤操作"),
                        .itemBoxName = "cbxType",
                        .itemLabel = QStringLiteral("选择项目"),
                        .items = app::countItems(),
                        .valuesTitle = QStringLiteral("选择范围"),
                        .mode = TfraValSel::Mode::List,
                        .columns = 4,
                        .valuesOf = [](const std::string&) { return app::positionCounts(); },
                        .missStatistics = true,
                        .toleranceAssistant = true},
                       parent) {
    // A plain check group of the counts.
    values()->setButtonsVisible(false);
    addAllButton([this] { return app::countAllLines(this->context().indicators); });
}

}  // namespace cf::ui
