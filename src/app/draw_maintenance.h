#pragma once
// The draw maintenance of the "彩票数据维护" dialog (TfrmLotteryData): the
// current game's rows of LotteryIssue added, corrected, deleted and cleared by
// hand, and moved to and from the draw record text file. Every change goes to
// the database at once; closing reloads the draw history.

#include <optional>
#include <string>
#include <string_view>

#include "app/dialogs.h"
#include "app/draw_table.h"
#include "base/date_time.h"
#include "data/dm_3d.h"
#include "data/draw_check.h"
#include "data/draw_record_file.h"
#include "data/kj_info.h"

namespace cf::app {

inline constexpr std::string_view kDrawMaintenanceCaption = "彩票数据维护";
// "帮 助": this page of the help file "sschmx.chm".
inline constexpr int kDrawMaintenanceHelpPage = 101;
inline constexpr std::string_view kSaleNotInteger = "对不起，销售金额必须为一整数！";
inline constexpr std::string_view kDrawAddFailed =
    "对不起，彩票期号信息添加失败！\r\n请检查是否该期数据已经存在，或者数据输入错误。";
inline constexpr std::string_view kDrawSaveFailed = "对不起，本期数据保存失败！";
inline constexpr std::string_view kDrawIssueForm =
    "对不起，彩票期号格式不正确！\r\n期号应为年月日（yyMMdd，2000-2009 年不写首位的 0）加三位序号，如 250120001。";
inline constexpr std::string_view kDrawResultForm = "对不起，开奖结果必须为三位数字（000～999），未开奖时请留空！";
inline constexpr std::string_view kDrawImportTypes = "文本文件(*.txt)|*.txt|所有文件(*.*)|*.*";
inline constexpr std::string_view kDrawExportTypes = "文本文件(*.txt)|*.txt";

std::string clearDrawsQuestion(std::string_view gameName);
// The count, and the refused lines when there were any.
std::string drawsImportedMessage(const data::RecordTransfer& imported);
std::string drawsExportedMessage(int count);
// The proposed name of an export: game name + "开奖记录.txt".
std::string drawExportName(std::string_view gameName);
// The issue names another day than the entered draw date.
std::string drawIssueDayMessage(std::string_view issue, const base::DateTime& issueDay, const base::DateTime& date);
// The warning for what checkDraw found; empty for DrawFault::None.
std::string drawFaultMessage(data::DrawFault fault, std::string_view issue, const base::DateTime& date);

// What the boxes of the page hold for "添 加" and "保 存".
struct DrawEntry {
    std::string issue;       // edtIssue, stored form
    base::DateTime date;     // dtpEnd: its date counts
    base::DateTime time;     // edtTime: its time of day counts
    std::string result;      // edtResult
    std::string sale = "0";  // edtSale: must be an integer; not stored
};

// "yyyy-mm-dd hh:nn:ss" of the entry's date and time.
std::string enteredDrawTime(const DrawEntry& entry);

// What the boxes show for a row; a start time that cannot be read is missing.
struct ShownDraw {
    std::string issue;
    std::optional<base::DateTime> startTime;
    std::string result;  // blanks trimmed
};

class DrawMaintenance {
public:
    enum class Outcome {
        Done,
        SaleNotInteger,  // the warning was shown; the focus belongs in edtSale
        IssueRefused,    // the warning was shown; the focus belongs in edtIssue
        ResultRefused,   // the warning was shown; the focus belongs in edtResult
        Failed,          // the warning was shown
    };

    // Shows the rows at once, the first one current.
    DrawMaintenance(data::Tdm3D& db, data::TKjInfo& history, Dialogs& dialogs);

    const std::string& gameName() const { return gameName_; }

    // The grid: every column of the game's rows, newest first, and the current
    // row (-1 when the grid is empty).
    const DrawTable& table() const { return table_; }
    void setRowListener(DrawRowListener* listener) { table_.setListener(listener); }
    int currentRow() const { return currentRow_; }
    void setCurrentRow(int row);
    std::optional<ShownDraw> currentDraw() const;

    // Reads every row again; the current row keeps its position from the top
    // (the last row when fewer remain).
    void refresh();

    // Add and correct refuse an entry that is no draw (with a warning saying
    // why) and make the draw's row current; delete keeps the position.
    Outcome add(const DrawEntry& entry);   // "添 加"
    Outcome save(const DrawEntry& entry);  // "保 存": corrects the issue of the entry
    void deleteCurrent();                  // "删 除": the current row, without asking
    void clear();                          // "清 空", after the question
    void importRecords();                  // "导 入"
    void exportRecords();                  // "导 出"
    // Closing the dialog: the draw history is loaded again.
    base::Status close();

private:
    // The sale check, then checkDraw: Done when the entry may be written.
    Outcome check(const DrawEntry& entry);
    // The stored row of the issue into the grid, made current.
    void showStored(std::string_view issue);

    data::Tdm3D& db_;
    data::TKjInfo& history_;
    Dialogs& dialogs_;
    std::string gameName_;
    DrawTable table_;
    int currentRow_ = -1;
};

}  // namespace cf::app
