/*
 * Recommends codes for the context's selected issue. Each ticked basis gives one chosen line from
 * TVouchGist, and createFilters gathers these lines into up to three line filters in factory_,
 * beside a fixed common filter and a fixed history filter. Recommend prepares every filter and
 * keeps each code of allCodes_ that all filters pass. RemoveCodes and ClearResult then trim
 * result_, which lasts until the next successful Recommend.
 */
#include "tools/smart_vouch.h"

#include <algorithm>
#include <unordered_set>

#include "core/filters/comm_filter.h"
#include "core/number/code.h"

namespace cf::tools {

namespace {

// The filters that receive the bases' lines, in creation order.
constexpr std::array<std::string_view, 3> kLineFilters = {"个数过滤", "单值排除", "历史个数"};

}  // namespace

TSmartVouch::TSmartVouch(std::filesystem::path programFolder)
    : factory_(programFolder), programFolder_(std::move(programFolder)) {
    allCodes_.reserve(number::kCodeCount);
    // The full code list is built once, in code order, so every result comes out in that order.
    for (int n = 0; n < number::kCodeCount; ++n) allCodes_.push_back(number::codeText(n));
}

std::string TSmartVouch::VouchLine(VouchBasis basis, const number::IndicatorContext& context) {
    TVouchGist gist(basis, context);
    return gist.GetVouchLine();
}

// Each line filter gets the lines of its ticked bases, in box order, each
// followed by ";".
void TSmartVouch::createFilters(const number::IndicatorContext& context) {
    // Clearing first stops filters and generated_ entries from an earlier recommendation from
    // piling up with the new ones.
    factory_.ClearFilters();
    generated_.clear();
    factory_.CreateFilter(filters::kCommonFilterName).Settings = kVouchCommonSettings;
    factory_.CreateFilter(kVouchHistoryFilter).Settings = kVouchHistorySettings;
    for (const auto name : kLineFilters) {
        std::string text;
        for (const auto basis : vouchBases())
            if (Bases[static_cast<std::size_t>(basis)] && vouchBasisFilter(basis) == name)
                text += VouchLine(basis, context) + ";";
        // A line filter with no ticked basis is not created at all, so it neither rejects codes
        // nor appears in GeneratedFilters.
        if (text.empty()) continue;
        factory_.CreateFilter(name).Settings = text;
        generated_.push_back({std::string(name), std::move(text)});
    }
}

base::Status TSmartVouch::Recommend(const number::IndicatorContext& context) {
    // Both refusals return before result_ is touched, so the previous result stays shown.
    if (std::none_of(Bases.begin(), Bases.end(), [](bool ticked) { return ticked; }))
        return base::Status::failure(std::string(kNoVouchBasis));
    if (context.selectedIssue.empty()) return base::Status::failure(std::string(kNoVouchIssue));
    createFilters(context);
    const filters::FilterContext filterContext{context, programFolder_};
    // A filter that cannot prepare passes every code.
    for (const auto& filter : factory_.filters()) (void)filter->Prepare(filterContext);
    result_.clear();
    for (const auto& code : allCodes_) {
        const auto& all = factory_.filters();
        // A Check result of 0 means the filter passes the code; a single non-zero result from any
        // filter drops it.
        if (std::all_of(all.begin(), all.end(), [&code](const auto& f) { return f->Check(code) == 0; }))
            result_.push_back(code);
    }
    return base::Status::success();
}

int TSmartVouch::RemoveCodes(const bets::CodeList& codes) {
    // The set gives fast lookups, and a code given twice is removed only once. The return value is
    // how much result_ shrank.
    const std::unordered_set<std::string> removed(codes.begin(), codes.end());
    const auto before = result_.size();
    std::erase_if(result_, [&removed](const std::string& code) { return removed.contains(code); });
    return static_cast<int>(before - result_.size());
}

}  // namespace cf::tools
