#pragma once
// TFramSelNum: the digit selector of one position: ten digit buttons
// (selected ones fuchsia), the selection box, the quick-selection list and
// the chart button.

#include <QFrame>

#include <array>
#include <string>

#include "core/bets/digit_selection.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace cf::ui {

class TFramSelNum : public QFrame {
    Q_OBJECT
public:
    TFramSelNum(const QString& caption, bets::RandomInt random, QWidget* parent = nullptr);

    std::string selection() const;
    void setSelection(const std::string& text);
    void applyQuick(int index);
    void setDigitsEnabled(bool on);

signals:
    void selectionChanged();
    // "走势": the trend chart of this position.
    void chartRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void clickDigit(int digit);
    void recolour();

    bets::RandomInt random_;
    QLabel* caption_;
    std::array<QPushButton*, 10> digits_{};
    QLineEdit* edit_;
    QComboBox* quick_;
    QPushButton* chart_;
};

}  // namespace cf::ui
