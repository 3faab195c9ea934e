#pragma once
// T3DLotFunc: the stored and displayed forms of issue texts. Stored issues are
// yyMMddNNN without leading zeros (issue 12 of 20 January 2007 is 70120012);
// the display form puts "-" before the sequence number (70120-012).

#include <string>
#include <string_view>

namespace cf::data {

struct T3DLotFunc {
    // A text without "-": eight characters give the first five, "-" and the last
    // three; any other gives the first six, "-" and characters seven to nine.
    // A text with "-" loses every "-" (the reverse conversion).
    static std::string ConvertIssue(std::string_view text);

    // The stored form of a displayed issue: the dashes removed and the text read
    // as a number, so leading zeros go ("080120-012" gives "80120012"). A text
    // that is not a number loses only its dashes.
    static std::string StoredIssue(std::string_view displayed);
};

}  // namespace cf::data
