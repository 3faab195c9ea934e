/*
 * Returns a random integer source whose copies all share one Mersenne Twister, seeded once from
 * std::random_device.
 */
#include "ui/random_source.h"

#include <memory>
#include <random>

namespace cf::ui {

bets::RandomInt randomSource() {
    auto engine = std::make_shared<std::mt19937>(std::random_device{}());
    return [engine](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(*engine); };
}

}  // namespace cf::ui
