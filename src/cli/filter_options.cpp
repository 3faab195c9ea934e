// The filter options shared by the commands that run filters.

#include "cli/filter_options.h"

#include <CLI/CLI.hpp>

#include "cli/cli_io.h"
#include "core/filters/comm_filter.h"
#include "core/filters/settings_text.h"

namespace cf::cli {

namespace {

// Splits "NAME=SETTINGS" at the first "=".
std::pair<std::string, std::string> nameAndSettings(const std::string& option) {
    auto eq = option.find('=');
    // An '=' at position 0 means an empty name and is refused; "常规过滤=和数值:10-17;" gives the name
    // "常规过滤" and the settings "和数值:10-17;", and any later '=' stays in the settings.
    if (eq == std::string::npos || eq == 0) throw CliError("expected NAME=SETTINGS: \"" + option + "\"");
    return {option.substr(0, eq), option.substr(eq + 1)};
}

// The items of a common filter's settings, each followed by "|".
std::string allRows(const std::string& settings) {
    std::string rows;
    // Each settings line adds its text up to the first ':' and a "|"; a line with no ':' adds the
    // whole line, since find gives npos and substr then takes everything.
    for (const auto& line : filters::splitSettingsLines(settings)) rows += line.substr(0, line.find(':')) + "|";
    return rows;
}

void addOptionFilter(filters::TFilterFactory3D& factory, const std::string& option, bool counted) {
    auto [name, settings] = nameAndSettings(option);
    auto& filter = factory.CreateFilter(name);
    filter.Settings = settings;
    // A counted option filter joins the total tolerance and, when it is a common filter, lists
    // every item of its settings as a tolerance row; a strict one gets no rows.
    filter.InTotalTolerance = counted;
    if (auto* common = dynamic_cast<filters::TCommFilter*>(&filter)) common->ToleranceRows = counted ? allRows(settings) : "";
}

}  // namespace

void addFilterOptions(CLI::App* cmd, FilterOptions& o) {
    // Each occurrence takes one value, so codes may follow.
    auto repeatable = [](CLI::Option* opt) { opt->allow_extra_args(false)->multi_option_policy(CLI::MultiOptionPolicy::TakeAll); };
    repeatable(cmd->add_option("--flt", o.settingsFiles, "Filter settings file (.flt)")->check(CLI::ExistingFile));
    repeatable(cmd->add_option("--plan", o.settingsFiles, "Plan file (.3dp); its filter sections are used")
                   ->check(CLI::ExistingFile));
    repeatable(cmd->add_option("--filter", o.counted,
                               "A filter by display name with its settings text, lines separated by \";\" "
                               "(e.g. '常规过滤=和数值:10-17;'); it counts toward the total tolerance"));
    repeatable(cmd->add_option("--filter-strict", o.strict, "As --filter, but a failure removes the code at once"));
    cmd->add_option("--total", o.total, "Turn the total tolerance on: a code must fail MIN to MAX counted filters");
    cmd->add_flag("--yes", o.yes, "Go on past a filter whose settings are invalid (default: stop)");
}

// Loads the files (the last one's total tolerance counts), then the option
// filters; returns the total range.
std::pair<int, int> buildFactory(filters::TFilterFactory3D& factory, const FilterOptions& o) {
    // One loader factory serves every file, so its TotalMin and TotalMax after the loop are those
    // of the last file loaded.
    filters::TFilterFactory3D loaded;
    for (const auto& file : o.settingsFiles) {
        try {
            loaded.LoadFromFile(file);
        } catch (const std::exception& e) {
            // Any standard exception from loading is reported with the file name in front of its
            // text.
            throw CliError(file + ": " + e.what());
        }
        for (const auto& filter : loaded.filters()) {
            // Only the name, settings, total-tolerance flag and, for a common filter, its
            // tolerance rows are carried into a new filter of the target factory.
            auto& copy = factory.CreateFilter(filter->Name);
            copy.Settings = filter->Settings;
            copy.InTotalTolerance = filter->InTotalTolerance;
            if (auto* common = dynamic_cast<filters::TCommFilter*>(&copy)) {
                // The static_cast takes the source filter to be a common filter as well whenever
                // the copy created under the same name is one.
                common->ToleranceRows = static_cast<const filters::TCommFilter&>(*filter).ToleranceRows;
            }
        }
    }
    // Option filters come after all file filters, counted ones before strict ones.
    for (const auto& f : o.counted) addOptionFilter(factory, f, true);
    for (const auto& f : o.strict) addOptionFilter(factory, f, false);
    // Without --total the range is the loader's, which is the last file's values or the loader's
    // defaults when no file was given.
    if (o.total.empty()) return {loaded.TotalMin, loaded.TotalMax};
    auto dash = o.total.find('-');
    auto min = filters::parseInteger(o.total.substr(0, dash));
    // "0-2" gives {0, 2}; a text with no '-' such as "3" leaves max empty and is refused below.
    auto max = dash == std::string::npos ? std::nullopt : filters::parseInteger(o.total.substr(dash + 1));
    if (!min || !max) throw CliError("--total expects MIN-MAX, e.g. 0-2");
    return {*min, *max};
}

filters::InvalidFilterQuestion answerer(const FilterOptions& o, std::ostream& err) {
    // The flag is captured by value but the stream by reference, so `err` must outlive the
    // returned function; each question is echoed with the answer "是" or "否".
    return [yes = o.yes, &err](const std::string& question) {
        err << question << (yes ? " 是" : " 否") << '\n';
        return yes;
    };
}

void prepare(filters::TFilterFactory3D& factory, const filters::FilterContext& context, const FilterOptions& o,
             std::ostream& err) {
    const auto answer = answerer(o, err);
    // The || short-circuits: when LeaveOutUnavailable returns false, PrepareAll is never called,
    // and either false ends the command with status 1.
    if (!factory.LeaveOutUnavailable(answer) || !factory.PrepareAll(context, answer)) {
        throw CliError("过滤条件设置错误，过滤操作被取消！", 1);
    }
}

}  // namespace cf::cli
