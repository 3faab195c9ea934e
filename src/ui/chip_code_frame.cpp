/*
 * A column of three TFramSelNum selectors for hundreds, tens and units, with a row of buttons
 * under them. A change in any selector is re-emitted as selectionsChanged, and a selector's chart
 * request is re-emitted with its position index. The buttons either apply one quick entry to every
 * selector or replace all three selections with typed text. selections() and setSelections read
 * and write the three in hundreds, tens, units order.
 */
#include "ui/chip_code_frame.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/bets/typed_entry.h"
#include "ui/input_dialog.h"
#include "ui/sel_num_frame.h"

namespace cf::ui {

TfraChipCode::TfraChipCode(bets::RandomInt random, QWidget* parent) : QWidget(parent) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    const QString captions[] = {QStringLiteral("第一位\n(百位)"), QStringLiteral("第二位\n(十位)"),
                                QStringLiteral("第三位\n(个位)")};
    const char* names[] = {"fraHun", "fraTen", "fraOne"};
    for (size_t i = 0; i < positions_.size(); ++i) {
        positions_[i] = new TFramSelNum(captions[i], random, this);
        positions_[i]->setObjectName(names[i]);
        connect(positions_[i], &TFramSelNum::selectionChanged, this, &TfraChipCode::selectionsChanged);
        connect(positions_[i], &TFramSelNum::chartRequested, this,
                [this, i] { emit chartRequested(static_cast<int>(i)); });
        column->addWidget(positions_[i]);
    }
    auto* buttons = new QHBoxLayout;
    auto addButton = [&](const QString& text, auto slot) {
        auto* button = new QPushButton(text, this);
        connect(button, &QPushButton::clicked, this, slot);
        buttons->addWidget(button);
    };
    addButton(QStringLiteral("全选"), [this] { applyQuickToAll(bets::kQuickAll); });
    addButton(QStringLiteral("全清"), [this] { applyQuickToAll(bets::kQuickClear); });
    addButton(QStringLiteral("机选"), [this] { applyQuickToAll(bets::kQuickRandom); });
    addButton(QStringLiteral("录入"), [this] { typeIn(); });
    column->addLayout(buttons);
}

bets::Selections TfraChipCode::selections() const {
    return {positions_[0]->selection(), positions_[1]->selection(), positions_[2]->selection()};
}

void TfraChipCode::setSelections(const bets::Selections& s) {
    for (size_t i = 0; i < positions_.size(); ++i) positions_[i]->setSelection(s[i]);
}

void TfraChipCode::applyQuickToAll(int index) {
    for (auto* p : positions_) p->applyQuick(index);
}

void TfraChipCode::typeIn() {
    // Cancelling the input leaves the selections as they were.
    if (auto text = TfrmInput::ask(this)) setSelections(bets::selectionsFromTypedEntry(*text));
}

}  // namespace cf::ui
