/*
 * Builds one chart catalogue from the five part functions, once, on first use. findChart searches
 * it linearly by id. The chart tree is built once from a fixed folder table: each folder keeps
 * only the ids the catalogue knows, and folders left empty are dropped. It also parses the
 * colon-separated group and label strings of trend charts.
 */
#include "analysis/chart_catalogue.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include "base/text_split.h"

namespace cf::analysis {

namespace {

int toInt(std::string_view text) {
    // from_chars leaves value at 0 when no digits lead the text, and it ignores trailing
    // characters, so "12a" gives 12.
    int value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

std::vector<ChartDescription> allCharts() {
    std::vector<ChartDescription> all;
    // Each part returns a temporary vector, so its charts can be moved out.
    for (auto part : {commonCharts, positionCharts, tableCharts, valueCharts, featureCharts})
        for (ChartDescription& chart : part()) all.push_back(std::move(chart));
    return all;
}

struct Folder {
    const char* caption;
    std::vector<int> ids;
};

// The folders of the chart tree and the charts in each, in order.
const Folder kFolders[] = {
    {"基本走势", {11, 12, 13, 14, 15, 16, 17, 18, 19, 20}},
    {"号码分布", {21, 22}},
    {"统计图表", {23, 24, 25}},
    {"百位走势", {30, 31, 32, 33, 34, 35, 36}},
    {"十位走势", {40, 41, 42, 43, 44, 45, 46}},
    {"个位走势", {50, 51, 52, 53, 54, 55, 56}},
    {"高级走势", {110, 111, 112, 113, 114, 115, 116, 117, 118}},
    {"特征走势", {77, 78, 150, 151, 152, 153, 154}},
    {"其他走势", {69, 70, 71, 72, 73, 74, 75, 76, 79}},
    {"号码分区表", {61, 62, 63, 64, 65, 66, 67, 68}},
};

}  // namespace

std::vector<ChartGroup> chartGroups(std::string_view groups) {
    std::vector<ChartGroup> out;
    for (const std::string& pair : base::splitAt(groups, ':')) {
        const auto comma = pair.find(',');
        // A pair without a comma is skipped. Both bounds are 1-based in the text, so "11,20"
        // becomes {10, 19}.
        if (comma == std::string_view::npos) continue;
        const std::string_view text(pair);
        out.push_back({toInt(text.substr(0, comma)) - 1, toInt(text.substr(comma + 1)) - 1});
    }
    return out;
}

std::vector<ChartLabel> chartLabels(std::string_view text) {
    std::vector<ChartLabel> out;
    for (const std::string& pair : base::splitAt(text, ':')) {
        const auto eq = pair.find('=');
        if (eq == std::string_view::npos) continue;
        // Unlike groups, the column is kept as written. The text is everything after the first
        // '=', so "3=a=b" gives {3, "a=b"}.
        out.push_back({toInt(std::string_view(pair).substr(0, eq)), pair.substr(eq + 1)});
    }
    return out;
}

const std::vector<ChartDescription>& chartCatalogue() {
    // A function-local static: it is built on the first call, with initialisation safe across
    // threads, and shared afterwards.
    static const std::vector<ChartDescription> catalogue = allCharts();
    return catalogue;
}

const ChartDescription* findChart(int id) {
    const auto& all = chartCatalogue();
    auto it = std::find_if(all.begin(), all.end(), [id](const ChartDescription& c) { return c.id == id; });
    return it == all.end() ? nullptr : &*it;
}

const std::vector<ChartTreeNode>& chartTree() {
    // Built on first use through findChart, so the catalogue is built first. Ids with no chart are
    // left out.
    static const std::vector<ChartTreeNode> tree = [] {
        std::vector<ChartTreeNode> nodes;
        for (const Folder& folder : kFolders) {
            // Folders carry id 0, which tells them apart from chart nodes.
            ChartTreeNode node{folder.caption, 0, {}};
            for (int id : folder.ids)
                if (const ChartDescription* chart = findChart(id))
                    node.children.push_back({chart->treeCaption, id, {}});
            if (!node.children.empty()) nodes.push_back(std::move(node));
        }
        return nodes;
    }();
    return tree;
}

}  // namespace cf::analysis
