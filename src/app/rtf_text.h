#pragma once
// Text in RTF documents: ASCII as is (with \, { and } escaped), every other
// character as a \uN escape, so the document reads the same whatever the
// reader's code page. The document must declare \uc1.

#include <string>
#include <string_view>

namespace cf::app {

// Appends the UTF-8 `text` to `out`; a malformed sequence becomes U+FFFD.
void appendRtfText(std::string& out, std::string_view text);

}  // namespace cf::app
