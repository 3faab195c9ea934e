// The validation reports: the single-settings page cell for cell, the batch
// matrix under the batch tolerance, the history lines, and cancel.

#include <gtest/gtest.h>

#include "analysis/report_markup.h"
#include "analysis/validation_report.h"
#include "base/gbk.h"
#include "support/temp_dir.h"

namespace cf::analysis {
namespace {

using Lines = std::vector<std::string>;

// Records what the report showed; cancels once the position reaches cancelAt.
class RecordingProgress : public base::Progress {
public:
    // Last value passed to setMaximum; it is overwritten, not accumulated, when one Runner serves
    // several reports.
    int maximum = 0;
    // Every position in call order, so a test can check a report's exact progress steps, such as
    // {0, 0, 20, 40}.
    std::vector<int> positions;
    std::vector<std::string> texts;
    // Position at which cancelled() starts returning true; the default -1, and also 0, never
    // cancel because of the cancelAt > 0 test.
    int cancelAt = -1;
    // Set by a position of 0 and cleared by hide(), so false after a report means the report hid
    // its progress.
    bool visible = false;

    void setMaximum(int m) override { maximum = m; }
    void setText(std::string_view t) override { texts.emplace_back(t); }
    void setPosition(int p) override {
        positions.push_back(p);
        if (p == 0) visible = true;
        // Recomputed on every position rather than latched: with cancelAt 40, positions 0 and 20
        // leave it false and 40 makes it true.
        cancelled_ = cancelAt > 0 && p >= cancelAt;
    }
    bool cancelled() const override { return cancelled_; }
    void pump() override {}
    void hide() override { visible = false; }

private:
    bool cancelled_ = false;
};

// Bundles the progress, the question callback and the context a report needs; run() packs them
// into a ValidationRun, and one Runner can serve several reports in turn.
struct Runner {
    RecordingProgress progress;
    std::vector<std::string> questions;
    bool answer = true;
    // Records each question and returns answer, so setting answer to false makes a report treat an
    // invalid setting as refused. The lambda captures this, so a copied Runner would still record
    // into the original.
    filters::InvalidFilterQuestion ask = [this](const std::string& q) {
        questions.push_back(q);
        return answer;
    };
    filters::FilterContext context;
    ValidationRun run() { return {context, ask, progress}; }
};

// 常规过滤 and 超级媒体 (one "D|" line whose error range makes a single hit super-fail).
void addFixtureFilters(filters::TFilterFactory3D& factory) {
    // Two conditions in one setting give the 常规过滤 block two rows, one verdict cell each for 和数值
    // and 跨度值.
    factory.CreateFilter("常规过滤").Settings = "和数值:10-17;跨度值:3-7;";
    factory.CreateFilter("超级媒体").Settings = "D|0123,456,789:0-2:1-1";
}

// Opening tag shared by the header table and by every per-code table of the single report.
const std::string kTable = "<table width=\"630\" border=\"1\" cellspacing=\"0\" cellpadding=\"0\" align=\"center\" "
                           "style=\"border-collapse: collapse\" bordercolor=\"#669999\">";
// Expected start of the page, byte for byte: the document head and a table holding only the column
// header row.
const std::string kPageHead =
    "<html>\r\n<head>\r\n<title>时时彩衡码星(后三位)过滤校验结果</title>\r\n"
    "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=gb2312\">\r\n"
    "<style type=\"text/css\">\r\n"
    "BODY {FONT-SIZE: 12px; COLOR: #666666; FONT-FAMILY: 宋体}\r\n"
    "TD {FONT-SIZE: 12px; COLOR: #666666; FONT-FAMILY: 宋体}\r\n"
    "Title {FONT-SIZE: 16px; COLOR: #666666; FONT-FAMILY: 宋体}\r\n"
    ".input {color: #000000; background-color: #ffffff; border: 1 solid #000000}\r\n"
    "</style>\r\n"
    "<style>table{table-layout: fixed;}td{word-break: break-all; word-wrap:break-word;}</style>\r\n"
    "</head>\r\n<body text=\"#000000\" leftmargin=\"5\" topmargin=\"5\">\r\n" +
    kTable +
    "<tr bgcolor=\"#C0C0C0\" height=\"25\"><td width=\"80\">被校验投注</td><td width=\"60\">过滤名称</td>"
    "<td width=\"200\">过滤条件</td><td width=\"60\">校验结果</td><td width=\"40\">判定</td>"
    "<td width=\"60\">容错范围</td><td width=\"30\">本容</td><td width=\"30\">超容</td><td width=\"40\">总容错</td>"
    "</tr></table>\r\n";
const std::string kPageEnd = "</body>\r\n</html>\r\n";
// Verdict cells: blue 对 for a pass, red 错 for a fail, red 超错 for a super failure.
const std::string kPass = "<td width=\"40\"><font color=\"blue\">对</font></td>";
const std::string kFail = "<td width=\"40\"><font color=\"red\">错</font></td>";
const std::string kSuperFail = "<td width=\"40\"><font color=\"red\">超错</font></td>";

// 147 passes everything; 150 fails 和数值 and the media line; 456 fails 跨度值
// and super-fails the media line.
const std::string kAllRowsPage =
    kPageHead +
    kTable + "<tr><td width=\"80\" align=\"center\" nowrap rowspan=\"3\">147</td>"
    "<td width=\"60\" rowspan=\"2\">常规过滤</td><td width=\"200\">和数值:10-17</td><td width=\"60\">12</td>" + kPass +
    "<td width=\"60\" rowspan=\"2\">本容(无)<br>超容(无)</td><td width=\"30\" rowspan=\"2\">0</td>"
    "<td width=\"30\" rowspan=\"2\">0</td><td width=\"40\" rowspan=\"2\">0</td></tr>"
    "<tr><td width=\"200\">跨度值:3-7</td><td width=\"60\">6</td>" + kPass + "</tr>"
    "<tr><td width=\"60\">超级媒体</td><td width=\"200\">D|0123,456,789:0-2:1-1</td><td width=\"60\">3</td>" + kPass +
    "<td width=\"60\">本容(无)<br>超容(无)</td><td width=\"30\">0</td><td width=\"30\">0</td><td width=\"40\">0</td>"
    "</tr></table>\r\n" +
    kTable + "<tr><td width=\"80\" align=\"center\" nowrap rowspan=\"3\">08-150</td>"
    "<td width=\"60\" rowspan=\"2\">常规过滤</td><td width=\"200\">和数值:10-17</td><td width=\"60\">6</td>" + kFail +
    "<td width=\"60\" rowspan=\"2\">本容(无)<br>超容(无)</td><td width=\"30\" rowspan=\"2\">1</td>"
    "<td width=\"30\" rowspan=\"2\">0</td><td width=\"40\" rowspan=\"2\">1</td></tr>"
    "<tr><td width=\"200\">跨度值:3-7</td><td width=\"60\">5</td>" + kPass + "</tr>"
    "<tr><td width=\"60\">超级媒体</td><td width=\"200\">D|0123,456,789:0-2:1-1</td><td width=\"60\">2</td>" + kFail +
    "<td width=\"60\">本容(无)<br>超容(无)</td><td width=\"30\">1</td><td width=\"30\">0</td><td width=\"40\">1</td>"
    "</tr></table>\r\n" +
    kTable + "<tr><td width=\"80\" align=\"center\" nowrap rowspan=\"3\">456</td>"
    "<td width=\"60\" rowspan=\"2\">常规过滤</td><td width=\"200\">和数值:10-17</td><td width=\"60\">15</td>" + kPass +
    "<td width=\"60\" rowspan=\"2\">本容(无)<br>超容(无)</td><td width=\"30\" rowspan=\"2\">1</td>"
    "<td width=\"30\" rowspan=\"2\">0</td><td width=\"40\" rowspan=\"2\">1</td></tr>"
    "<tr><td width=\"200\">跨度值:3-7</td><td width=\"60\">2</td>" + kFail + "</tr>"
    "<tr><td width=\"60\">超级媒体</td><td width=\"200\">D|0123,456,789:0-2:1-1</td><td width=\"60\">1</td>" +
    kSuperFail +
    "<td width=\"60\">本容(无)<br>超容(无)</td><td width=\"30\">1</td><td width=\"30\">1</td><td width=\"40\">1</td>"
    "</tr></table>\r\n" +
    kPageEnd;

// Third argument true lists every row, passing or not; the maximum comes out as 3, one step per
// code.
TEST(SingleReport, ListsEveryCodeFilterAndRowCellForCell) {
    filters::TFilterFactory3D factory;
    addFixtureFilters(factory);
    Runner r;
    const auto report = buildSingleReport(factory, {"147", "08-150", "456"}, true, r.run());
    ASSERT_TRUE(report.ok()) << report.message;
    EXPECT_FALSE(report.cancelled);
    EXPECT_EQ(report.markup, kAllRowsPage);
    EXPECT_EQ(r.progress.maximum, 3);
    EXPECT_EQ(r.progress.texts, (Lines{"正在进行过滤条件校验，请稍等 ..."}));
    EXPECT_FALSE(r.progress.visible);
}

// With false only failing rows remain: 147 vanishes, and 456 keeps only its failing 跨度值 row and
// its media row, so its code cell spans 2 and 常规过滤 no longer spans.
TEST(SingleReport, FailingRowsOnlyLeaveOutACodeThatPassesEverything) {
    filters::TFilterFactory3D factory;
    addFixtureFilters(factory);
    Runner r;
    const auto report = buildSingleReport(factory, {"147", "456"}, false, r.run());
    ASSERT_TRUE(report.ok());
    const std::string expected =
        kPageHead + kTable + "<tr><td width=\"80\" align=\"center\" nowrap rowspan=\"2\">456</td>"
        "<td width=\"60\">常规过滤</td><td width=\"200\">跨度值:3-7</td><td width=\"60\">2</td>" + kFail +
        "<td width=\"60\">本容(无)<br>超容(无)</td><td width=\"30\">1</td><td width=\"30\">0</td><td width=\"40\">1</td>"
        "</tr><tr><td width=\"60\">超级媒体</td><td width=\"200\">D|0123,456,789:0-2:1-1</td><td width=\"60\">1</td>" +
        kSuperFail +
        "<td width=\"60\">本容(无)<br>超容(无)</td><td width=\"30\">1</td><td width=\"30\">1</td><td width=\"40\">1</td>"
        "</tr></table>\r\n" + kPageEnd;
    EXPECT_EQ(report.markup, expected);

    // 258 has 和数值 15 and 跨度值 6; when no code shows a failing row, the page is just the head and
    // the end.
    const auto passing = buildSingleReport(factory, {"147", "258"}, false, r.run());
    EXPECT_EQ(passing.markup, kPageHead + kPageEnd) << "only the header table";
}

TEST(SingleReport, ARefusedSettingStopsWithItsMessage) {
    filters::TFilterFactory3D factory;
    addFixtureFilters(factory);
    factory.CreateFilter("常用指标").Settings = "D|不是指标";
    Runner r;
    // Refusing the question asked about the bad 常用指标 setting cancels the whole report with the
    // fixed message.
    r.answer = false;
    const auto report = buildSingleReport(factory, {"147"}, true, r.run());
    EXPECT_EQ(report.message, "过滤条件设置错误，过滤操作被取消！\r\n");
    // The question is asked once, then the report stops and still hides its progress.
    EXPECT_EQ(r.questions.size(), 1u);
    EXPECT_FALSE(r.progress.visible);

    // A name no kind serves fails the report with the filter's message.
    filters::TFilterFactory3D unknown;
    unknown.CreateFilter("没有这种过滤").Settings = "x";
    EXPECT_EQ(buildSingleReport(unknown, {"147"}, true, r.run()).message, "过滤器“没有这种过滤”不可用");
}

// Codes 100 to 149; all of them would be listed, since the third argument is true.
TEST(SingleReport, CancelKeepsTheCodesDoneAtTheCheckPoint) {
    filters::TFilterFactory3D factory;
    factory.CreateFilter("常规过滤").Settings = "和数值:10-17;";
    Lines lines;
    for (int i = 0; i < 50; ++i) lines.push_back(std::to_string(100 + i));
    Runner r;
    // Positions come every 20 codes. At 40, cancelled() turns true, so codes 100 to 139 are kept
    // and 140 onward never appears.
    r.progress.cancelAt = 40;
    const auto report = buildSingleReport(factory, lines, true, r.run());
    ASSERT_TRUE(report.ok());
    EXPECT_TRUE(report.cancelled);
    EXPECT_EQ(r.progress.positions, (std::vector<int>{0, 0, 20, 40}));
    EXPECT_NE(report.markup.find(">139</td>"), std::string::npos);
    EXPECT_EQ(report.markup.find(">140</td>"), std::string::npos);
    // Even when cancelled, the page is closed with the usual end.
    EXPECT_TRUE(report.markup.ends_with(kPageEnd));
    EXPECT_FALSE(r.progress.visible);
}

// A TDebugResult with DebugText becomes one row whose text cell spans seven columns; \r\n becomes
// <br> and angle brackets are escaped. The empty result adds no row, so the code cell spans 2: the
// plug-in row plus the single item.
TEST(ReportMarkup, DebugTextRowSpansSevenColumnsKeepingLineBreaks) {
    // No built-in kind writes free text; a plug-in's result looks like this.
    filters::TDebugResult plugin;
    plugin.FltName = "插件过滤";
    plugin.DebugText = "第一行\r\n第二行 <b>";
    filters::TDebugResult rows;
    rows.FltName = "常规过滤";
    rows.Items = {{"和数值:10-17", "6", filters::kJudgeFail}};
    rows.ErrCount = rows.TotalErr = 1;
    rows.ErrRange = "本容(无)\r\n超容(无)";
    const filters::TDebugResult results[] = {plugin, filters::TDebugResult{}, rows};
    std::string block;
    markup::appendCodeBlock(block, "150", results);
    EXPECT_EQ(block,
              kTable + "<tr><td width=\"80\" align=\"center\" nowrap rowspan=\"2\">150</td><td width=\"60\">插件过滤</td>"
                       "<td colspan=\"7\" align=\"left\">第一行<br>第二行 &lt;b&gt;</td></tr>"
                       "<tr><td width=\"60\">常规过滤</td><td width=\"200\">和数值:10-17</td><td width=\"60\">6</td>" +
                  kFail +
                  "<td width=\"60\">本容(无)<br>超容(无)</td><td width=\"30\">1</td><td width=\"30\">0</td>"
                  "<td width=\"40\">1</td></tr></table>\r\n");
    std::string none;
    // A block holding only an empty result writes nothing, not even the table tag.
    markup::appendCodeBlock(none, "150", std::span(results + 1, 1));
    EXPECT_EQ(none, "") << "no rows, no text: no block";
}

// Three plans: the first removes codes with 和数值 above 9, the second those
// with 跨度值 above 5, the third removes nothing.
class BatchReport : public ::testing::Test {
protected:
    // Holds the plan files and serves as the program folder, where ~CurTZ.3d may also be written.
    test::TempDir dir_;
    // Plans in the order of the 方案1 to 方案3 columns; a test may append more through plan().
    std::vector<TFltProjectSet> plans_;
    Runner r_;

