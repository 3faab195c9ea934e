#pragma once
// TfraChipCode: the three position selectors with "全选", "全清", "机选"
// and "录入".

#include <QWidget>

#include <array>

#include "core/bets/digit_selection.h"

namespace cf::ui {

class TFramSelNum;

class TfraChipCode : public QWidget {
    Q_OBJECT
public:
    TfraChipCode(bets::RandomInt random, QWidget* parent = nullptr);

    bets::Selections selections() const;
    void setSelections(const bets::Selections& s);
    // Entries 1, 3 and 4 of the quick list on every position.
    void applyQuickToAll(int index);
    TFramSelNum* position(int index) const { return positions_[static_cast<size_t>(index)]; }

signals:
    void selectionsChanged();
    // The chart button of a position: 0 百, 1 十, 2 个.
    void chartRequested(int position);

private:
    void typeIn();

    std::array<TFramSelNum*, 3> positions_{};
};

}  // namespace cf::ui
