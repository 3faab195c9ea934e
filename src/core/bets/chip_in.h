#pragma once
// TChipIn: the bet settings of step ① (issue, digit selections, play type)
// and the bet set they generate.

#include <filesystem>
#include <string>
#include <vector>

#include "base/ext_ini_file.h"
#include "base/ini_sections.h"
#include "base/status.h"
#include "core/bets/bet_generation.h"
#include "core/bets/digit_selection.h"
#include "core/bets/t3d_result.h"

namespace cf::bets {

inline constexpr int kBetPrice = 2;  // yuan per bet

class TChipIn {
public:
    // `betDate` is the date the settings were made, as shown in files.
    TChipIn(WorkingFiles files, std::string betDate);

    T3DResult& result() { return result_; }
    const T3DResult& result() const { return result_; }

    const Selections& selections() const { return selections_; }
    // Each selection keeps its digits once, in the order given.
    void setSelections(const Selections& s);

    PlayType playType = PlayType::Straight;
    int boxSubtype = kBoxBoth;
    std::string issue;     // the bet issue without "-"
    std::string drawDate;  // 开奖日期
    std::string betDate;
    int unitPrice = kBetPrice;

    // Expands the selections into the bet set and writes "~CurTZ.3d". Fails
    // with the message for the first empty position (the set unchanged), or
    // with the write error.
    base::Status Generate();
    void Reset();

    int Count() const { return result_.size(); }
    int Amount() const { return Count() * kBetPrice; }
    std::string PlayTypeText() const;
    int RemoveCodes(const CodeList& list) { return result_.RemoveCodes(list); }

    // The bet settings file: sections "投注信息", "投注号码", "投注类型".
    // Loading refuses a file without them (nothing changes) and says what
    // it lacks.
    base::Status SaveSettings(const std::filesystem::path& file) const;
    base::Status LoadSettings(const std::filesystem::path& file);
    static const std::vector<base::SectionRule>& settingsSections();
    // The same sections within a larger file (the plan file), in memory:
    // the caller saves.
    void writeSettings(base::TExtIniFile& ini) const;
    void readSettings(const base::TExtIniFile& ini);

private:
    T3DResult result_;
    Selections selections_;
};

}  // namespace cf::bets
