#pragma once
// TSmartVouch: the smart recommendation ("智能荐号"). The ticked bases give
// their lines to three filters beside a fixed common filter and a fixed
// history filter; every code from 000 to 999 that no filter rejects is
// recommended.

#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "base/status.h"
#include "core/bets/code_conversions.h"
#include "core/filters/filter_factory.h"
#include "core/number/indicator_context.h"
#include "tools/vouch_gist.h"

namespace cf::tools {

inline constexpr std::string_view kNoVouchBasis = "至少要选择一个荐号依据";
// The main window's message when no issue is selected (after the day's last issue).
inline constexpr std::string_view kNoVouchIssue = "请选择当前投注的期号。";
inline constexpr std::string_view kVouchCommonSettings =
    "和数值:8-22;跨度值:1-8;码距值:4-14;遗传值:0-2;AC值:2-3;最小数:0-6;中间数:2-8;最大数:3-9;遗漏总值:1-20;";
inline constexpr std::string_view kVouchHistoryFilter = "历史开奖";
inline constexpr std::string_view kVouchHistorySettings = "D|R|所有开奖:100\r\nD|R|差值两码:10\r\n";

// The ticks of the eleven check boxes, in box order.
using VouchBases = std::array<bool, kVouchBasisCount>;

// A filter the recommendation built from the bases' lines.
struct VouchFilter {
    std::string name;
    std::string settings;
    bool operator==(const VouchFilter&) const = default;
};

class TSmartVouch {
public:
    // Long settings texts of the filters go to the program folder.
    explicit TSmartVouch(std::filesystem::path programFolder = {});

    VouchBases Bases{};

    // The chosen line of one basis at the context's selected issue.
    static std::string VouchLine(VouchBasis basis, const number::IndicatorContext& context);

    // Recommends for the context's selected issue; the context must outlive
    // the call only. Refused with kNoVouchBasis when no basis is ticked: the
    // previous result stays.
    base::Status Recommend(const number::IndicatorContext& context);

    // The recommended codes, ascending until codes are removed.
    const bets::CodeList& Result() const { return result_; }
    // The filters built from the lines by the last recommendation, in
    // creation order (after the common and the history filter).
    const std::vector<VouchFilter>& GeneratedFilters() const { return generated_; }
    // Deletes each of `codes` found in the result; how many were deleted.
    int RemoveCodes(const bets::CodeList& codes);
    void ClearResult() { result_.clear(); }

private:
    void createFilters(const number::IndicatorContext& context);

    bets::CodeList allCodes_;
    bets::CodeList result_;
    filters::TFilterFactory3D factory_;
    std::filesystem::path programFolder_;
    std::vector<VouchFilter> generated_;
};

}  // namespace cf::tools
