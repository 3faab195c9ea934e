/*
 * Keeps the filters in creation order, which is evaluation order: CreateFilter builds a built-in
 * kind, else a registered plug-in, else the bare TFilter placeholder, and appends it. LoadFromFile
 * rebuilds the list and the total tolerance from the "过滤" and "容错" sections; SaveToFile and
 * writeFilterSection write settings back. PrepareAll, LeaveOutUnavailable and unreadableConditions
 * walk the list in order, the first two asking the caller's callback about each bad filter. Long
 * settings texts move to "_name.mod" files in the program folder and are read back only from
 * there.
 */
#include "core/filters/filter_factory.h"

#include <typeinfo>

#include "base/excerpt.h"
#include "base/ext_ini_file.h"
#include "base/text_file.h"
#include "core/filters/comm_filter.h"
#include "core/filters/filter_kinds.h"
#include "core/filters/plugin_registry.h"
#include "core/filters/settings_text.h"

namespace cf::filters {

namespace {

size_t characterCount(std::string_view utf8) {
    size_t n = 0;
    // Counts UTF-8 characters by skipping continuation bytes (10xxxxxx): "过滤" is six bytes but two
    // characters.
    for (unsigned char c : utf8) n += (c & 0xC0) != 0x80;
    return n;
}

// A filter name is used as part of a file name: it must stay one plain name
// inside the program folder.
bool safeFileNamePart(std::string_view name) {
    // Rejects empty names, path separators, "." and "..".
    return !name.empty() && name.find_first_of("/\\") == std::string_view::npos && name != "." && name != "..";
}

}  // namespace

std::string invalidFilterQuestion(const TFilter& filter) {
    std::string question = filter.Name + " 过滤条件设置错误，忽略并继续吗？";
    // The unreadable line is shortened to 60 characters by base::excerpt.
    if (!filter.UnreadableLine.empty()) question += "\r\n无法识别的条件：" + base::excerpt(filter.UnreadableLine, 60);
    return question;
}

TFilter& TFilterFactory3D::CreateFilter(std::string_view name) {
    filters_.push_back(createFilter(name));
    return *filters_.back();
}

std::unique_ptr<TFilter> TFilterFactory3D::createFilter(std::string_view name) const {
    auto filter = createFilterByName(name);
    const TFilter& made = *filter;
    // Only a placeholder looks for a plug-in, so a built-in kind wins over a plug-in of the same
    // name; without a plug-in list the placeholder stays.
    if (typeid(made) != typeid(TFilter) || !plugins_) return filter;
    auto entry = findPlugin(*plugins_, name);
    if (!entry) return filter;
    // findPlugin sits outside this try, so its exceptions reach the caller; a failure while
    // building the plug-in filter falls back to the placeholder.
    try {
        return std::make_unique<TDllFilter>(name, pluginLibraryPath(entry->file, programFolder_), pluginNotice_);
    } catch (const std::exception&) {
        return filter;
    }
}

TFilter* TFilterFactory3D::FilterAt(int index) const {
    // An out-of-range index gives nullptr.
    if (index < 0 || index >= FilterCount()) return nullptr;
    return filters_[static_cast<size_t>(index)].get();
}

void TFilterFactory3D::SetFilterSettings(std::string_view name, std::string_view text) {
    for (auto& filter : filters_) {
        // Only the first filter of that name is set; an unknown name changes nothing.
        if (filter->Name == name) {
            filter->Settings = text;
            return;
        }
    }
}

bool TFilterFactory3D::PrepareAll(const FilterContext& context, const InvalidFilterQuestion& ask) {
    for (auto& filter : filters_) {
        // The first "no" stops the loop; filters before it stay prepared. A placeholder's
        // FilterError passes through.
        if (!filter->Prepare(context) && !ask(invalidFilterQuestion(*filter))) return false;
    }
    return true;
}

bool TFilterFactory3D::LeaveOutUnavailable(const InvalidFilterQuestion& ask) {
    for (auto it = filters_.begin(); it != filters_.end();) {
        // The placeholder of a name no kind or plug-in serves is a bare TFilter.
        if (typeid(**it) != typeid(TFilter)) {
            ++it;
            continue;
        }
        // Each placeholder is asked about in turn; erase returns the next element, so the loop
        // neither skips nor revisits one.
        if (!ask(invalidFilterQuestion(**it) + "\r\n过滤器“" + (*it)->Name + "”不可用")) return false;
        it = filters_.erase(it);
    }
    return true;
}

std::vector<UnreadableCondition> TFilterFactory3D::unreadableConditions() const {
    std::vector<UnreadableCondition> found;
    for (const auto& filter : filters_) {
        // A copy reads the lines, so the filter keeps its state.
        auto reader = createFilterByName(filter->Name);
        reader->Settings = filter->Settings;
        try {
            if (!reader->Prepare(noFilterContext()) && !reader->UnreadableLine.empty()) {
                found.push_back({filter->Name, reader->UnreadableLine});
            }
        } catch (const FilterError&) {
            // Not available: the run says so.
        }
    }
    return found;
}

base::Status TFilterFactory3D::SaveToFile(const std::filesystem::path& file) const {
    base::TExtIniFile ini(file);
    return ini.update([this](base::TExtIniFile& edited) { writeFilterSection(edited); });
}

void TFilterFactory3D::writeFilterSection(base::TExtIniFile& ini) const {
    for (const auto& filter : filters_) ini.setString(kFilterSection, filter->Name, toFileForm(filter->Settings));
}

void TFilterFactory3D::LoadFromFile(const std::filesystem::path& file) {
    ClearFilters();
    base::TExtIniFile ini(file);
    // The same "设置容错" list serves both cases: the common filter checks its items against it, the
    // other filters their own names.
    const std::string counted = ini.readString(kToleranceSection, "设置容错", "");
    const std::string totalOn = ini.readString(kToleranceSection, "总容错", "");
    std::vector<std::string> keys;
    ini.readSection(kFilterSection, keys);
    for (const auto& key : keys) {
        TFilter& filter = CreateFilter(key);
        filter.Settings = ini.readString(kFilterSection, key, "");
        if (auto* common = dynamic_cast<TCommFilter*>(&filter)) {
            common->ToleranceRows = counted;
        } else {
            // A filter counts toward the total when its name followed by '|' appears in the list.
            filter.InTotalTolerance = counted.find(key + "|") != std::string::npos;
        }
    }
    // The filters are rebuilt before the tolerance is read, so a FilterFileError leaves them
    // loaded with totals of 0..0.
    TotalMin = TotalMax = 0;
    if (totalOn.empty()) return;
    // Only the first character decides: 'Y' turns the total tolerance on; anything else returns
    // with 0..0.
    TotalToleranceOn = totalOn.front() == 'Y';
    if (!TotalToleranceOn) return;
    auto min = parseInteger(ini.readString(kToleranceSection, "Min", ""));
    auto max = parseInteger(ini.readString(kToleranceSection, "Max", ""));
    if (!min || !max) throw FilterFileError("总容错的 Min/Max 设置错误");
    TotalMin = *min;
    TotalMax = *max;
}

std::string TFilterFactory3D::StoreSettingsText(std::string_view text, std::string_view name) const {
    // The limit counts characters, not bytes. A name unfit for a file name keeps the text inline,
    // however long.
    if (characterCount(text) <= kLongSettingsLimit || !safeFileNamePart(name)) return std::string(text);
    auto file = programFolder_ / ("_" + std::string(name) + ".mod");
    if (!base::writeTextFile(file, text)) return std::string(text);
    // The stored reference is the full path of the written file.
    return file.string();
}

// A plan file can hold any text: of a long-settings reference only the file
// name counts, and only a name of the form StoreSettingsText writes, read
// from the program folder. No settings text makes the program read a file
// elsewhere (and a later save copy it into the user's plan).
std::string TFilterFactory3D::ResolveSettingsText(std::string_view text) const {
    auto at = text.find(".mod");
    // A text with no ".mod", or one starting with it, is ordinary settings. For "D:\x\_A.mod",
    // only "_A.mod" is kept and read from the program folder.
    if (at == std::string_view::npos || at == 0) return std::string(text);
    const size_t cut = text.find_last_of("/\\");
    const std::string_view name = cut == std::string_view::npos ? text : text.substr(cut + 1);
    // A text containing ".mod" that does not end in a qualifying name resolves to empty.
    if (!name.starts_with("_") || !name.ends_with(".mod") || !safeFileNamePart(name)) return "";
    return base::readTextFile(programFolder_ / std::string(name)).value_or("");
}

}  // namespace cf::filters
