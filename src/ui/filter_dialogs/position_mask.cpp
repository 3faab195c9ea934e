/*
 * Builds a row of three tick boxes for the hundreds, tens and units positions and converts their
 * ticks into a three-letter mask and back. mask() reads the boxes in row order, and showMask()
 * sets them from a mask. The optional toggle button sets all three boxes together.
 */
#include "ui/filter_dialogs/position_mask.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QPushButton>

#include "ui/filter_dialogs/filter_dialog_frame.h"

namespace cf::ui {

PositionMask::PositionMask(const QString& title, bool ticked, QWidget* parent) : QGroupBox(title, parent) {
    row_ = new QHBoxLayout(this);
    const std::array<const char*, 3> names = {"chkHun", "chkTen", "chkOne"};
    const std::array<QString, 3> texts = {QStringLiteral("百位"), QStringLiteral("十位"), QStringLiteral("个位")};
    for (size_t i = 0; i < 3; ++i) {
        boxes_[i] = new QCheckBox(texts[i], this);
        boxes_[i]->setObjectName(QString::fromLatin1(names[i]));
        boxes_[i]->setChecked(ticked);
        row_->addWidget(boxes_[i]);
    }
    row_->addStretch();
}

std::string PositionMask::mask() const {
    std::string mask;
    for (QCheckBox* box : boxes_) mask += box->isChecked() ? 'Y' : 'n';
    return mask;
}

void PositionMask::showMask(std::string_view mask) {
    // A mask shorter than three letters unticks the missing positions, so "Y" alone shows as Ynn;
    // any letter other than "Y" unticks.
    for (size_t i = 0; i < boxes_.size(); ++i) boxes_[i]->setChecked(i < mask.size() && mask[i] == 'Y');
}

void PositionMask::addToggleButton(const QString& text) {
    QPushButton* toggle = namedButton("btnAllPositions", text, this);
    connect(toggle, &QPushButton::clicked, this, [this] {
        // The new state follows the first box alone: with boxes Y n Y a click unticks all three,
        // and with n Y Y it ticks all three.
        const bool on = !boxes_[0]->isChecked();
        for (QCheckBox* box : boxes_) box->setChecked(on);
    });
    // Index 3 puts the button after the three boxes and before the stretch that the constructor
    // added.
    row_->insertWidget(3, toggle);
}

}  // namespace cf::ui
