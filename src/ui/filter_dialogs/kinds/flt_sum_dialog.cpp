/*
 * Sets up the 常用指标 dialog purely by describing it to ItemValuesDialog, which then builds, reads
 * and writes it. The items from items() fill the item box, and the values offered for an item come
 * from number::IndicatorValueList for that item's text.
 */
#include "ui/filter_dialogs/kinds/flt_sum_dialog.h"

#include "core/number/value_list.h"

namespace cf::ui {

// A function-local static, built once on the first call and shared by every caller, so the
// returned reference stays valid for the whole run. Its order is the order the item box shows.
const std::vector<std::string_view>& TfrmFltSum::items() {
    static const std::vector<std::string_view> list = {
        "和数值",   "跨度值",   "码距值",   "平均值",   "合值",     "余数值",     "AC值",       "最大数",
        "中间数",   "最小数",   "百位数",   "十位数",   "个位数",   "百加十",     "百加个",     "十加个",
        "百减十",   "百减个",   "十减个",   "奇码和",   "偶码和",   "大码和",     "小码和",     "质码和",
        "合码和",   "积尾和",   "位积和",   "反位积和", "平均位积和", "除3余数和", "除4余数和", "除5余数和",
        "除6余数和", "除7余数和", "百十间距", "十个间距", "百个间距"};
    return list;
}

// valuesOf receives the chosen item's text exactly as listed in items(), so renaming an entry
// changes what IndicatorValueList is asked for.
TfrmFltSum::TfrmFltSum(const app::FilterDialogContext& context, QWidget* parent)
    : ItemValuesDialog(context,
                       {.kind = "常用指标",
                        .helpContext = 442,
                        .choiceTitle = QStringLiteral("③过滤操作"),
                        .itemBoxName = "cbxSumType",
                        .itemLabel = QStringLiteral("①选择项目"),
                        .items = items(),
                        .valuesTitle = QStringLiteral("②选择号码"),
                        .valuesOf = [](const std::string& item) { return number::IndicatorValueList(item); },
                        .missStatistics = true,
                        .toleranceAssistant = false,
                        .answer = AnswerTaken::SelectsItemAndTicksValues},
                       parent) {}

}  // namespace cf::ui
