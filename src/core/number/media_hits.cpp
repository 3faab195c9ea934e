/*
 * Turns one media text into a 3×10 table of hits per position and digit, so a three-digit code is
 * judged by three look-ups. The table covers a code's first three characters only. A text that is
 * not a code is recounted by scan instead. Both the table and scan use counts, which decides
 * whether one character matches.
 */
#include "core/number/media_hits.h"

#include <algorithm>

namespace cf::number {

MediaHits::MediaHits(std::string_view media, Plain plain)
    : text_(media), grouped_(media.find(',') != std::string_view::npos), wildcard_(plain == Plain::Wildcard) {
    auto add = [this](std::size_t position, char c) {
        // Each digit gets one for every media character that counts for it: a grouped "1*1" at
        // position 0 gives digit 1 a 3 and every other digit a 1.
        for (std::size_t d = 0; d < 10; ++d) table_[position][d] += counts(c, static_cast<char>('0' + d)) ? 1 : 0;
    };
    if (grouped_) {
        std::size_t position = 0;
        for (char c : text_) {
            if (c != ',') {
                add(position, c);
            } else if (++position == 3) {
                break;
            }
        }
    } else {
        for (std::size_t i = 0; i < std::min<std::size_t>(3, text_.size()); ++i) add(i, text_[i]);
    }
}

bool MediaHits::counts(char mediaChar, char codeChar) const {
    // "*" matches any digit in every grouped media, but in a plain one only with Plain::Wildcard.
    return mediaChar == codeChar || ((grouped_ || wildcard_) && mediaChar == '*');
}

int MediaHits::scan(std::string_view code) const {
    int hits = 0;
    if (grouped_) {
        std::size_t position = 0;
        for (char c : text_) {
            if (c == ',') {
                if (++position == 3) break;
            } else if (position < code.size()) {
                hits += counts(c, code[position]) ? 1 : 0;
            }
        }
        return hits;
    }
    for (std::size_t i = 0; i < std::min(code.size(), text_.size()); ++i) hits += counts(text_[i], code[i]) ? 1 : 0;
    return hits;
}

}  // namespace cf::number
