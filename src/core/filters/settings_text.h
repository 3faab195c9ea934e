#pragma once
// The filter settings text: lines separated by CR LF in memory and by ";" in
// files; every reader accepts both.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace cf::filters {

// The lines of a settings text, ";" counting as a line break.
std::vector<std::string> splitSettingsLines(std::string_view text);

// File form: every line break written as ";".
std::string toFileForm(std::string_view text);
// Memory form: every ";" turned into CR LF.
std::string toMemoryForm(std::string_view text);

// Blanks trimmed at both ends.
std::string_view trimBlanks(std::string_view text);

// A decimal integer, blanks around it allowed; nothing otherwise.
std::optional<int> parseInteger(std::string_view text);

// A range line: `letter` (either case), "|", min "-" max, min being the text
// from the third character up to the first "-" and max at most nine
// characters after it.
struct RangeLine {
    bool present = false;  // the line starts with the letter
    int min = 0;
    int max = 0;
};
// False when the line has no "-", does not start with the letter, or a
// number does not convert; `out.present` tells whether the letter matched.
bool ParseRangeLine(std::string_view line, char letter, RangeLine& out);

}  // namespace cf::filters
