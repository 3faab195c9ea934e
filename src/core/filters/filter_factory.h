#pragma once
// TFilterFactory3D: creates filters by display name, keeps them in
// evaluation order (the order of creation), judges a code under its total
// tolerance, and reads and writes filter settings files (.flt).

#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "base/ext_ini_file.h"
#include "base/ini_sections.h"
#include "core/filters/dll_filter.h"
#include "core/filters/filter.h"
#include "core/filters/total_tolerance.h"

namespace cf::filters {

inline constexpr std::string_view kFilterSection = "过滤";
inline constexpr std::string_view kToleranceSection = "容错";
inline constexpr std::size_t kLongSettingsLimit = 2000;

// A settings file holds "过滤", "容错" or both (a dialog's "保存" writes
// only "过滤", a window without filters only "容错").
inline const std::vector<base::SectionRule>& filterFileSections() {
    static const std::vector<base::SectionRule> rules = {{kFilterSection, kToleranceSection}};
    return rules;
}

// A settings file the factory cannot use (a set total tolerance without
// numeric "Min" and "Max").
class FilterFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Asked when a filter's settings are empty or invalid; true goes on.
using InvalidFilterQuestion = std::function<bool(const std::string& question)>;

// Name + " 过滤条件设置错误，忽略并继续吗？", followed on a new line by the
// first line the filter could not read, when it names one.
std::string invalidFilterQuestion(const TFilter& filter);

// A condition line a filter cannot read.
struct UnreadableCondition {
    std::string filter;
    std::string line;
    bool operator==(const UnreadableCondition&) const = default;
};

class TFilterFactory3D {
public:
    // Long settings texts are kept in files of `programFolder`.
    explicit TFilterFactory3D(std::filesystem::path programFolder = {}) : programFolder_(std::move(programFolder)) {}

    // A name no built-in kind serves gets its registered plug-in (see
    // usePlugins), else the placeholder. Throws FilterError for a plug-in
    // registered with fewer than three items.
    TFilter& CreateFilter(std::string_view name);
    // Plug-ins come from section "过滤插件" of `config`, which must outlive
    // the factory; `notice` hears of a library that does not load.
    void usePlugins(const base::TExtIniFile& config, PluginNotice notice) {
        plugins_ = &config;
        pluginNotice_ = std::move(notice);
    }
    int FilterCount() const { return static_cast<int>(filters_.size()); }
    TFilter* FilterAt(int index) const;
    const FilterList& filters() const { return filters_; }
    void ClearFilters() { filters_.clear(); }
    // Sets Settings of the first filter of that name.
    void SetFilterSettings(std::string_view name, std::string_view text);

    // The total tolerance read by LoadFromFile; 0..0 otherwise.
    bool TotalToleranceOn = false;
    int TotalMin = 0;
    int TotalMax = 0;

    // Prepares every filter in order; an invalid one asks whether to go on.
    bool PrepareAll(const FilterContext& context, const InvalidFilterQuestion& ask);
    bool PrepareAll(FilterContext&&, const InvalidFilterQuestion&) = delete;
    // Asks about each filter whose name no kind or plug-in serves, naming it,
    // and leaves it out when the answer is yes; false at the first no. (The
    // window's run lets such a filter fail the run instead.)
    bool LeaveOutUnavailable(const InvalidFilterQuestion& ask);
    // The first unreadable line of every filter, in order, found without a
    // run: the filters stay as they are. Kinds that are not available are
    // left to the run.
    std::vector<UnreadableCondition> unreadableConditions() const;
    bool IsRemoved(std::string_view code) const { return removedUnderTotal(filters_, code, TotalMin, TotalMax); }

    // Writes every filter's settings into section "过滤", updating the file
    // in place with one save.
    base::Status SaveToFile(const std::filesystem::path& file) const;
    // The same into an open file in memory (a plan, or a settings file
    // written whole); the caller saves.
    void writeFilterSection(base::TExtIniFile& ini) const;
    // Rebuilds the filters and the total tolerance from a settings file.
    // Throws FilterFileError.
    void LoadFromFile(const std::filesystem::path& file);

    // A settings text longer than kLongSettingsLimit characters goes to
    // "_" + name + ".mod" in the program folder and the file's path stands
    // for it; shorter texts (or a failed write) stay as they are.
    std::string StoreSettingsText(std::string_view text, std::string_view name) const;
    // The content of a ".mod" path (empty when the file is gone), else the
    // text itself.
    std::string ResolveSettingsText(std::string_view text) const;

private:
    std::unique_ptr<TFilter> createFilter(std::string_view name) const;

    std::filesystem::path programFolder_;
    FilterList filters_;
    const base::TExtIniFile* plugins_ = nullptr;
    PluginNotice pluginNotice_;
};

}  // namespace cf::filters
