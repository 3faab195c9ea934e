/*
 * Supplies the view that none() returns: one shared instance whose redraw and status calls do
 * nothing.
 */
#include "app/bet_set_view.h"

namespace cf::app {

namespace {

class NoBetSetView final : public BetSetView {
public:
    void showBetSet() override {}
    void showStatus(std::string_view) override {}
};

}  // namespace

BetSetView& BetSetView::none() {
    static NoBetSetView view;  // stateless
    return view;
}

}  // namespace cf::app
