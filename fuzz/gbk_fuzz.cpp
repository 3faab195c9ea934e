// The GBK decoder reads every file of the program: any bytes decode to valid
// UTF-8, and whatever UTF-8 the program holds survives a save and a load
// (but for the few private-use characters written as "?").

#include <algorithm>

#include "base/gbk.h"
#include "fuzz_support.h"

namespace {

// Saved and loaded again, text comes back unchanged unless the save had to
// write a character as "?".
void checkRoundTrip(std::string_view text) {
    const std::string encoded = cf::base::utf8ToGbk(text);
    if (std::count(encoded.begin(), encoded.end(), '?') != std::count(text.begin(), text.end(), '?')) return;
    FUZZ_CHECK(cf::base::gbkToUtf8(encoded) == text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);

    const std::string text = cf::base::gbkToUtf8(bytes);
    FUZZ_CHECK(cf::fuzz::validUtf8(text));
    checkRoundTrip(text);

    // The same bytes taken as UTF-8: encoding never fails.
    const std::string encoded = cf::base::utf8ToGbk(bytes);
    FUZZ_CHECK(encoded.size() <= 2 * bytes.size());
    if (cf::fuzz::validUtf8(bytes)) checkRoundTrip(bytes);
    return 0;
}
