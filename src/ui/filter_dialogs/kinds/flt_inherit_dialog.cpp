/*
 * Builds the 号码遗传 dialog. An issue combo, which is not part of the key, fills three editable digit
 * boxes with that issue's result. The boxes are key[0], the inheritance kind combo is key[1], and
 * the values are a fixed check list of counts.
 */
#include "ui/filter_dialogs/kinds/flt_inherit_dialog.h"

#include <QComboBox>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/filter_dialogs/number_texts.h"
#include "ui/filter_dialogs/code_boxes.h"
#include "ui/filter_dialogs/dialog_controls.h"
#include "ui/qt_text.h"

namespace cf::ui {

namespace {

constexpr std::string_view kKinds[] = {"同位遗传号码", "数字遗传号码", "同位奇偶遗传", "同位大小遗传", "同位质合遗传"};

}  // namespace

TfrmFltInherit::TfrmFltInherit(const app::FilterDialogContext& context, QWidget* parent)
    : KeyValueDialog(context, 474, "号码遗传", baseChoice(false, QStringLiteral("滤除 符合条件注")), parent) {
    cbxIssue_ = issueComboBox(context.indicators, this);
    controls()->addWidget(labelledRow(QStringLiteral("历史期号："), cbxIssue_, this));
    code_ = new CodeBoxes({{"cbxHun", "cbxTen", "cbxOne"},
                           {QStringLiteral("百位："), QStringLiteral("十位："), QStringLiteral("个位：")}},
                          digitChoices(), true, this);
    // The code part reads and writes the boxes' text as is, so a loaded line's code replaces
    // whatever the issue combo put there.
    addPart({code_, [this]() -> std::optional<std::string> { return code_->text(); },
             [this](const std::string& text) { code_->setText(text); }});
    addComboPart("cbxItem", QStringLiteral("[过滤项目]"), choices(kKinds));
    addValues(QStringLiteral("[遗传个数]"), TfraValSel::Mode::List, 4, [](const std::vector<std::string>&) {
        return app::positionCounts();
    })->setButtonsVisible(false);
    // The range assistant is asked only about the kind; the reference code plays no part in the
    // question.
    addRangeAssistant([](const std::vector<std::string>& key) { return key[1]; }, ticksAnswer());
    connect(cbxIssue_, &QComboBox::currentIndexChanged, this,
            [this] { code_->setText(chosenResult(cbxIssue_)); });
    // Filled once so the boxes start with the initially chosen issue's result.
    code_->setText(chosenResult(cbxIssue_));
    setAssistantButtons(false, false);
}

}  // namespace cf::ui
