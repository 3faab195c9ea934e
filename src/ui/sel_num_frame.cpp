/*
 * TFramSelNum keeps its selection only as the line edit's text. Digit clicks and quick choices
 * reach it through setSelection, and typed keys through the event filter. Every text change,
 * whether typed or set in code, recolours the digit buttons and emits selectionChanged. When
 * editing finishes, the edit's text is replaced by its normalized form.
 */
#include "ui/sel_num_frame.h"

#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <iterator>

#include "ui/qt_text.h"

namespace cf::ui {

namespace {

// Applied to digits present in the selection; an empty style sheet restores the default look.
constexpr const char* kSelectedStyle = "QPushButton { background: #ff00ff; color: white; font-weight: bold; }";

}  // namespace

TFramSelNum::TFramSelNum(const QString& caption, bets::RandomInt random, QWidget* parent)
    : QFrame(parent), random_(std::move(random)) {
    setFrameShape(QFrame::StyledPanel);
    auto* outer = new QHBoxLayout(this);
    outer->setContentsMargins(6, 4, 6, 4);
    caption_ = new QLabel(caption, this);
    caption_->setAlignment(Qt::AlignCenter);
    caption_->setMinimumWidth(48);
    outer->addWidget(caption_);
    auto* rows = new QVBoxLayout;
    auto* digitRow = new QHBoxLayout;
    digitRow->setSpacing(3);
    auto* editRow = new QHBoxLayout;
    rows->addLayout(digitRow);
    rows->addLayout(editRow);
    outer->addLayout(rows);
    for (int d = 0; d < 10; ++d) {
        auto* button = new QPushButton(QString::number(d), this);
        button->setObjectName(QStringLiteral("Num%1").arg(d));
        button->setFixedSize(28, 26);
        // Because the buttons take no focus, clicking one leaves keyboard focus in the edit, and
        // editingFinished does not fire.
        button->setFocusPolicy(Qt::NoFocus);
        // d is captured by value, so each button toggles its own digit.
        connect(button, &QPushButton::clicked, this, [this, d] { clickDigit(d); });
        digitRow->addWidget(button);
        digits_[static_cast<size_t>(d)] = button;
    }
    edit_ = new QLineEdit(this);
    edit_->setObjectName("edt_SelectNum");
    edit_->installEventFilter(this);
    // textChanged fires for setText as well as typing, so selections made in code also recolour
    // the buttons and notify listeners.
    connect(edit_, &QLineEdit::textChanged, this, [this] {
        recolour();
        emit selectionChanged();
    });
    connect(edit_, &QLineEdit::editingFinished, this,
            [this] { edit_->setText(qs(bets::normalizeSelection(utf8(edit_->text())))); });
    editRow->addWidget(edit_, 1);
    quick_ = new QComboBox(this);
    quick_->setObjectName("lstNumSel");
    for (const auto& name : bets::quickSelectionNames()) quick_->addItem(qs(name));
    connect(quick_, qOverload<int>(&QComboBox::activated), this, &TFramSelNum::applyQuick);
    editRow->addWidget(quick_);
    chart_ = new QPushButton(QStringLiteral("走势"), this);
    chart_->setObjectName("btnChart");
    chart_->setToolTip(QStringLiteral("图形走势"));
    connect(chart_, &QPushButton::clicked, this, &TFramSelNum::chartRequested);
    editRow->addWidget(chart_);
}

std::string TFramSelNum::selection() const {
    return utf8(edit_->text());
}

void TFramSelNum::setSelection(const std::string& text) {
    // Every selection set from code first passes through bets::distinctInOrder.
    edit_->setText(qs(bets::distinctInOrder(text)));
}

void TFramSelNum::applyQuick(int index) {
    setSelection(bets::quickSelection(index, selection(), random_));
    // Also makes the list show the applied item when applyQuick is called from code rather than
    // from the list itself.
    quick_->setCurrentIndex(index);
}

void TFramSelNum::setDigitsEnabled(bool on) {
    for (auto* button : digits_) button->setEnabled(on);
}

void TFramSelNum::clickDigit(int digit) {
    // A manual digit click resets the list to its first entry, so it no longer shows a quick
    // choice as applied.
    quick_->setCurrentIndex(0);
    setSelection(bets::toggleDigit(selection(), static_cast<char>('0' + digit)));
}

void TFramSelNum::recolour() {
    const std::string selected = selection();
    for (int d = 0; d < 10; ++d) {
        // A digit counts as selected when its character appears anywhere in the text.
        bool on = selected.find(static_cast<char>('0' + d)) != std::string::npos;
        digits_[static_cast<size_t>(d)]->setStyleSheet(on ? kSelectedStyle : "");
    }
}

bool TFramSelNum::eventFilter(QObject* watched, QEvent* event) {
    // Only key presses on the edit are filtered; every other event goes to the base handler.
    if (watched == edit_ && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        const QString text = key->text();
        // Editing and leaving keys pass; Escape and Enter reach the dialog.
        static constexpr int kPassing[] = {Qt::Key_Backspace, Qt::Key_Tab,  Qt::Key_Backtab, Qt::Key_Left,
                                           Qt::Key_Right,     Qt::Key_Home, Qt::Key_End,     Qt::Key_Delete,
                                           Qt::Key_Escape,    Qt::Key_Return, Qt::Key_Enter};
        // Returning false lets the edit handle the key itself.
        if (std::find(std::begin(kPassing), std::end(kPassing), key->key()) != std::end(kPassing)) return false;
        // Returning true swallows the key: anything that is not exactly one character, or that
        // bets::acceptsKey rejects for the current selection. toLatin1 yields 0 for characters
        // outside Latin-1.
        if (text.size() != 1 || !bets::acceptsKey(selection(), text.at(0).toLatin1())) return true;
    }
    return QFrame::eventFilter(watched, event);
}

}  // namespace cf::ui
