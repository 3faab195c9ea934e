/*
 * Shows three combo boxes, one per position, each listing the digits 0 to 9 in order, so a box's
 * index equals its digit. code() and setCode() convert through that index.
 */
#include "ui/code_select_frame.h"

#include <QComboBox>
#include <QHBoxLayout>

namespace cf::ui {

TfraCodeSelect::TfraCodeSelect(QWidget* parent) : QWidget(parent) {
    setObjectName("fraCodeSelect");
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    const std::array<const char*, 3> names{"cbxHun", "cbxTen", "cbxOne"};
    for (std::size_t i = 0; i < digits_.size(); ++i) {
        auto* box = new QComboBox(this);
        box->setObjectName(names[i]);
        for (char d = '0'; d <= '9'; ++d) box->addItem(QString(QChar(d)));
        layout->addWidget(box);
        digits_[i] = box;
    }
}

std::string TfraCodeSelect::code() const {
    std::string code;
    // Item i holds digit i, so index 7 becomes '7'.
    for (const auto* box : digits_) code += static_cast<char>('0' + box->currentIndex());
    return code;
}

void TfraCodeSelect::setCode(std::string_view code) {
    // Stops at the shorter of three and the text length, so "12" sets only the hundreds and the
    // tens.
    for (std::size_t i = 0; i < digits_.size() && i < code.size(); ++i)
        if (code[i] >= '0' && code[i] <= '9') digits_[i]->setCurrentIndex(code[i] - '0');
}

}  // namespace cf::ui
