#pragma once
// Every command group of codefilter-cli registers itself here.

#include "cli/cli_io.h"

namespace cf::cli {

// Number model: indicator, category, feature, ratio, values, has, count.
void registerNumberCommands(CLI::App& app, CliIo& io);

// Bets: generate, convert.
void registerBetCommands(CLI::App& app, CliIo& io);

// Filters: filter, check.
void registerFilterCommands(CLI::App& app, CliIo& io);

// Betting plan calculator: plan.
void registerPlanCommands(CLI::App& app, CliIo& io);

// Draw history: draws (import, export, list, add, delete, clear), update.
void registerDrawCommands(CLI::App& app, CliIo& io);

// Media filters: media import.
void registerMediaCommands(CLI::App& app, CliIo& io);

// Validation: validate (filter validation), backtest, hits (hit query).
void registerValidateCommands(CLI::App& app, CliIo& io);
void registerBacktestCommands(CLI::App& app, CliIo& io);
void registerHitsCommands(CLI::App& app, CliIo& io);

// Query statistics: stats (miss, follow, query).
void registerStatsCommands(CLI::App& app, CliIo& io);

// Trend charts: chart.
void registerChartCommands(CLI::App& app, CliIo& io);

// Statistics pages: pages.
void registerPagesCommands(CLI::App& app, CliIo& io);

// Filter assistants: assist (range, tolerance, miss).
void registerAssistCommands(CLI::App& app, CliIo& io);

// Smart recommendation: recommend.
void registerRecommendCommands(CLI::App& app, CliIo& io);

// Batch filtering: batch (run, read-3db, write-3db).
void registerBatchCommands(CLI::App& app, CliIo& io);

// Bet set tools: the group "tools" and its commands.
void registerToolsCommands(CLI::App& app, CliIo& io);
void registerMergeTools(CLI::App& tools, CliIo& io);  // merge, random-select, analyze
void registerEditTools(CLI::App& tools, CliIo& io);   // add, replace, abs-keep
void registerCheck27Tool(CLI::App& tools, CliIo& io); // check27

// Filter plug-ins: plugins (list, add).
void registerPluginsCommands(CLI::App& app, CliIo& io);

// Printing and export: print.
void registerPrintCommands(CLI::App& app, CliIo& io);

inline void registerAllCommands(CLI::App& app, CliIo& io) {
    registerNumberCommands(app, io);
    registerBetCommands(app, io);
    registerFilterCommands(app, io);
    registerPlanCommands(app, io);
    registerDrawCommands(app, io);
    registerMediaCommands(app, io);
    registerValidateCommands(app, io);
    registerBacktestCommands(app, io);
    registerHitsCommands(app, io);
    registerStatsCommands(app, io);
    registerChartCommands(app, io);
    registerPagesCommands(app, io);
    registerAssistCommands(app, io);
    registerRecommendCommands(app, io);
    registerToolsCommands(app, io);
    registerPluginsCommands(app, io);
    registerBatchCommands(app, io);
    registerPrintCommands(app, io);
}

}  // namespace cf::cli
