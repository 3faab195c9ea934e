// The hit query's temporary table of the draw database.

#include <gtest/gtest.h>

#include <vector>

#include "data/dm_3d.h"
#include "support/temp_dir.h"

namespace {

using cf::data::ShotResultGroup;
using cf::data::ShotResultOrder;
using cf::data::ShotResultRow;
using Rows = std::vector<ShotResultRow>;

// Opens the draw database straight from a file path in a fresh folder, for game 1.
class ShotResultTable : public ::testing::Test {
protected:
    cf::test::TempDir dir_;
    cf::data::Tdm3D db_{dir_ / "sschmx.db", 1};

    void insert(const Rows& rows) {
        for (const auto& row : rows) ASSERT_TRUE(db_.InsertShotResult(row)) << db_.LastError();
    }
    // A failed read gives an empty list, so a failure and no rows look the same here.
    Rows read(ShotResultOrder order) { return db_.ShotResults(order).value_or(Rows{}); }
};

TEST_F(ShotResultTable, RowsKeepTheirTextsAndComeBackInTheAskedOrder) {
    // The text holds quotes and SQL, and must come back unchanged without dropping any table,
    // which the GameName check below confirms.
    const ShotResultRow quoted{3, "1'2\"3; DROP TABLE LotteryIssue", "三等奖", 3, 10};
    const ShotResultRow first{2, "123", "一等奖", 1, 1000};
    const ShotResultRow second{1, "321", "二等奖", 2, 100};
    insert({quoted, first, second});
    // Id order is ascending id, text order puts the quote row first, and bonus order runs 10, 100,
    // 1000. For name order only the row count is checked.
    EXPECT_EQ(read(ShotResultOrder::ChipId), (Rows{second, first, quoted}));
    EXPECT_EQ(read(ShotResultOrder::ChipStr), (Rows{quoted, first, second}));
    EXPECT_EQ(read(ShotResultOrder::WinBonus), (Rows{quoted, second, first}));
    EXPECT_EQ(read(ShotResultOrder::WinName).size(), 3u);

    ASSERT_TRUE(db_.ClearShotResults());
    EXPECT_EQ(read(ShotResultOrder::ChipId), Rows{});
    EXPECT_EQ(db_.GameName(1), "江西时时彩");
}

TEST_F(ShotResultTable, TheSummaryGroupsByNameInTheOrderOfTheGrades) {
    insert({{1, "123", "一等奖", 1, 1000}, {2, "321", "组选", 3, 160}, {3, "123", "一等奖", 1, 1000},
            {4, "312", "组选", 3, 160}, {5, "120", "二码", 2, 10}});
    // Each name gives its row count and bonus sum, for example two 组选 rows of 160 make 320. Groups
    // follow their grade numbers 1, 2, 3.
    EXPECT_EQ(db_.ShotResultSummary(),
              (std::vector<ShotResultGroup>{{"一等奖", 2, 2000}, {"二码", 1, 10}, {"组选", 2, 320}}));
}

}  // namespace
