#include "ui/filter_dialogs/kinds/flt_miss_sum_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/filter_dialogs/history_all_lines.h"
#include "app/filter_dialogs/number_texts.h"
#include "core/number/value_list.h"
#include "ui/filter_dialogs/dialog_controls.h"
#include "ui/qt_text.h"

namespace cf::ui {

TfrmFltMissSum::TfrmFltMissSum(const app::FilterDialogContext& context, QWidget* parent)
    : KeyValueDialog(context, 475, baseChoice(true, QStringLiteral("滤除  符合条件注")), parent) {
    addPart(positionPart());
    QComboBox* items = addComboPart("cbxItem", QStringLiteral("[过滤项目]"), choices(app::kMissSumKinds));
    // The item above the positions, though the mask comes first in the line.
    QWidget* itemRow = items->parentWidget();
    controls()->removeWidget(itemRow);
    controls()->insertWidget(0, itemRow);
    addValues(QStringLiteral("[选择号码]"), TfraValSel::Mode::Range, 5,
              [](const std::vector<std::string>& key) { return number::IndicatorValueList(key[1]); });
    controls()->addWidget(addLaterButton("btnAssistant", QStringLiteral("过滤助手"), this));
    addAllButton([this] { return app::missSumAllLines(this->context().indicators); });
    setAssistantButtons(false, true);
}

KeyPart TfrmFltMissSum::positionPart() {
    auto* frame = new QGroupBox(QStringLiteral("[号码位置]"), this);
    auto* row = new QHBoxLayout(frame);
    const char* names[] = {"chkHun", "chkTen", "chkOne"};
    for (size_t i = 0; i < positions_.size(); ++i) {
        positions_[i] = new QCheckBox(qs(app::kPositionNames[i]), frame);
        positions_[i]->setObjectName(QString::fromLatin1(names[i]));
        positions_[i]->setChecked(true);
        row->addWidget(positions_[i]);
    }
    auto* toggle = namedButton("btnAllPositions", QStringLiteral("全选/全清"), frame);
    connect(toggle, &QPushButton::clicked, this, [this] {
        const bool on = !positions_[0]->isChecked();
        for (QCheckBox* box : positions_) box->setChecked(on);
    });
    row->addWidget(toggle);
    row->addStretch();
    return {frame, [this]() -> std::optional<std::string> { return mask(); },
            [this](const std::string& text) { showMask(text); }};
}

std::string TfrmFltMissSum::mask() const {
    std::string mask;
    for (QCheckBox* box : positions_) mask += box->isChecked() ? 'Y' : 'n';
    return mask;
}

void TfrmFltMissSum::showMask(const std::string& mask) {
    for (size_t i = 0; i < positions_.size(); ++i) positions_[i]->setChecked(i < mask.size() && mask[i] == 'Y');
}

std::string TfrmFltMissSum::BuildConditionBody() {
    if (mask() == "nnn") {
        context().dialogs.information(kNoPosition);
        return {};
    }
    return KeyValueDialog::BuildConditionBody();
}

}  // namespace cf::ui
