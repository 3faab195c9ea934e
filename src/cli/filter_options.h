#pragma once
// The filter options shared by the commands that run filters: settings files,
// plan files, filters given on the command line, the total tolerance and the
// answer to the invalid-settings question.

#include <iosfwd>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/filters/filter_context.h"
#include "core/filters/filter_factory.h"

namespace CLI {
class App;
}

namespace cf::cli {

// The refusals of a run without codes or without filters.
inline constexpr std::string_view kNoBetsToFilter = "对不起，请先进行投注操作！";
inline constexpr std::string_view kNoFiltersSet = "对不起，请先设置过滤条件！";

struct FilterOptions {
    std::vector<std::string> settingsFiles;  // --flt and --plan, in that order
    std::vector<std::string> counted;        // --filter NAME=SETTINGS
    std::vector<std::string> strict;         // --filter-strict NAME=SETTINGS
    std::string total;                       // --total MIN-MAX
    bool yes = false;
};

void addFilterOptions(CLI::App* cmd, FilterOptions& o);

// Loads the files (the last one's total tolerance counts), then the option
// filters; returns the total range. Throws CliError.
std::pair<int, int> buildFactory(filters::TFilterFactory3D& factory, const FilterOptions& o);

// Answers the invalid-settings question with --yes, echoing it on `err`.
filters::InvalidFilterQuestion answerer(const FilterOptions& o, std::ostream& err);

// Leaves out unavailable filters and prepares the rest, answering every
// question with --yes and echoing it on `err`; throws CliError on a no.
void prepare(filters::TFilterFactory3D& factory, const filters::FilterContext& context, const FilterOptions& o,
             std::ostream& err);

}  // namespace cf::cli
