#pragma once
// The three play types of the betting plan calculator with the default and
// the range of their bets per issue, start multiple and prize per bet.

namespace cf::tools {

enum class PlayType { Zx, Z3, Z6 };  // 直选, 组三, 组六

struct IntField {
    int def;
    int min;
    int max;
};

struct PlayFields {
    IntField bets;
    IntField startMultiple;
    IntField prize;  // yuan per winning bet
};

// A start multiple or bet count of 0 would leave nothing invested and the
// yield undefined, so both start at 1.
inline constexpr PlayFields playFields(PlayType play) {
    switch (play) {
        case PlayType::Z3: return {{30, 1, 90}, {1, 1, 1000000}, {320, 0, 1000000}};
        case PlayType::Z6: return {{50, 1, 120}, {1, 1, 1000000}, {160, 0, 1000000}};
        case PlayType::Zx: break;
    }
    return {{100, 1, 1000}, {1, 1, 1000000}, {980, 0, 100000}};
}

}  // namespace cf::tools
