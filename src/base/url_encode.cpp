/*
 * Percent-encodes bytes for query texts. ASCII letters and digits stay as they are, a blank
 * becomes "+", and every other byte becomes "%" plus two upper-case hex digits. The GBK variant
 * converts the UTF-8 text to GBK first.
 */
#include "base/url_encode.h"

#include "base/gbk.h"

namespace cf::base {

std::string urlEncode(std::string_view bytes) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(bytes.size() * 3);
    for (unsigned char c : bytes) {
        bool alnum = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        if (alnum) {
            out += static_cast<char>(c);
        } else if (c == ' ') {
            out += '+';
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 0x0F];
        }
    }
    return out;
}

std::string urlEncodeGbk(std::string_view utf8) {
    return urlEncode(utf8ToGbk(utf8));
}

}  // namespace cf::base
