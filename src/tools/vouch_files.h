#pragma once
// The files of the smart recommendation: the saved result (a bet file with
// the "<END>" trailer) and the batch generation, one file per basis.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "base/status.h"
#include "core/bets/code_conversions.h"
#include "core/number/indicator_context.h"
#include "tools/smart_vouch.h"

namespace cf::tools {

inline constexpr std::string_view kVouchFileTypes = "3D文件(*.3dc)|*.3dc|文本文件(*.Txt)|*.Txt|所有文件(*.*)|*.*";
inline constexpr std::string_view kVouchDefaultExtension = "3dc";
inline constexpr std::string_view kMixedBasisName = "综合优化";
inline constexpr std::string_view kBatchDone = "批量生成完毕";

// The caption of the only ticked basis, kMixedBasisName for several, empty
// for none.
std::string vouchBasisName(const VouchBases& bases);

// "(" lottery ")" issue "期_" basis "_" count "注".
std::string vouchFileName(std::string_view lotteryName, std::string_view issue, std::string_view basisName, int count);

// One code per line; after a non-empty list an empty line, "<END>", two
// empty lines and the contact block.
std::vector<std::string> vouchFileLines(const bets::CodeList& codes);
base::Status saveVouchFile(const std::filesystem::path& file, const bets::CodeList& codes);

// Where the batch files go and what their names say.
struct VouchBatch {
    std::filesystem::path folder;
    std::string lotteryName;
    std::filesystem::path programFolder;
};

// For each basis in box order, recommends with that basis alone and writes
// the codes, one per line and an empty line, to vouchFileName(...) + ".Txt"
// in the folder, replacing a file of that name. Stops at the first file
// that cannot be written. Returns the names written, in box order.
struct BatchOutcome {
    base::Status status = base::Status::success();
    std::vector<std::filesystem::path> files;
};
BatchOutcome generateVouchBatch(const VouchBatch& batch, const number::IndicatorContext& context);

}  // namespace cf::tools
