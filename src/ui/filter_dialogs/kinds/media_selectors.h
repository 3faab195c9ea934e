#pragma once
// "[复式媒体]": three one-position selectors (fraHun, fraTen, fraOne) that
// describe a media text, hundreds first, and show one.

#include <QGroupBox>

#include <array>
#include <string>
#include <string_view>

#include "core/bets/digit_selection.h"

namespace cf::ui {

class TFramSelNum;

class MediaSelectors : public QGroupBox {
    Q_OBJECT
public:
    explicit MediaSelectors(QWidget* parent);

    bets::Selections selections() const;
    void setSelections(const bets::Selections& selections);
    // The three selections joined by ",".
    std::string media() const;
    // A media text that gives no three selections leaves them as they are.
    void showMedia(std::string_view media);

private:
    std::array<TFramSelNum*, 3> positions_{};
};

}  // namespace cf::ui