    BatchReport() {
        plan("a.flt", "常规过滤=和数值:0-9;\r\n");
        plan("b.flt", "常规过滤=跨度值:0-5;\r\n");
        plan("c.flt", "常规过滤=和数值:0-27;\r\n");
        // Given no lines, the batch report looks for ~CurTZ.3d in this folder, as the empty-list
        // test shows.
        r_.context.programFolder = dir_.path();
    }
    // Writes a GBK plan file with a [过滤] section holding the given name=setting lines, then
    // appends the file to plans_.
    void plan(const std::string& name, const std::string& filters) {
        test::writeBytes(dir_ / name, base::utf8ToGbk("[过滤]\r\n" + filters));
        plans_.push_back({dir_ / name, false});
    }
    // The row of a line: its verdict cell and counter.
    static std::string verdictOf(const std::string& page, const std::string& line) {
        const auto at = page.find("<td width=\"160\" align=\"center\">" + line + "</td>");
        if (at == std::string::npos) return "(absent)";
        const auto verdict = page.find("<font color=", at);
        const auto text = page.find('>', verdict) + 1;
        const auto counter = page.find("<td width=\"50\">", page.find("</td>", text)) + 15;
        const auto upTo = [&page](std::size_t at) { return page.substr(at, page.find('<', at) - at); };
        return upTo(text) + " " + upTo(counter);
    }
};

// 111 has 和数值 3 and 跨度值 0; 190 has 10 and 9; 900 has 9 and 9. So plan a removes 190, and plan b
// removes 190 and 900.
TEST_F(BatchReport, MatrixOfPlansUnderTheBatchTolerance) {
    // 111: kept by all; 190: removed by a and b; 900: removed by b only.
    const Lines lines = {"111", "190", "01-900"};
    // Under the tolerance {true, 0, 1}, a line removed by at most one plan is kept: 01-900, with
    // counter 1, stays, while 190, with counter 2, is removed.
    const auto tolerant = buildBatchReport(plans_, {true, 0, 1}, lines, r_.run());
    ASSERT_TRUE(tolerant.ok()) << tolerant.message;
    const std::string table = "<table width=\"410\" border=\"1\"";
    EXPECT_NE(tolerant.markup.find(table + " cellspacing=\"0\" cellpadding=\"0\" align=\"center\" "
                                           "style=\"border-collapse: collapse\" bordercolor=\"#669999\">"
                                           "<tr bgcolor=\"#C0C0C0\"><td width=\"160\" height=\"25\">被校验投注</td>"
                                           "<td width=\"50\">判定</td><td width=\"50\">容错</td><td width=\"50\">方案1</td>"
                                           "<td width=\"50\">方案2</td><td width=\"50\">方案3</td></tr></table>\r\n"),
              std::string::npos);
    EXPECT_NE(tolerant.markup.find("<title>时时彩衡码星(后三位)批量方案过滤校验结果</title>"), std::string::npos);
    // Unlike the single report, the batch page carries no fixed table-layout style.
    EXPECT_EQ(tolerant.markup.find("table-layout"), std::string::npos);
    EXPECT_EQ(verdictOf(tolerant.markup, "111"), "保留 0");
    EXPECT_EQ(verdictOf(tolerant.markup, "190"), "滤除 2");
    EXPECT_EQ(verdictOf(tolerant.markup, "01-900"), "保留 1");
    EXPECT_NE(tolerant.markup.find(table + " cellspacing=\"0\" cellpadding=\"0\" align=\"center\" "
                                           "style=\"border-collapse: collapse\" bordercolor=\"#669999\">"
                                           "<tr><td width=\"160\" align=\"center\">190</td>"
                                           "<td width=\"50\"><font color=\"red\">滤除</font></td><td width=\"50\">2</td>"
                                           "<td width=\"50\"><font color=\"red\">×</font></td>"
                                           "<td width=\"50\"><font color=\"red\">×</font></td>"
                                           "<td width=\"50\"><font color=\"blue\">√</font></td></tr></table>\r\n"),
              std::string::npos);

    // One check text, then one text per plan naming its file, in plan order.
    EXPECT_EQ(r_.progress.texts, (Lines{"正在进行过滤条件校验，请稍等 ...",
                                        "正在进行批量过滤处理，请稍等 ...\r\n>> " + plans_[0].FileName.string(),
                                        "正在进行批量过滤处理，请稍等 ...\r\n>> " + plans_[1].FileName.string(),
                                        "正在进行批量过滤处理，请稍等 ...\r\n>> " + plans_[2].FileName.string()}));

    // Under the default tolerance a single removal is enough, so 01-900 becomes 滤除 1.
    const auto strict = buildBatchReport(plans_, {}, lines, r_.run());
    EXPECT_EQ(verdictOf(strict.markup, "111"), "保留 0");
    EXPECT_EQ(verdictOf(strict.markup, "190"), "滤除 2");
    EXPECT_EQ(verdictOf(strict.markup, "01-900"), "滤除 1");
    EXPECT_FALSE(r_.progress.visible);
}

// With {true, 1, 2}, 111, removed by no plan, falls below the lower bound 1 and is marked 滤除; 190,
// removed by 2, lies within 1 to 2 and is kept.
TEST_F(BatchReport, AMinimumMarksCodesRemovedTooRarely) {
    const auto report = buildBatchReport(plans_, {true, 1, 2}, {"111", "190"}, r_.run());
    EXPECT_EQ(verdictOf(report.markup, "111"), "滤除 0");
    EXPECT_EQ(verdictOf(report.markup, "190"), "保留 2");
}

TEST_F(BatchReport, RefusedPlanAndEmptyListGiveMessages) {
    // Appended as a fourth plan; refusing its invalid setting cancels the run, and the message
    // ends with that plan's file name.
    plan("bad.flt", "常用指标=D|不是指标\r\n");
    r_.answer = false;
    EXPECT_EQ(buildBatchReport(plans_, {}, {"123"}, r_.run()).message,
              "过滤条件设置错误，过滤操作被取消！\r\n" + plans_.back().FileName.string());
    EXPECT_FALSE(r_.progress.visible);

    // No lines and no ~CurTZ.3d give the empty-filter message; once the file exists, the message
    // becomes the empty-bet one.
    EXPECT_EQ(buildBatchReport(plans_, {}, {}, r_.run()).message, "过滤结果为空，请先进行投注和过滤操作！");
    test::writeBytes(dir_ / "~CurTZ.3d", "123\r\n");
    EXPECT_EQ(buildBatchReport(plans_, {}, {}, r_.run()).message, "投注结果为空，请先进行投注操作！");
}

TEST_F(BatchReport, CancelInTheFirstPlanLeavesTheUnjudgedLinesOut) {
    Lines lines;
    // 1200 lines: i % 900 runs through 100 to 999 and then 100 to 399 again, and each repeated
    // code takes its own row.
    for (int i = 0; i < 1200; ++i) lines.push_back(std::to_string(100 + i % 900));
    r_.progress.cancelAt = 1000;
    const auto report = buildBatchReport(plans_, {}, lines, r_.run());
    ASSERT_TRUE(report.ok());
    EXPECT_TRUE(report.cancelled);
    // Steps come every 500 lines; cancelling at 1000 inside the first plan leaves exactly the 1000
    // lines judged so far.
    EXPECT_EQ(r_.progress.positions, (std::vector<int>{0, 0, 500, 1000}));
    std::size_t rows = 0;
    // Counts code cells only, because the table tags have align="center" followed by a space, not
    // by >.
    for (auto at = report.markup.find("align=\"center\">"); at != std::string::npos;
         at = report.markup.find("align=\"center\">", at + 1))
        ++rows;
    EXPECT_EQ(rows, 1000u);
}

// Lines read issue-code, newest first, strictly before the selected issue, and skip draws with an
// empty code; an empty selection takes every drawn issue, and a count of 0 gives none.
TEST(HistoryLines, NewestDrawnIssuesBeforeTheSelectedOne) {
    const std::vector<number::Draw> history = {
        {"001", "123", "", ""}, {"002", "456", "", ""}, {"003", "", "", ""},
        {"004", "789", "", ""}, {"005", "", "", ""},
    };
    EXPECT_EQ(historyLines(history, "005", 2), (Lines{"004-789", "002-456"})) << "undrawn issues do not count";
    EXPECT_EQ(historyLines(history, "004", 50), (Lines{"002-456", "001-123"})) << "more than stored: all before";
    EXPECT_EQ(historyLines(history, "", 50), (Lines{"004-789", "002-456", "001-123"}));
    EXPECT_EQ(historyLines(history, "001", 50), Lines{});
    EXPECT_EQ(historyLines(history, "005", 0), Lines{});
    // codeOfLine drops everything up to the first '-' only; a line with no '-' is its own code.
    EXPECT_EQ(codeOfLine("004-789"), "789");
    EXPECT_EQ(codeOfLine("4-7-89"), "7-89");
    EXPECT_EQ(codeOfLine("789"), "789");
}

// Both filters count toward the total, and PrepareAll must succeed before judgeLines runs. With
// bounds 0 and 1, 08-150 fails 和数值 and the media line, a total of 2, so it is removed.
TEST(JudgeLines, VerdictUnderTheTotalAndTheFailingFilters) {
    filters::TFilterFactory3D factory;
    addFixtureFilters(factory);
    factory.FilterAt(0)->InTotalTolerance = true;
    factory.FilterAt(1)->InTotalTolerance = true;
    Runner r;
    ASSERT_TRUE(factory.PrepareAll(r.context, r.ask));
    const auto verdicts = judgeLines(factory, {"147", "08-150", "456", "09-150"}, 0, 1);
    ASSERT_EQ(verdicts.size(), 4u);
    EXPECT_FALSE(verdicts[0].removed);
    EXPECT_TRUE(verdicts[0].failedFilters.empty());
    EXPECT_EQ(verdicts[1].line, "08-150");
    EXPECT_TRUE(verdicts[1].removed);
    // failedFilters holds the names of the failing filters in factory order.
    EXPECT_EQ(verdicts[1].failedFilters, (Lines{"常规过滤", "超级媒体"}));
    EXPECT_TRUE(verdicts[2].removed) << "a super failure removes at once";
    EXPECT_EQ(verdicts[3].line, "09-150") << "a repeated code keeps its own line";
    EXPECT_TRUE(verdicts[3].removed);
    EXPECT_EQ(verdicts[3].failedFilters, verdicts[1].failedFilters);
}

// The report text is UTF-8 in memory and lands on disk as GBK bytes.
TEST(ReportFile, WrittenAsGbk) {
    test::TempDir dir;
    const auto file = dir / std::string(kReportFileName);
    ASSERT_TRUE(writeReportFile(file, "<title>过滤校验</title>\r\n"));
    EXPECT_EQ(test::readBytes(file), base::utf8ToGbk("<title>过滤校验</title>\r\n"));
}

}  // namespace
}  // namespace cf::analysis
