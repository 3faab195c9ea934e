/*
 * Builds the 数据类型 dialog from KeyValueDialog parts. The category combo, filled from
 * number::categoryNames, is the only key field. The values are number::IndicatorValueList of that
 * category, in three columns, with a chart button beneath.
 */
#include "ui/filter_dialogs/kinds/flt_data_type_dialog.h"

#include <QPushButton>
#include <QVBoxLayout>

#include "core/number/category.h"
#include "core/number/value_list.h"
#include "ui/filter_dialogs/chart_button.h"

namespace cf::ui {

TfrmFltDataType::TfrmFltDataType(const app::FilterDialogContext& context, QWidget* parent)
    : KeyValueDialog(context, 444, "数据类型", baseChoice(false), parent) {
    addComboPart("cbxType", QStringLiteral("①选择类型"), choices(number::categoryNames()));
    addValues(QStringLiteral("②选择号码"), TfraValSel::Mode::List, 3,
              [](const std::vector<std::string>& key) { return number::IndicatorValueList(key[0]); });
    controls()->addWidget(chartButton(context, 20, QStringLiteral("图形分析"), this));
    setAssistantButtons(true, false);
}

}  // namespace cf::ui
