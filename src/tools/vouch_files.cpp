/*
 * Names and writes the files of the smart recommendation. vouchBasisName and vouchFileName build
 * the file name. vouchFileLines appends the trailer and contact block used by saveVouchFile.
 * generateVouchBatch runs a separate TSmartVouch once per basis and writes plain code lists.
 */
#include "tools/vouch_files.h"

#include <algorithm>

#include "base/text_file.h"
#include "core/bets/bet_file.h"

namespace cf::tools {

std::string vouchBasisName(const VouchBases& bases) {
    const auto ticked = std::count(bases.begin(), bases.end(), true);
    // More than one tick gives the mixed name. Otherwise the first tick found is the only one, and
    // no tick gives an empty name.
    if (ticked > 1) return std::string(kMixedBasisName);
    const auto only = std::find(bases.begin(), bases.end(), true);
    if (only == bases.end()) return {};
    return std::string(vouchBasisCaption(static_cast<VouchBasis>(only - bases.begin())));
}

std::string vouchFileName(std::string_view lotteryName, std::string_view issue, std::string_view basisName, int count) {
    // For example, lottery "A", issue "001", basis "和数优化" and count 120 give "(A)001期_和数优化_120注".
    return "(" + std::string(lotteryName) + ")" + std::string(issue) + "期_" + std::string(basisName) + "_" +
           std::to_string(count) + "注";
}

std::vector<std::string> vouchFileLines(const bets::CodeList& codes) {
    std::vector<std::string> lines = codes;
    // An empty list gets no trailer and no contact block, so its file holds no lines.
    if (codes.empty()) return lines;
    lines.insert(lines.end(), {"", std::string(bets::kTrailerMark), "", ""});
    const auto& contact = bets::contactBlock();
    lines.insert(lines.end(), contact.begin(), contact.end());
    return lines;
}

base::Status saveVouchFile(const std::filesystem::path& file, const bets::CodeList& codes) {
    return base::writeTextLines(file, vouchFileLines(codes));
}

BatchOutcome generateVouchBatch(const VouchBatch& batch, const number::IndicatorContext& context) {
    BatchOutcome outcome;
    // A recommender of its own: the dialog's result stays as its grid shows it.
    TSmartVouch vouch(batch.programFolder);
    for (const auto basis : vouchBases()) {
        // Resetting every tick each time makes this basis the only one ticked, so each file
        // reflects a single basis.
        vouch.Bases = {};
        vouch.Bases[static_cast<std::size_t>(basis)] = true;
        // A refusal, such as no selected issue, ends the batch. The outcome still lists the files
        // already written.
        if (outcome.status = vouch.Recommend(context); !outcome.status) return outcome;
        const auto& codes = vouch.Result();
        const auto name = vouchFileName(batch.lotteryName, context.selectedIssue, vouchBasisCaption(basis),
                                        static_cast<int>(codes.size())) + ".Txt";
        auto lines = codes;
        // Batch files end with one empty line only, without the trailer or contact block that
        // saveVouchFile adds.
        lines.emplace_back();
        const auto file = batch.folder / name;
        if (outcome.status = base::writeTextLines(file, lines); !outcome.status) return outcome;
        outcome.files.push_back(file);
    }
    return outcome;
}

}  // namespace cf::tools
