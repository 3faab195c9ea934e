// Every statistics page over the edge ranges: no draw at all, and a single
// draw with nothing loaded before it. Run under the sanitizers too, these
// catch a page reading a row or a previous draw that is not there.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "analysis/stat_pages.h"

namespace cf::analysis {
namespace {

std::vector<LotInfo> history() {
    std::vector<LotInfo> all;
    for (const char* code : {"777", "122", "345", "089", "901"})
        all.push_back({"2501" + std::to_string(all.size() + 10), "", code, "2025-01-01 10:00:00"});
    return all;
}

TEST(StatPages, EveryKindBuildsOverAnEmptyRangeWithoutDrawRows) {
    const std::vector<LotInfo> all = history();
    const StatPageInput empty{all, statRange(all, "2502", "2503"), "2502", "2503", "测试"};
    ASSERT_EQ(empty.count(), 0);
    for (const StatPageItem& item : statPageItems()) {
        SCOPED_TRACE(item.kind);
        const auto page = buildStatPage(item.kind, empty);
        ASSERT_TRUE(page.has_value());
        EXPECT_FALSE(page->caption.empty());
        for (const LotInfo& draw : all) EXPECT_EQ(page->rows.find(draw.issue), std::string::npos);
    }
}

TEST(StatPages, EveryKindBuildsOverTheFirstLoadedDrawAlone) {
    const std::vector<LotInfo> all = history();
    const StatPageInput first{all, statRange(all, "250110", "250110"), "250110", "250110", "测试"};
    ASSERT_EQ(first.count(), 1);
    const std::vector<int> withIssueRows = {11, 12, 13, 15, 16, 17, 18};
    for (const StatPageItem& item : statPageItems()) {
        SCOPED_TRACE(item.kind);
        const auto page = buildStatPage(item.kind, first);
        ASSERT_TRUE(page.has_value());
        EXPECT_FALSE(page->rows.empty());
        const bool listsDraws =
            std::find(withIssueRows.begin(), withIssueRows.end(), item.kind) != withIssueRows.end();
        EXPECT_TRUE(!listsDraws || page->rows.find("250110") != std::string::npos);
    }
    EXPECT_FALSE(buildStatPage(19, first).has_value());
}

}  // namespace
}  // namespace cf::analysis
