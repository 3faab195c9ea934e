#include "ui/filter_dialogs/kinds/flt_inherit_dialog.h"

#include <QComboBox>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/number/code.h"
#include "data/lot_func.h"
#include "ui/filter_dialogs/code_boxes.h"
#include "app/filter_dialogs/number_texts.h"
#include "ui/filter_dialogs/dialog_controls.h"
#include "ui/qt_text.h"

namespace cf::ui {

namespace {

constexpr std::string_view kKinds[] = {"同位遗传号码", "数字遗传号码", "同位奇偶遗传", "同位大小遗传", "同位质合遗传"};

}  // namespace

TfrmFltInherit::TfrmFltInherit(const app::FilterDialogContext& context, QWidget* parent)
    : KeyValueDialog(context, 474, baseChoice(false, QStringLiteral("滤除 符合条件注")), parent) {
    controls()->addWidget(createIssueRow());
    code_ = new CodeBoxes({{"cbxHun", "cbxTen", "cbxOne"},
                           {QStringLiteral("百位："), QStringLiteral("十位："), QStringLiteral("个位：")}},
                          digitChoices(), true, this);
    addPart({code_, [this]() -> std::optional<std::string> { return code_->text(); },
             [this](const std::string& text) { code_->setText(text); }});
    addComboPart("cbxItem", QStringLiteral("[过滤项目]"), choices(kKinds));
    addValues(QStringLiteral("[遗传个数]"), TfraValSel::Mode::List, 4, [](const std::vector<std::string>&) {
        return app::positionCounts();
    })->setButtonsVisible(false);
    controls()->addWidget(addLaterButton("btnAssistant", QStringLiteral("过滤助手"), this));
    connect(cbxIssue_, &QComboBox::currentIndexChanged, this,
            [this] { code_->setText(utf8(cbxIssue_->currentData().toString())); });
    code_->setText(utf8(cbxIssue_->currentData().toString()));
    setAssistantButtons(false, false);
}

// The issues up to the selected one, newest first, each holding its result.
QWidget* TfrmFltInherit::createIssueRow() {
    cbxIssue_ = namedComboBox("cbxIssue", {}, this);
    const auto& indicators = context().indicators;
    for (auto draw = indicators.history.rbegin(); draw != indicators.history.rend(); ++draw)
        if (draw->issue <= indicators.selectedIssue)
            cbxIssue_->addItem(qs(data::T3DLotFunc::ConvertIssue(draw->issue)), qs(draw->result));
    return labelledRow(QStringLiteral("历史期号："), cbxIssue_, this);
}

std::string TfrmFltInherit::BuildConditionBody() {
    if (!number::isValidCode(code_->text())) {
        context().dialogs.information(kIncompleteCode);
        return {};
    }
    return KeyValueDialog::BuildConditionBody();
}

}  // namespace cf::ui
