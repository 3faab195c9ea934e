// The layers of src/ depend downwards only, and Qt stays in the window layers:
// every #include of every source file is checked against the layer order.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

namespace {

namespace fs = std::filesystem;

// A source folder and its level: an include is allowed within the same folder or downwards to a
// strictly lower level.
struct Layer {
    std::string_view folder;  // below src/
    int level;                // a layer may include its own folder and lower levels
};

// ui -> app -> (analysis, tools, online) -> (bets, filters, data) -> number -> base.
constexpr std::array<Layer, 12> kLayers{{
    {"base", 0},
    {"core/number", 1},
    {"core/bets", 2},
    {"core/filters", 2},
    {"data", 2},
    {"analysis", 3},
    {"tools", 3},
    {"online", 3},
    {"app", 4},
    {"ui", 5},
    {"cli", 5},
    {"planner", 6},
}};

// The first folder that the path starts with, followed by '/'. The '/' check keeps
// "core/numberx/a.h" from matching "core/number". A path under no layer folder, such as
// "fmt/format.h", gives nullopt.
std::optional<Layer> layerOf(std::string_view path) {
    for (const Layer& layer : kLayers) {
        if (path.starts_with(layer.folder) && path.size() > layer.folder.size() && path[layer.folder.size()] == '/')
            return layer;
    }
    return std::nullopt;
}

// `from` and `included` are paths below src/.
bool includeAllowed(std::string_view from, std::string_view included) {
    const auto a = layerOf(from);
    const auto b = layerOf(included);
    if (!a || !b) return true;  // a system or library header
    // Equal levels in different folders are refused. Both core/bets and core/filters are at level
    // 2, so neither may include the other, and cli may not include ui, both at level 5.
    return a->folder == b->folder || b->level < a->level;
}

bool mayIncludeQt(std::string_view from) { return from.starts_with("ui/") || from.starts_with("planner/"); }

struct Include {
    std::string file;  // below src/
    std::string header;
    bool angled;
};

// CF_SOURCE_DIR must be set when the test is built. The paths are made relative to src/ and use
// forward slashes on every platform, so they compare against the layer folders.
std::vector<Include> includesOfSources() {
    const fs::path src = fs::path(CF_SOURCE_DIR) / "src";
    // Group 1 is the opening delimiter, which tells an angled include from a quoted one; group 2
    // is the header name.
    const std::regex directive(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
    std::vector<Include> found;
    for (const auto& entry : fs::recursive_directory_iterator(src)) {
        const auto ext = entry.path().extension();
        if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
        const std::string file = fs::relative(entry.path(), src).generic_string();
        std::ifstream in(entry.path());
        std::smatch m;
        for (std::string line; std::getline(in, line);)
            if (std::regex_search(line, m, directive)) found.push_back({file, m[2].str(), m[1].str() == "<"});
    }
    return found;
}

// <QWidget>, <QtTest>, <QtCore/QString>.
bool isQtHeader(std::string_view header) {
    // Matches headers that start with "Qt", or with "Q" followed by an uppercase letter, like
    // QWidget. QtCore/QString matches through its "Qt" prefix.
    return header.starts_with("Qt") ||
           (header.size() > 1 && header[0] == 'Q' && std::isupper(static_cast<unsigned char>(header[1])));
}

TEST(Layers, TheRuleFollowsTheLayerOrder) {
    struct Case {
        const char* from;
        const char* included;
        bool allowed;
    };
    const Case cases[] = {
        {"ui/main_window.cpp", "app/main_session.h", true},
        {"ui/filter_dialogs/kinds/x.cpp", "ui/filter_dialogs/y.h", true},
        {"app/filter_run.cpp", "core/filters/filter.h", true},
        {"core/filters/filter.h", "core/number/code.h", true},
        {"core/number/code.h", "core/filters/filter.h", false},
        {"core/bets/chip_in.cpp", "core/filters/filter.h", false},
        {"core/filters/filter.h", "app/dialogs.h", false},
        {"app/x.cpp", "ui/main_window.h", false},
        {"online/http_client.cpp", "app/clock.h", false},
        {"base/gbk.cpp", "data/dm_3d.h", false},
        {"cli/cli_main.cpp", "ui/qt_text.h", false},
        {"planner/betplanner_main.cpp", "ui/invest_dialog.h", true},
        {"app/x.cpp", "fmt/format.h", true},
    };
    for (const auto& c : cases) EXPECT_EQ(includeAllowed(c.from, c.included), c.allowed) << c.from << " -> " << c.included;
}

TEST(Layers, NoIncludePointsUp) {
    const auto includes = includesOfSources();
    ASSERT_FALSE(includes.empty());
    for (const auto& i : includes) {
        // Angled includes are checked only in the Qt test below. A quoted header outside every
        // layer is allowed by includeAllowed.
        if (i.angled) continue;
        EXPECT_TRUE(includeAllowed(i.file, i.header)) << i.file << " includes " << i.header;
    }
}

TEST(Layers, QtOnlyInTheWindowLayers) {
    for (const auto& i : includesOfSources()) {
        if (!i.angled || !isQtHeader(i.header)) continue;
        EXPECT_TRUE(mayIncludeQt(i.file)) << i.file << " includes <" << i.header << ">";
    }
}

}  // namespace
