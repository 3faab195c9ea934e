#pragma once
// The catalogue of the configuration file "sschmx.ini": every section and key
// the program keeps there, with its type and default. Readers and writers go
// through these descriptors so that a key's name and default live in one place.

#include <string>
#include <string_view>

#include "base/ext_ini_file.h"
#include "base/status.h"

namespace cf::app {

inline constexpr std::string_view kConfigFileName = "sschmx.ini";

struct IntKey {
    std::string_view section;
    std::string_view key;
    int def;
};
struct BoolKey {
    std::string_view section;
    std::string_view key;
    bool def;
};
struct TextKey {
    std::string_view section;
    std::string_view key;
    std::string_view def;
};

inline int readKey(const base::TExtIniFile& ini, const IntKey& k) { return ini.readInteger(k.section, k.key, k.def); }
inline bool readKey(const base::TExtIniFile& ini, const BoolKey& k) { return ini.readBool(k.section, k.key, k.def); }
inline std::string readKey(const base::TExtIniFile& ini, const TextKey& k) {
    return ini.readString(k.section, k.key, k.def);
}
// In memory only: several keys then go to the file in one update().
inline void setKey(base::TExtIniFile& ini, const IntKey& k, int v) { ini.setInteger(k.section, k.key, v); }
inline void setKey(base::TExtIniFile& ini, const BoolKey& k, bool v) { ini.setBool(k.section, k.key, v); }
inline void setKey(base::TExtIniFile& ini, const TextKey& k, std::string_view v) { ini.setString(k.section, k.key, v); }

// One key, saved at once; the caller shows a failure.
template <typename Key, typename Value>
base::Status writeKey(base::TExtIniFile& ini, const Key& k, const Value& v) {
    return ini.update([&](base::TExtIniFile& edited) { setKey(edited, k, v); });
}

namespace config {

inline constexpr std::string_view kSystem = "SYSTEM";
inline constexpr std::string_view kConfigDialog = "frmConfig";
inline constexpr std::string_view kPlugins = "过滤插件";

// Section "SYSTEM".
inline constexpr IntKey kCurLotteryId{kSystem, "CurLotteryID", 1};
inline constexpr IntKey kFileTypeIndex{kSystem, "FileTypeIndex", 0};
inline constexpr BoolKey kKeepData{kSystem, "KeepData", false};
inline constexpr TextKey kTopData{kSystem, "TopData", "500"};
// Base address of the draw feed server; empty until the user configures one.
inline constexpr TextKey kServerBase{kSystem, "ServerBase", ""};
// Commands standing in for the desktop tools of the original platform; empty
// until configured.
inline constexpr TextKey kDisplaySettingsCommand{kSystem, "DisplaySettingsCommand", ""};
inline constexpr TextKey kCalculatorCommand{kSystem, "CalculatorCommand", ""};
// The updater run by "升  级" with the new program's address; empty: the
// address opens in the browser instead.
inline constexpr TextKey kUpdaterCommand{kSystem, "UpdaterCommand", ""};
// The maker's home page, the link of a message tip without one; empty: the
// server base.
inline constexpr TextKey kHomePage{kSystem, "HomePage", ""};
// Seconds an advertisement, message or update request may take (1 to 60).
inline constexpr IntKey kOnlineTimeout{kSystem, "OnlineTimeout", 60};

// Section "frmConfig": the settings dialog, keys named after its controls.
inline constexpr IntKey kStatIssueCount{kConfigDialog, "edtIssue", 30};
inline constexpr BoolKey kAutoUpdateInfo{kConfigDialog, "chkAutoUpdateInfo", true};
// The user folder, relative to the program folder unless absolute; the
// settings dialog shows the full default path until the key exists.
inline constexpr TextKey kUserFolder{kConfigDialog, "edtPath", ".\\user"};
inline constexpr BoolKey kAutoShowFilter{kConfigDialog, "chkAutoShowFilter", true};
inline constexpr BoolKey kChipInfo{kConfigDialog, "chkChipInfo", true};
inline constexpr BoolKey kLoadChip{kConfigDialog, "chkLoadChip", true};
inline constexpr BoolKey kUseProxy{kConfigDialog, "rdbUseProxy", false};
inline constexpr TextKey kProxyIp{kConfigDialog, "edtProxyIP", ""};
inline constexpr TextKey kProxyPort{kConfigDialog, "edtProxyPort", ""};
inline constexpr BoolKey kUseSysProxy{kConfigDialog, "rdbUseSysProxy", true};
inline constexpr BoolKey kNotUseProxy{kConfigDialog, "rdbNotUseProxy", false};

// Last bets typed in the validation and hit query dialogs (sections named
// after those dialogs, given by their callers).
inline constexpr std::string_view kLastCodeKey = "edtAChip";
inline constexpr std::string_view kLastCodeDefault = "000";
inline constexpr std::string_view kLastChipKey = "LastChip";

// The 27-bet check settings text.
inline constexpr TextKey kCheckSelectChip{"27注校验选注", "frmCheckSelectChip", ""};

// Broadcast and tip bookkeeping of the online services.
inline constexpr TextKey kBroadcastLastModified{"Broadcast", "LastModified", ""};
inline constexpr TextKey kBroadcastLastShowDate{"Broadcast", "LastShowDate", ""};
inline constexpr TextKey kTipLastShowDate{"MsnTip", "LastShowDate", ""};
// The broadcast page: an address, or a path below the server base; empty: no broadcast.
inline constexpr TextKey kBroadcastPage{"Broadcast", "PageUrl", ""};

}  // namespace config

}  // namespace cf::app
