// TExtIniFile reads the configuration, settings and plan files: any file
// loads, every key of every section reads, a save writes back what was read,
// and a written key reads back.

#include <algorithm>
#include <string>
#include <vector>

#include "base/ext_ini_file.h"
#include "fuzz_support.h"

using cf::base::TExtIniFile;

namespace {

// The names of the section headers among the lines, in file order.
std::vector<std::string> sectionNames(const std::vector<std::string>& lines) {
    std::vector<std::string> names;
    for (const auto& line : lines) {
        if (line.size() >= 2 && line.front() == '[' && line.back() == ']') names.push_back(line.substr(1, line.size() - 2));
    }
    return names;
}

void readEverything(const TExtIniFile& ini) {
    for (const auto& section : sectionNames(ini.lines())) {
        FUZZ_CHECK(ini.sectionExists(section));
        std::vector<std::string> keys;
        ini.readSection(section, keys);
        for (const auto& key : keys) {
            (void)ini.readString(section, key, "");
            (void)ini.readInteger(section, key, 0);
            (void)ini.readBool(section, key, false);
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto file = cf::fuzz::inputFile("in.ini", data, size);
    TExtIniFile ini(file);
    FUZZ_CHECK(ini.loaded());
    readEverything(ini);

    // Saved and loaded again, the lines are the same.
    FUZZ_CHECK(ini.save().ok());
    TExtIniFile reloaded(file);
    FUZZ_CHECK(reloaded.lines() == ini.lines());

    // A key written into a section reads back, as does a number.
    const int number = size > 0 ? static_cast<int>(data[0]) - 100 : 7;
    auto sections = sectionNames(ini.lines());
    sections.resize(std::min<size_t>(sections.size(), 8));  // each write saves the whole file
    for (const auto& section : sections) {
        FUZZ_CHECK(reloaded.writeString(section, "FuzzKey", "值 1").ok());
        FUZZ_CHECK(reloaded.writeInteger(section, "FuzzNumber", number).ok());
        TExtIniFile again(file);
        FUZZ_CHECK(again.readString(section, "FuzzKey", "") == "值 1");
        FUZZ_CHECK(again.readInteger(section, "FuzzNumber", number + 1) == number);
        readEverything(again);
    }
    return 0;
}
