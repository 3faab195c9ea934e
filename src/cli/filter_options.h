#pragma once
// The filter options shared by the commands that run filters: settings and
// plan files, filters given by name, the total tolerance, and the answer to
// invalid settings.

#include <iosfwd>
#include <string>
#include <utility>
#include <vector>

#include "core/filters/filter_context.h"
#include "core/filters/filter_factory.h"

namespace CLI {
class App;
}

namespace cf::cli {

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

// PrepareAll, answering invalid settings with --yes (the question and the
// answer go to `err`). Throws CliError when a filter stops the run.
void prepare(filters::TFilterFactory3D& factory, const filters::FilterContext& context, const FilterOptions& o,
             std::ostream& err);

}  // namespace cf::cli
