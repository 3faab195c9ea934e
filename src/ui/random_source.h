#pragma once
// The random numbers behind "机选" in the digit selection frames.

#include "core/bets/digit_selection.h"

namespace cf::ui {

// A source of its own, seeded once from the system.
bets::RandomInt randomSource();

}  // namespace cf::ui
