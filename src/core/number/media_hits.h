#pragma once
// The hits of a code on a media text (媒体): a compound bet "g1,g2,g3" (group
// k for position k) or a straight code without ",". The media filters judge
// every code against every media of a run, so a media is turned into a table
// once (per position, per digit, the count) and a judge is three look-ups.

#include <array>
#include <string>
#include <string_view>

namespace cf::number {

// A code as the media tables read it: the digits of its first three
// characters, or, for a text that is not a code, the text itself.
class MediaCode {
public:
    explicit MediaCode(std::string_view code) : text_(code.substr(0, 3)) {
        if (text_.size() < 3) return;
        for (std::size_t i = 0; i < 3; ++i) {
            digits_[i] = static_cast<unsigned>(static_cast<unsigned char>(text_[i])) - unsigned{'0'};
            if (digits_[i] > 9) return;
        }
        isCode_ = true;
    }

    bool isCode() const { return isCode_; }
    unsigned digit(std::size_t position) const { return digits_[position]; }
    std::string_view text() const { return text_; }

private:
    std::string_view text_;
    std::array<unsigned, 3> digits_{};
    bool isCode_ = false;
};

class MediaHits {
public:
    // How a media text without "," counts: Exact, the positions where media and
    // code have the same character (the media filters' hits); Wildcard, "*"
    // matching any character too (the positional pattern count).
    enum class Plain { Exact, Wildcard };

    // Grouped media ("," in the text): per position, the characters of its
    // group that equal the code's digit or are "*", a repeated digit counting
    // twice (groups after the third are ignored). Otherwise by `plain`, over
    // the shorter of media and code.
    explicit MediaHits(std::string_view media, Plain plain = Plain::Exact);

    const std::string& text() const { return text_; }

    int of(const MediaCode& code) const {
        if (!code.isCode()) return scan(code.text());
        return table_[0][code.digit(0)] + table_[1][code.digit(1)] + table_[2][code.digit(2)];
    }
    int of(std::string_view code) const { return of(MediaCode(code)); }

private:
    // The same count for a text that is not a code, character by character.
    int scan(std::string_view code) const;
    bool counts(char mediaChar, char codeChar) const;

    std::string text_;
    bool grouped_ = false;
    bool wildcard_ = false;
    std::array<std::array<int, 10>, 3> table_{};
};

}  // namespace cf::number
