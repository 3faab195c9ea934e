// The settings text of every filter kind: the first byte picks the kind, the
// rest is its settings text. Whatever the text, preparing does not fail
// badly, and a prepared filter judges each of the 1000 codes, the same way
// when prepared again.

#include <vector>

#include "core/filters/filter_factory.h"
#include "core/filters/filter_kinds.h"
#include "core/filters/settings_text.h"
#include "core/number/code.h"
#include "fuzz_support.h"

namespace {

using namespace cf;

// Thirty drawn issues before the selected one, every digit drawn somewhere.
const number::IndicatorContext& history() {
    static const std::vector<number::Draw> draws = [] {
        std::vector<number::Draw> out;
        for (int i = 0; i < 30; ++i) {
            const std::string n = std::to_string(101 + i);
            out.push_back({"240101" + n, number::codeText(i * 337 % 1000), "", "2024-01-01 10:" + std::to_string(10 + i) + ":00"});
        }
        return out;
    }();
    static const number::IndicatorContext context{"240101131", draws.back().result, draws, 1};
    return context;
}

// The kinds that have a filter; the others are placeholders that refuse work.
std::vector<std::string_view> availableKinds() {
    std::vector<std::string_view> names;
    for (const auto& kind : filters::filterKinds()) {
        if (kind.create) names.push_back(kind.name);
    }
    return names;
}

std::vector<int> judgeAll(const filters::TFilter& filter) {
    std::vector<int> verdicts;
    for (int n = 0; n < number::kCodeCount; ++n) {
        const int verdict = filter.Check(number::codeText(n));
        FUZZ_CHECK(verdict == 0 || verdict == 1 || verdict == filters::kRemoveAtOnce);
        verdicts.push_back(verdict);
    }
    return verdicts;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const auto kinds = availableKinds();
    if (size == 0) return 0;
    const std::string_view name = kinds[data[0] % kinds.size()];
    const std::string settings(reinterpret_cast<const char*>(data) + 1, size - 1);

    if (settings.find_first_of("\r\n") == std::string::npos)
        FUZZ_CHECK(filters::toFileForm(filters::toMemoryForm(settings)) == settings);

    filters::TFilterFactory3D factory(cf::fuzz::scratch().path());
    filters::TFilter& filter = factory.CreateFilter(name);
    FUZZ_CHECK(filter.Name == name);
    filter.Settings = settings;
    const filters::FilterContext context{history(), cf::fuzz::scratch().path()};
    if (!filter.Prepare(context)) return 0;

    const auto verdicts = judgeAll(filter);
    filters::TDebugResult diagnosis;
    for (int n = 0; n < number::kCodeCount; n += 7) filter.Diagnose(number::codeText(n), true, diagnosis);

    FUZZ_CHECK(filter.Prepare(context));
    FUZZ_CHECK(judgeAll(filter) == verdicts);
    return 0;
}
