#pragma once
// Conversion between the GBK bytes of the system's files and UTF-8 in memory.

#include <string>
#include <string_view>

namespace cf::base {

// GBK (read as GB18030, its superset, with CP936's euro sign 0x80) to UTF-8.
// A byte sequence that is not valid becomes U+FFFD, so reading never fails.
std::string gbkToUtf8(std::string_view gbk);

// UTF-8 to GBK. A character that GBK lacks is written in its GB18030 form so
// that nothing is lost; invalid UTF-8 bytes, and the few private-use
// characters GB18030 has no form for, are written as "?".
std::string utf8ToGbk(std::string_view utf8);

}  // namespace cf::base
