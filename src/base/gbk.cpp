#include "base/gbk.h"

#include <iconv.h>

#include <cerrno>
#include <stdexcept>

namespace cf::base {

namespace {

class Converter {
public:
    Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {
        if (cd_ == reinterpret_cast<iconv_t>(-1)) {
            throw std::runtime_error(std::string("iconv cannot convert ") + from + " to " + to);
        }
    }
    ~Converter() { iconv_close(cd_); }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    // Converts as much of `in` as possible, appending to `out`. Returns false
    // when it stopped at a sequence it cannot convert; `in` then starts there.
    bool convert(std::string_view& in, std::string& out) {
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        char buffer[4096];
        while (!in.empty()) {
            char* src = const_cast<char*>(in.data());
            size_t srcLeft = in.size();
            char* dst = buffer;
            size_t dstLeft = sizeof buffer;
            size_t rc = iconv(cd_, &src, &srcLeft, &dst, &dstLeft);
            int error = errno;
            out.append(buffer, static_cast<size_t>(dst - buffer));
            in.remove_prefix(in.size() - srcLeft);
            if (rc != static_cast<size_t>(-1)) continue;
            if (error == E2BIG) continue;
            return false;
        }
        return true;
    }

private:
    iconv_t cd_;
};

// The euro sign: the code page of the system's files (CP936) has it as the
// single byte 0x80, which GB18030 has no use for; GB18030 writes A2 E3.
constexpr std::string_view kEuroUtf8 = "\xE2\x82\xAC";
constexpr char kEuroGbk = '\x80';

// Bytes to skip at an unconvertible start of UTF-8: a whole well-formed
// sequence (a character GB18030 lacks becomes one "?"), else one byte.
size_t unconvertibleLength(std::string_view utf8) {
    const auto lead = static_cast<unsigned char>(utf8.front());
    const size_t len = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    if (len > utf8.size()) return 1;
    for (size_t i = 1; i < len; ++i) {
        if ((static_cast<unsigned char>(utf8[i]) & 0xC0) != 0x80) return 1;
    }
    return len;
}

// The length of the run of bytes at the start of `text` that are ASCII
// (`ascii`) or not.
size_t runLength(std::string_view text, bool ascii) {
    size_t n = 0;
    while (n < text.size() && (static_cast<unsigned char>(text[n]) < 0x80) == ascii) ++n;
    return n;
}

}  // namespace

std::string gbkToUtf8(std::string_view gbk) {
    Converter conv("UTF-8", "GB18030");
    std::string out;
    out.reserve(gbk.size() * 3 / 2);
    while (!conv.convert(gbk, out)) {
        out += gbk.front() == kEuroGbk ? kEuroUtf8 : std::string_view("\xEF\xBF\xBD");
        gbk.remove_prefix(1);
    }
    return out;
}

// GB18030 writes every character GBK has as GBK does, but the euro sign, and
// the others in its own four-byte form; the GBK converter alone would drop
// some characters (U+E0000 to U+E007F) without a word.

// ASCII is the same in both and goes over as it stands: generated pages are
// mostly markup, and iconv is the slow part of writing them.
std::string utf8ToGbk(std::string_view utf8) {
    Converter conv("GB18030", "UTF-8");
    std::string out;
    out.reserve(utf8.size());
    while (!utf8.empty()) {
        const size_t ascii = runLength(utf8, true);
        out.append(utf8.substr(0, ascii));
        utf8.remove_prefix(ascii);
        if (utf8.starts_with(kEuroUtf8)) {
            out += kEuroGbk;
            utf8.remove_prefix(kEuroUtf8.size());
            continue;
        }
        const std::string_view run = utf8.substr(0, runLength(utf8, false));
        std::string_view part = run.substr(0, run.find(kEuroUtf8));
        utf8.remove_prefix(part.size());
        while (!conv.convert(part, out)) {
            out += '?';
            part.remove_prefix(unconvertibleLength(part));
        }
    }
    return out;
}

}  // namespace cf::base
