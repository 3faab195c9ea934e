// The bet files: any file loads as a bet set, as a bet list by every
// extension and as bet settings. A set saved with its trailer or tagged
// loads back line for line; settings saved and loaded again are the same.

#include <string>
#include <vector>

#include "core/bets/bet_file.h"
#include "core/bets/chip_in.h"
#include "core/bets/t3d_result.h"
#include "fuzz_support.h"

namespace {

using namespace cf;
using cf::fuzz::scratch;

bets::WorkingFiles workingFiles() {
    return {scratch() / "~CurTZ.3d", scratch() / "~TempTZ.3d", scratch() / "~FltTZ.3d", scratch() / "~AbsKeepChip.dat",
            scratch() / "~undo1.int"};
}

bool asciiStart(const std::string& code) {
    for (size_t i = 0; i < 3 && i < code.size(); ++i) {
        if (static_cast<unsigned char>(code[i]) >= 0x80) return false;
    }
    return true;
}

void checkBetSet(const std::filesystem::path& file) {
    bets::T3DResult set(workingFiles());
    FUZZ_CHECK(set.Load(file));
    for (const auto& code : set.codes()) FUZZ_CHECK(!code.empty() && code != std::string(1, bets::kEndOfFileChar));

    bets::T3DResult plain(workingFiles());
    FUZZ_CHECK(set.Save(scratch() / "plain.3dc", {"投注期号:1", "开奖日期:", "投注日期:2024-01-01", "投注数量:1"}).ok());
    FUZZ_CHECK(plain.Load(scratch() / "plain.3dc"));
    FUZZ_CHECK(plain.codes() == set.codes());

    bets::T3DResult tagged(workingFiles());
    FUZZ_CHECK(set.SaveTagged(scratch() / "tagged.Txt").ok());
    FUZZ_CHECK(tagged.Load(scratch() / "tagged.Txt"));
    FUZZ_CHECK(tagged.size() == set.size());
    for (int i = 0; i < set.size(); ++i) {
        if (asciiStart(set.codes()[i])) FUZZ_CHECK(tagged.codes()[i] == bets::taggedLine(set.codes()[i]));
    }
}

void checkBetLists(const std::string& bytes) {
    for (const char* name : {"list.3dc", "list.TXT", "list.int", "list.3DC"}) {
        const auto file = scratch() / name;
        cf::fuzz::writeBytes(file, bytes);
        const auto plain = bets::ReadBetFile(file, false);
        const auto numbered = bets::ReadBetFile(file, true);
        FUZZ_CHECK(plain.size() == numbered.size());
        for (size_t i = 0; i < numbered.size(); ++i) FUZZ_CHECK(numbered[i].starts_with(std::to_string(i + 1) + "="));
    }
}

// A file without the settings sections is refused and leaves the settings as
// they were; one that loads saves and loads back the same.
void checkSettings(const std::filesystem::path& file) {
    bets::TChipIn chip(workingFiles(), "2024-01-01");
    if (!chip.LoadSettings(file).ok()) {
        const bets::TChipIn untouched(workingFiles(), "2024-01-01");
        FUZZ_CHECK(chip.issue == untouched.issue && chip.unitPrice == untouched.unitPrice);
        FUZZ_CHECK(chip.selections() == untouched.selections() && chip.playType == untouched.playType);
        return;
    }
    const auto copy = scratch() / "copy.ssc";
    FUZZ_CHECK(chip.SaveSettings(copy).ok());
    bets::TChipIn again(workingFiles(), "2024-01-01");
    FUZZ_CHECK(again.LoadSettings(copy).ok());
    FUZZ_CHECK(again.issue == chip.issue);
    FUZZ_CHECK(again.drawDate == chip.drawDate);
    FUZZ_CHECK(again.unitPrice == chip.unitPrice);
    FUZZ_CHECK(again.selections() == chip.selections());
    FUZZ_CHECK(again.playType == chip.playType);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto file = cf::fuzz::inputFile("in.3dc", data, size);
    checkBetSet(file);
    checkBetLists(std::string(reinterpret_cast<const char*>(data), size));
    checkSettings(file);
    return 0;
}
