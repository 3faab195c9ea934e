#pragma once
// Tick boxes chkHun, chkTen, chkOne ("百位", "十位", "个位") choosing the
// positions of a code: their mask is "Y" or "n" per position, e.g. YnY.

#include <QGroupBox>

#include <array>
#include <string>
#include <string_view>

class QCheckBox;
class QHBoxLayout;

namespace cf::ui {

class PositionMask : public QGroupBox {
    Q_OBJECT
public:
    PositionMask(const QString& title, bool ticked, QWidget* parent);

    std::string mask() const;
    void showMask(std::string_view mask);
    // A button that ticks all three, or unticks them when the first is ticked.
    void addToggleButton(const QString& text);

private:
    std::array<QCheckBox*, 3> boxes_{};
    QHBoxLayout* row_ = nullptr;
};

}  // namespace cf::ui
