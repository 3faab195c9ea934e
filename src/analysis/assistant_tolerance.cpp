/*
 * Turns a tolerance filter's conditions into per-draw removal lines and counts how many of them a
 * drawn result fails. For a known filter kind, each condition name becomes a line "D|name", the
 * kind's separator and a value. That value is computed from the step's p and q results by the
 * kind's LineValue function. ToleranceDrawValue writes these lines into the factory's single
 * filter, prepares it for the step's issue with p as the reference, and sums the raw Check
 * results. When a kind's lines judge by text alone, the failures of every code are computed once
 * per distinct settings text and kept, so a later step producing the same text is answered by
 * lookup. The constructor sets up the filter that every call re-prepares.
 */
#include "analysis/assistant_tolerance.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

#include "core/filters/settings_text.h"
#include "core/number/feature.h"
#include "core/number/indicator.h"
#include "core/number/matching.h"
#include "core/number/miss_total.h"
#include "core/number/reference_relation.h"

namespace cf::analysis {

namespace {

using number::IndicatorValue;

// The value written into a removal line of condition `name`.
using LineValue = std::string (*)(std::string_view name, const PreviousDraws& d);

std::string text(int value) { return std::to_string(value); }

// The part of `name` before the first `separator`, and the part after it.
std::pair<std::string_view, std::string_view> split(std::string_view name, char separator) {
    // Only the first separator splits: "a|b|c" gives "a" and "b|c". Without a separator the second
    // part is empty.
    const auto at = name.find(separator);
    if (at == std::string_view::npos) return {name, {}};
    return {name.substr(0, at), name.substr(at + 1)};
}

std::string singleValue(std::string_view name, const PreviousDraws& d) {
    // 遗传值 is number::countDigitsIn of p and q, or 0 when there is no q.
    if (name == "遗传值") return text(d.q.empty() ? 0 : number::countDigitsIn(d.p, d.q));
    if (name == "遗漏总值")
        return text(number::MissTotal("数字遗漏总值", d.previousIssue, d.p, "YYY", d.history));
    if (name == "合值跨度") {
        // A fresh context whose only field set is the reference result, so the indicator reads q
        // as the reference.
        number::IndicatorContext reference;
        reference.referenceResult = d.q;
        return text(number::indicatorValue(number::IndicatorId::SumTailSpan, d.p, reference));
    }
    // Any other name is read as a plain indicator value of p.
    return text(IndicatorValue(name, d.p));
}

std::string swing(std::string_view name, const PreviousDraws& d) {
    // The indicator of p minus that of q: values 15 and 9 give 6.
    return text(IndicatorValue(name, d.p) - IndicatorValue(name, d.q));
}

std::string feature(std::string_view name, const PreviousDraws& d) {
    return number::CodeFeature(d.previousIssue, name, d.p, d.history);
}

std::string count(std::string_view name, const PreviousDraws& d) { return text(IndicatorValue(name, d.p)); }
std::string parity(std::string_view name, const PreviousDraws& d) { return text(number::indicatorParity(name, d.p)); }
std::string size(std::string_view name, const PreviousDraws& d) { return text(number::indicatorSize(name, d.p)); }
// The route is the value modulo 3, so a value of 7 gives 1.
std::string route(std::string_view name, const PreviousDraws& d) { return text(IndicatorValue(name, d.p) % 3); }

std::string missTotal(std::string_view name, const PreviousDraws& d) {
    // A name here has the form "mask|kind", split at its first bar.
    const auto [mask, kind] = split(name, '|');
    return text(number::MissTotal(kind, d.previousIssue, d.p, mask, d.history));
}

std::string remainder(std::string_view name, const PreviousDraws& d) {
    const auto [item, divisorText] = split(name, '/');
    const auto divisor = filters::parseInteger(divisorText);
    // A divisor that is missing, not a number or 0 gives -1 instead of dividing. "和数值/4" with a
    // value of 13 gives 1.
    if (!divisor || *divisor == 0) return text(-1);
    return text(IndicatorValue(item, d.p) % *divisor);
}

std::string adjacent(std::string_view name, const PreviousDraws& d) {
    return text(number::AdjacentIssueValue(d.p, d.q, name));
}

std::string transform(std::string_view name, const PreviousDraws& d) {
    const auto [mode, form] = split(name, '|');
    // Any form other than exactly "1D" takes the two-digit form.
    return form == "1D" ? number::oneDigitForm(d.p, mode) : number::twoDigitForm(d.p, mode);
}

std::string difference(std::string_view name, const PreviousDraws& d) {
    // Only the part of the name before ':' is passed on as the mask.
    return text(number::maskDifference(d.p, split(name, ':').first));
}

std::string maskedSum(std::string_view name, const PreviousDraws& d) {
    // The same rule applies here: the mask is the name up to its first ':'.
    return text(number::maskSum(d.p, split(name, ':').first));
}

// What, besides their text, the kind's built lines judge a code by.
enum class Judged {
    ByContext,  // the draws before the selected issue or the reference result
    ByItem,     // the item's values of the code: the text alone when the item reads no context
    ByText,     // the text alone
};

struct Kind {
    std::string_view name;
    LineValue value;
    char separator;  // between the condition name and its values
    Judged judged;
};

// Filter names missing from this table get no tolerance lines: removalLine yields nothing for them
// and hasToleranceLines is false. The two combination kinds use '=' as their separator.
constexpr Kind kKinds[] = {
    {"单值排除", singleValue, ':', Judged::ByItem},    {"振幅过滤", swing, ':', Judged::ByContext},
    {"特征过滤", feature, ':', Judged::ByContext},     {"个数过滤", count, ':', Judged::ByItem},
    {"奇偶过滤", parity, ':', Judged::ByItem},         {"大小过滤", size, ':', Judged::ByItem},
    {"012路过滤", route, ':', Judged::ByItem},         {"遗漏总值", missTotal, ':', Judged::ByContext},
    {"余数过滤", remainder, ':', Judged::ByContext},   {"邻期组合", adjacent, ':', Judged::ByContext},
    {"3D变换", transform, ':', Judged::ByText},        {"差值组合", difference, '=', Judged::ByText},
    {"合值组合", maskedSum, '=', Judged::ByText},
};

const Kind* findKind(std::string_view filterName) {
    for (const Kind& kind : kKinds)
        if (kind.name == filterName) return &kind;
    return nullptr;
}

// A name that is not a known indicator counts as not code-only, which turns caching off.
bool codeOnlyItem(std::string_view name) {
    const auto id = number::findIndicator(name);
    return id && number::isCodeOnly(*id);
}

// Whether the lines built for these names judge a code by their text alone.
bool judgedByTextAlone(std::string_view filterName, const std::vector<std::string>& names) {
    const Kind* kind = findKind(filterName);
    // ByContext never caches and ByText always does. ByItem caches only when every name is
    // code-only, and an empty name list passes that test.
    if (!kind || kind->judged == Judged::ByContext) return false;
    return kind->judged == Judged::ByText || std::all_of(names.begin(), names.end(), codeOnlyItem);
}

std::string joined(const std::vector<std::string>& lines) {
    std::string out;
    // Every line, the last one included, ends in CR LF, so equal line lists always produce equal
    // cache keys.
    for (const std::string& line : lines) out += line + "\r\n";
    return out;
}

}  // namespace

bool hasToleranceLines(std::string_view filterName) { return findKind(filterName) != nullptr; }

std::vector<std::string> toleranceConditionNames(std::string_view filterName, std::string_view conditionLines) {
    const Kind* kind = findKind(filterName);
    std::vector<std::string> names;
    for (const std::string& line : filters::splitSettingsLines(conditionLines)) {
        // Blank lines are dropped. For an unknown kind the whole line is kept as the name.
        if (filters::trimBlanks(line).empty()) continue;
        if (!kind) {
            names.push_back(line);
            continue;
        }
        // "D|和数值:5" gives the body "和数值:5" and the name "和数值"; a line without a bar gives an empty
        // name.
        const std::string_view body = split(line, '|').second;
        names.emplace_back(split(body, kind->separator).first);
    }
    return names;
}

std::string previousIssueOf(std::string_view issue) {
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(issue.data(), issue.data() + issue.size(), value);
    // An issue that is not an integer gives an empty text; "105" gives "104".
    if (error != std::errc{} || end != issue.data() + issue.size()) return {};
    return std::to_string(value - 1);
}

std::optional<std::string> removalLine(std::string_view filterName, std::string_view name,
                                       const PreviousDraws& draws) {
    const Kind* kind = findKind(filterName);
    if (!kind) return std::nullopt;
    // The value is computed now from the draws: a p whose 和数值 is 13 gives "D|和数值:13".
    return "D|" + std::string(name) + kind->separator + kind->value(name, draws);
}

ToleranceDrawValue::ToleranceDrawValue(filters::TFilterFactory3D& factory, std::string filterName,
                                       std::vector<std::string> names, const number::IndicatorContext& context,
                                       std::filesystem::path programFolder, filters::InvalidFilterQuestion ask)
    : factory_(factory),
      filterName_(std::move(filterName)),
      names_(std::move(names)),
      context_(context),
      programFolder_(std::move(programFolder)),
      ask_(std::move(ask)),
      byTextAlone_(judgedByTextAlone(filterName_, names_)) {
    // The factory is cleared and given its one filter here, once. Each later call only rewrites
    // that filter's settings.
    factory_.ClearFilters();
    factory_.CreateFilter(filterName_);
}

int ToleranceDrawValue::operator()(const WalkStep& step) {
    // An issue that is not an integer gives an empty previous issue to every value function below.
    const std::string previousIssue = previousIssueOf(step.draw->issue);
    const PreviousDraws draws{step.p, step.q, previousIssue, context_};
    std::vector<std::string> lines;
    for (const std::string& name : names_)
        if (auto line = removalLine(filterName_, name, draws)) lines.push_back(std::move(*line));
    std::string settings = joined(lines);
    // A negative code number, meaning the result is not a code, turns caching off for this step.
    const int code = number::codeNumber(step.draw->result);
    const bool kept = byTextAlone_ && code >= 0;
    // Preparing judges all 1000 codes: a text that comes again reads what it judged.
    if (kept)
        if (const auto known = failuresByText_.find(settings); known != failuresByText_.end())
            return known->second[static_cast<std::size_t>(code)];
    // A failed preparation counts as no failures for this draw, and nothing is cached.
    if (!prepare(settings, step)) return 0;
    // Without caching, only the drawn result is checked.
    if (!kept) return failuresOf(step.draw->result);
    std::array<int, number::kCodeCount> failures{};
    // Every code from 0 to kCodeCount-1 is checked under the prepared settings. The array is
    // stored under the settings text, and the drawn code's entry is returned.
    for (int n = 0; n < number::kCodeCount; ++n)
        failures[static_cast<std::size_t>(n)] = failuresOf(number::codeText(n));
    return failuresByText_.emplace(std::move(settings), failures).first->second[static_cast<std::size_t>(code)];
}

bool ToleranceDrawValue::prepare(const std::string& settings, const WalkStep& step) {
    factory_.SetFilterSettings(filterName_, settings);
    // The selected issue is the step's draw, and the reference is p, the same p the lines were
    // built from.
    context_.selectedIssue = step.draw->issue;
    context_.referenceResult = step.p;
    const filters::FilterContext filterContext{context_, programFolder_};
    if (!factory_.PrepareAll(filterContext, ask_)) return false;
    // The raw count, not the tolerance's verdict.
    for (const auto& filter : factory_.filters()) filter->Prepared = false;
    return true;
}

int ToleranceDrawValue::failuresOf(std::string_view code) const {
    int failures = 0;
    // Each filter's Check value is added as it is, not as a pass or fail flag, so one filter can
    // add more than one failure.
    for (const auto& filter : factory_.filters()) failures += filter->Check(code);
    return failures;
}

}  // namespace cf::analysis
