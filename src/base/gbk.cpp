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

// Length of the UTF-8 sequence that starts with `lead` (1 for a stray byte).
size_t utf8Length(unsigned char lead) {
    if (lead >= 0xF0) return 4;
    if (lead >= 0xE0) return 3;
    if (lead >= 0xC0) return 2;
    return 1;
}

}  // namespace

std::string gbkToUtf8(std::string_view gbk) {
    Converter conv("UTF-8", "GB18030");
    std::string out;
    out.reserve(gbk.size() * 3 / 2);
    while (!conv.convert(gbk, out)) {
        out += "\xEF\xBF\xBD";
        gbk.remove_prefix(1);
    }
    return out;
}

std::string utf8ToGbk(std::string_view utf8) {
    Converter gbk("GBK", "UTF-8");
    Converter wide("GB18030", "UTF-8");
    std::string out;
    out.reserve(utf8.size());
    while (!gbk.convert(utf8, out)) {
        size_t len = std::min(utf8Length(static_cast<unsigned char>(utf8.front())), utf8.size());
        std::string_view one = utf8.substr(0, len);
        if (!wide.convert(one, out)) {
            out += '?';
            len = 1;
        }
        utf8.remove_prefix(len);
    }
    return out;
}

}  // namespace cf::base
