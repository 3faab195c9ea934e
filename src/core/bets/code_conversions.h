#pragma once
// Operations on lists of codes: sort, straight/box conversions, complement,
// shifts and shape or draw removal. Pure functions; T3DResult and the
// result-list commands apply them to the bet set.

#include <string>
#include <string_view>
#include <vector>

namespace cf::bets {

using CodeList = std::vector<std::string>;

// The kept codes and the codes an operation removed.
struct CodeSplit {
    CodeList kept;
    CodeList removed;
};

void sortCodes(CodeList& codes, bool ascending);

// Every 组三 (or 组六) code becomes its box form, one line per distinct box
// form; other codes stay. Sorted in the given direction.
CodeList toGroup3Box(const CodeList& codes, bool ascending);
CodeList toGroup6Box(const CodeList& codes, bool ascending);

// Every 组三 code becomes its three arrangements (组六: six permutations),
// each kept once; other codes stay. Sorted in the given direction.
CodeList group3ToStraight(const CodeList& codes, bool ascending);
CodeList group6ToStraight(const CodeList& codes, bool ascending);

// Kept: every code of 000..999 not in `codes`, ascending; removed: `codes`.
CodeSplit complement(const CodeList& codes);

// Each code plus `delta` (+1 or -1), 999 and 000 staying at the ends;
// removed: the complement of the shifted set.
CodeSplit shift(const CodeList& codes, int delta);

enum class Shape { Leopard, Group3, Group6 };

// Removes the codes of one shape.
CodeSplit removeShape(const CodeList& codes, Shape shape);

// Removes every code equal to one of `results`.
CodeSplit removeEqualTo(const CodeList& codes, const CodeList& results);

// The first occurrence of each code, in order.
CodeList withoutDuplicates(const CodeList& codes);

// For "A,B,C" (three digit strings): every code abc, A outermost.
CodeList Expand(std::string_view compound);

}  // namespace cf::bets
