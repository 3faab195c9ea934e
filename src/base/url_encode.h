#pragma once

#include <string>
#include <string_view>

namespace cf::base {

// Letters and digits kept, blank to "+", every other byte to "%" and two
// upper-case hexadecimal digits. Encodes the bytes as given.
std::string urlEncode(std::string_view bytes);

// The same over the GBK form of a UTF-8 text, as the system's servers expect.
std::string urlEncodeGbk(std::string_view utf8);

}  // namespace cf::base
