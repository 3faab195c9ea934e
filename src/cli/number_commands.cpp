// The number model commands: indicator, category, feature, ratio, values, has, count.

#include <CLI/CLI.hpp>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "cli/commands.h"
#include "cli/program_data.h"
#include "core/number/category.h"
#include "core/number/code.h"
#include "core/number/feature.h"
#include "core/number/indicator.h"
#include "core/number/ratio.h"
#include "core/number/value_list.h"
#include "core/number/value_test.h"

namespace cf::cli {

namespace {

using number::IndicatorContext;

// What a command that prints one line per code reads from its command line.
struct CodeArgs {
    std::string name;
    std::string value;
    std::vector<std::string> codes;
    std::string reference;
    // The option pointers are kept so the callback can ask count(), since an empty string cannot
    // tell an absent option from an empty one.
    CLI::Option* referenceOption = nullptr;
    std::string issue;
    CLI::Option* issueOption = nullptr;
};

IndicatorContext contextOf(const CodeArgs& args) {
    IndicatorContext ctx;
    // Only a --ref that was given is validated and stored; otherwise the context keeps its
    // defaults.
    if (args.referenceOption->count() > 0) {
        if (!number::isValidCode(args.reference))
            throw CliError("--ref is not a three-digit code: \"" + args.reference + "\"");
        ctx.referenceResult = args.reference;
    }
    return ctx;
}

using LineOf = std::function<std::string(const CodeArgs&, const std::string& code, const IndicatorContext&)>;

// A command "NAME [VALUE] [CODE...]" printing one line per code, the codes taken from
// the arguments or else from standard input.
struct PerCodeCommand {
    const char* command;
    const char* description;
    const char* nameLabel;
    const char* nameHelp;
    bool takesValue;
    LineOf lineOf;
};

void addPerCodeCommand(CLI::App& app, CliIo& io, const PerCodeCommand& def) {
    // Each subcommand gets its own CodeArgs in a shared_ptr, which the callback keeps alive after
    // registration.
    auto args = std::make_shared<CodeArgs>();
    auto* sub = app.add_subcommand(def.command, def.description);
    sub->add_option(def.nameLabel, args->name, def.nameHelp)->required();
    if (def.takesValue) sub->add_option("VALUE", args->value, "the value text")->required();
    sub->add_option("CODE", args->codes, "three-digit codes; read from standard input, one per line, when none");
    args->referenceOption =
        sub->add_option("--ref", args->reference, "reference result (the previous draw) for 遗传值 and 合值跨度");
    // --issue excludes --ref, so giving both is a parse error; the context then comes from one
    // source or the other.
    args->issueOption = addIssueOption(sub, args->issue)->excludes(args->referenceOption);
    sub->callback([&io, sub, args, lineOf = def.lineOf] {
        std::optional<ProgramData> program;
        // Program data is loaded from the subcommand only when --issue was given.
        if (args->issueOption->count() > 0) program.emplace(*sub);
        const IndicatorContext ctx = program ? program->contextFor(args->issue) : contextOf(*args);
        // The codes come from the arguments or else standard input, and lineOf receives the whole
        // CodeArgs so NAME and VALUE reach it.
        for (const auto& code : readCodes(args->codes, io.in)) io.out << lineOf(*args, code, ctx) << '\n';
    });
}

void addValuesCommand(CLI::App& app, CliIo& io) {
    struct Args {
        std::string name;
        bool numbered = false;
    };
    auto args = std::make_shared<Args>();
    auto* sub = app.add_subcommand("values", "List the values offered for an indicator, category, feature or item");
    sub->add_option("NAME", args->name, "indicator, category, feature or item name")->required();
    sub->add_flag("--numbered", args->numbered, "prefix each feature string with \"N:\" (feature names only)");
    sub->callback([&io, args] {
        // Feature names go to FeatureValueList with the --numbered flag; every other name goes to
        // IndicatorValueList, where --numbered has no effect.
        const auto values = number::isFeature(args->name) ? number::FeatureValueList(args->name, args->numbered)
                                                          : number::IndicatorValueList(args->name);
        for (const auto& value : values) io.out << value << '\n';
    });
}

void addCountCommand(CLI::App& app, CliIo& io) {
    struct Args {
        std::string item;
        std::string value;
    };
    auto args = std::make_shared<Args>();
    auto* sub = app.add_subcommand("count", "Print how many of the 1000 codes have a value of an item");
    sub->add_option("ITEM", args->item, "item name")->required();
    sub->add_option("VALUE", args->value, "the value text")->required();
    // Prints a single number from the item and value text, with no codes read.
    sub->callback([&io, args] { io.out << number::CodeCountOfValue(args->item, args->value) << '\n'; });
}

}  // namespace

void registerNumberCommands(CLI::App& app, CliIo& io) {
    // The five commands share the argument and context handling of addPerCodeCommand; each lambda
    // computes only its own line.
    const PerCodeCommand perCodeCommands[] = {
        {"indicator", "Print a numeric indicator of each code (-1 when it has none)", "NAME",
         "indicator name, e.g. 和数值", false,
         [](const CodeArgs& a, const std::string& code, const IndicatorContext& ctx) {
             return std::to_string(number::IndicatorValue(a.name, code, ctx));
         }},
        {"category", "Print a category text of each code", "NAME", "category name, e.g. 连号类型", false,
         [](const CodeArgs& a, const std::string& code, const IndicatorContext&) {
             return std::string(number::CodeCategory(a.name, code));
         }},
        {"feature", "Print a feature string of each code", "NAME", "feature name, e.g. 奇偶特征", false,
         [](const CodeArgs& a, const std::string& code, const IndicatorContext& ctx) {
             // The issue passed is the context's selectedIssue, whatever contextFor set under
             // --issue and the default otherwise.
             return number::CodeFeature(ctx.selectedIssue, a.name, code, ctx);
         }},
        {"ratio", "Print a class-count ratio of each code", "NAME", "ratio name, e.g. 奇偶比例", false,
         [](const CodeArgs& a, const std::string& code, const IndicatorContext&) {
             return number::RatioText(a.name, code);
         }},
        {"has", "Print 1 for each code that has the value of the item, else 0", "ITEM", "item name, e.g. 组选二码",
         true,
         [](const CodeArgs& a, const std::string& code, const IndicatorContext& ctx) {
             // Prints "1" or "0" per code, the value text taken from the VALUE argument.
             return std::string(number::CodeHasValue(a.name, code, a.value, ctx) ? "1" : "0");
         }},
    };
    // Registration follows the table's order, then values and count.
    for (const auto& command : perCodeCommands) addPerCodeCommand(app, io, command);
    addValuesCommand(app, io);
    addCountCommand(app, io);
}

}  // namespace cf::cli
