/*
 * Holds the settings of one bet and turns them into a bet set. Generate expands the stored
 * selections through generateCodes into the T3DResult it owns and saves that set. The settings go
 * to an ini file in three sections, either alone through SaveSettings and LoadSettings, or inside
 * a larger file through writeSettings and readSettings. Selections are written with blanks between
 * digits and read back with the blanks removed.
 */
#include "core/bets/chip_in.h"

#include <algorithm>
#include <array>

namespace cf::bets {

namespace {

constexpr std::string_view kInfo = "投注信息";
constexpr std::string_view kNumbers = "投注号码";
constexpr std::string_view kType = "投注类型";
constexpr std::array<std::string_view, 3> kPositionKeys = {"第一位(百)", "第二位(十)", "第三位(个)"};
// "0358" is stored as "0 3 5 8".
std::string spaced(const std::string& selection) {
    std::string out;
    for (char c : selection) {
        if (!out.empty()) out += ' ';
        out += c;
    }
    return out;
}

std::string withoutBlanks(std::string text) {
    text.erase(std::remove(text.begin(), text.end(), ' '), text.end());
    return text;
}

}  // namespace

TChipIn::TChipIn(WorkingFiles files, std::string betDate)
    : betDate(std::move(betDate)), result_(std::move(files)) {}

void TChipIn::setSelections(const Selections& s) {
    // distinctInOrder drops non-digits and repeats but keeps the order: "5 3 5 0" becomes "530",
    // not "035".
    for (size_t i = 0; i < s.size(); ++i) selections_[i] = distinctInOrder(s[i]);
}

base::Status TChipIn::Generate() {
    auto generated = generateCodes(selections_, playType, boxSubtype);
    // The check comes before setCodes, so a refused selection leaves the previous bet set as it
    // was.
    if (auto* empty = std::get_if<EmptyPosition>(&generated)) return base::Status::failure(empty->message);
    result_.setCodes(std::move(std::get<CodeList>(generated)));
    return result_.SaveCurrent();
}

void TChipIn::Reset() {
    issue.clear();
    drawDate.clear();
    selections_ = {};
    result_.clear();
    unitPrice = kBetPrice;
    playType = PlayType::Straight;
}

std::string TChipIn::PlayTypeText() const {
    if (playType == PlayType::Straight) return "单选投注";
    static const std::array<std::string, 3> box = {"组选投注", "组3 投注", "组6 投注"};
    // The clamp keeps any subtype inside the array: -1 shows index 0, 5 shows index 2.
    return box[static_cast<size_t>(std::clamp(boxSubtype, 0, 2))];
}

void TChipIn::writeSettings(base::TExtIniFile& ini) const {
    ini.setString(kInfo, "投注期号", issue);
    ini.setString(kInfo, "开奖日期", drawDate);
    ini.setInteger(kInfo, "投注数量", Count());
    ini.setInteger(kInfo, "投注单价", unitPrice);
    ini.setInteger(kInfo, "投注金额", Amount());
    for (size_t i = 0; i < kPositionKeys.size(); ++i) ini.setString(kNumbers, kPositionKeys[i], spaced(selections_[i]));
    ini.setInteger(kType, "类型", static_cast<int>(playType));
}

void TChipIn::readSettings(const base::TExtIniFile& ini) {
    issue = ini.readString(kInfo, "投注期号", "");
    drawDate = ini.readString(kInfo, "开奖日期", "");
    // Missing keys give empty text and a unit price of 0, not kBetPrice.
    unitPrice = ini.readInteger(kInfo, "投注单价", 0);
    Selections s;
    for (size_t i = 0; i < kPositionKeys.size(); ++i) s[i] = withoutBlanks(ini.readString(kNumbers, kPositionKeys[i], ""));
    setSelections(s);
    // Only a stored 1 gives box play; any other value or a missing key gives straight play.
    playType = ini.readInteger(kType, "类型", 0) == 1 ? PlayType::Box : PlayType::Straight;
}

const std::vector<base::SectionRule>& TChipIn::settingsSections() {
    static const std::vector<base::SectionRule> rules = {{kInfo}, {kNumbers}, {kType}};
    return rules;
}

base::Status TChipIn::SaveSettings(const std::filesystem::path& file) const {
    base::TExtIniFile ini(file, base::TExtIniFile::Start::Empty);
    writeSettings(ini);
    return ini.save();
}

base::Status TChipIn::LoadSettings(const std::filesystem::path& file) {
    // Both checks run before readSettings, so a refused file changes no field.
    if (!std::filesystem::exists(file)) return base::Status::failure("文件不存在。");
    const base::TExtIniFile ini(file);
    if (auto usable = base::requireSections(ini, settingsSections()); !usable) return usable;
    readSettings(ini);
    return base::Status::success();
}

}  // namespace cf::bets
