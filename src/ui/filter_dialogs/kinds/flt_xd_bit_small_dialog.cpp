/*
 * Sets up the 相对大小 editor from three key parts: item, position and digits. A range assistant is
 * keyed on the item, and a chart button is added.
 */
#include "ui/filter_dialogs/kinds/flt_xd_bit_small_dialog.h"

#include <QPushButton>
#include <QVBoxLayout>

#include "ui/filter_dialogs/chart_button.h"

namespace cf::ui {

namespace {

// "*" stands for any position; the letters are what the line stores.
std::vector<Choice> positions() {
    return {{QStringLiteral("任意位"), "*"},
            {QStringLiteral("百位"), "H"},
            {QStringLiteral("十位"), "T"},
            {QStringLiteral("个位"), "O"}};
}

// The single digits "0" to "9".
std::vector<std::string> digits() {
    std::vector<std::string> list;
    for (char d = '0'; d <= '9'; ++d) list.emplace_back(1, d);
    return list;
}

}  // namespace

TfrmFltXDBitSmall::TfrmFltXDBitSmall(const app::FilterDialogContext& context, QWidget* parent)
    : KeyValueDialog(context, 473, "相对大小", ownChoice(QStringLiteral("④过滤操作")), parent) {
    addComboPart("cbxType", QStringLiteral("①选择项目"),
                 choices(std::vector<std::string_view>{"最大数", "中间数", "最小数"}));
    addComboPart("cbxBit", QStringLiteral("②号码位置"), positions());
    // Range mode in five columns over the ten digits, the same for every item and position.
    addValues(QStringLiteral("③选择号码"), TfraValSel::Mode::Range, 5,
              [](const std::vector<std::string>&) { return digits(); });
    // The assistant gets only key[0], the item; the position plays no part. Its answer ticks
    // values.
    addRangeAssistant([](const std::vector<std::string>& key) { return key[0]; }, ticksAnswer());
    controls()->addWidget(chartButton(context, 12, QStringLiteral("图形走势"), this));
    setAssistantButtons(true, false);
}

}  // namespace cf::ui
