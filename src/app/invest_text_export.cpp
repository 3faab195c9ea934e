#include <algorithm>

#include "app/invest_export.h"
#include "base/gbk.h"
#include "base/text_file.h"

namespace cf::app {

namespace {

constexpr std::size_t kCellWidth = 13;  // bytes of GBK text

const std::string kRule(57, '=');

std::vector<std::string> contactBlock() {
    return {
        "3D倍投方案，由倍投计算器生成（codefilter 时时彩衡码星与 betplanner 共用）",
        "每注2元；累计收益是方案在该期中奖时的净收益，收益率是累计收益除以累计投入",
        "倍投有风险，方案仅供参考，请理性投注",
    };
}

}  // namespace

std::string gridTextLine(const InvestRow& cells) {
    // The dialog's grid also has an empty first column; its blanks would be
    // trimmed away, so it is left out here.
    std::string line;
    for (const auto& cell : cells) {
        line += cell;
        const std::size_t width = base::utf8ToGbk(cell).size();
        line.append(kCellWidth - std::min(width, kCellWidth), ' ');
    }
    const auto first = line.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return line.substr(first, line.find_last_not_of(' ') - first + 1);
}

std::vector<std::string> investTextLines(const std::vector<InvestRow>& rows) {
    std::vector<std::string> lines{kRule};
    for (auto& contact : contactBlock()) lines.push_back(std::move(contact));
    lines.push_back(kRule);
    lines.push_back(gridTextLine(investHeader()));
    for (const auto& row : rows) lines.push_back(gridTextLine(row));
    return lines;
}

base::Status writeInvestText(const std::filesystem::path& file, const std::vector<InvestRow>& rows) {
    return base::writeTextLines(file, investTextLines(rows));
}

}  // namespace cf::app
