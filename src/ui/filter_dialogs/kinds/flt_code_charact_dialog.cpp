/*
 * Builds the 特征过滤 dialog. The feature combo is the only key field, and the value list is
 * number::FeatureValueList for that feature. A DigitClassPanel shows the digit classes behind the
 * chosen feature and is refreshed whenever the combo changes. features() feeds both the combo and
 * the 全部 button, so both use one list in one order.
 */
#include "ui/filter_dialogs/kinds/flt_code_charact_dialog.h"

#include <QComboBox>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/filter_dialogs/pattern_all_lines.h"
#include "core/number/feature.h"
#include "ui/filter_dialogs/chart_button.h"
#include "ui/filter_dialogs/digit_class_panel.h"
#include "ui/qt_text.h"

namespace cf::ui {

const std::vector<std::string_view>& TfrmFltCodeCharact::features() {
    // A function-local static, built on the first call and returned by reference, so the reference
    // stays valid for callers.
    static const std::vector<std::string_view> list = {"奇偶特征",   "大小特征",   "质合特征",   "012路特征",
                                                       "大中小特征", "升平降特征", "上下平特征", "冷温热特征",
                                                       "邻孤传特征", "复隔中特征"};
    return list;
}

TfrmFltCodeCharact::TfrmFltCodeCharact(const app::FilterDialogContext& context, QWidget* parent)
    : KeyValueDialog(context, 447, "特征过滤", baseChoice(false), parent) {
    QComboBox* cbxItem = addComboPart("cbxItem", QStringLiteral("①选择项目"), choices(features()));
    // Numbered entries; the condition takes the string after ":".
    addValues(QStringLiteral("②选择特征"), TfraValSel::Mode::List, 2,
              [](const std::vector<std::string>& key) { return number::FeatureValueList(key[0], true); });
    auto* panel = new DigitClassPanel(context.indicators, this);
    controls()->addWidget(panel);
    const auto describe = [panel, cbxItem] { panel->showClassesOf(utf8(cbxItem->currentText())); };
    connect(cbxItem, &QComboBox::currentIndexChanged, panel, describe);
    // Run once directly so the panel matches the initial feature before any change signal arrives.
    describe();
    controls()->addWidget(chartButton(context, 13, QStringLiteral("图形走势"), this));
    addAllButton([this] { return app::FeatureLines(features(), this->context().indicators); });
    setAssistantButtons(true, true);
}

}  // namespace cf::ui
