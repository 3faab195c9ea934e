// The smart recommendation window driven as a user would: ticking bases,
// recommending, deleting rows, saving, batch generation and handing the
// result back.

#include <QCheckBox>
#include <QLabel>
#include <QTableWidget>
#include <QtTest>

#include <filesystem>

#include "base/ext_ini_file.h"
#include "base/text_file.h"
#include "core/number/history_walk.h"
#include "support/fake_dialogs.h"
#include "support/qt_find.h"
#include "support/temp_dir.h"
#include "ui/vouch_dialog.h"

namespace {

using Shown = cf::test::FakeDialogs::Shown;
using cf::test::child;
using cf::test::click;

struct Workspace {
    cf::test::TempDir home;
    cf::base::TExtIniFile config{home / "sschmx.ini"};
    cf::test::FakeDialogs dialogs;
    // Three draws that carry only an issue and a three-digit number, with the last being 780, so
    // that the context below can use it as the latest result.
    std::vector<cf::number::Draw> draws = {{"250101001", "019", "", ""},
                                           {"250101002", "123", "", ""},
                                           {"250101003", "780", "", ""}};
    // The context targets issue 250101004, the one after the last draw, and its number matches
    // that last draw; every saved name checked later starts from this issue.
    cf::number::IndicatorContext context{"250101004", "780", draws, 1};
};

// Builds and shows the dialog on one workspace; the helpers find widgets by object name, and the
// tests number the check boxes from 1 to 11.
struct OpenWindow {
    explicit OpenWindow(Workspace& w)
        : window({w.context, w.dialogs, w.config, w.home.path(), w.home.path(), "江西时时彩"}) {
        window.show();
    }
    QCheckBox* box(int n) { return child<QCheckBox>(window, ("chk" + std::to_string(n)).c_str()); }
    QTableWidget* grid() { return child<QTableWidget>(window, "lstResult"); }
    QString count() { return child<QLabel>(window, "lblCount")->text(); }
    // Returns the row's two cells as text: the row number first, then the code.
    QStringList row(int r) { return {grid()->item(r, 0)->text(), grid()->item(r, 1)->text()}; }
    cf::ui::TfrmVouch window;
};

}  // namespace

class VouchDialogTest : public QObject {
    Q_OBJECT
private slots:
    void showsTheBasesAndRefusesWithoutOne();
    void recommendsAndDeletesRowsRenumbering();
    void savesUnderTheProposedName();
    void batchGenerationWritesElevenFilesAndUnticksTheBoxes();
    void handsTheResultBackOnlyThroughChip();
};

// Checks the captions, that running with no basis ticked only shows a message and fills nothing,
// and that btnSel toggles all eleven boxes.
void VouchDialogTest::showsTheBasesAndRefusesWithoutOne() {
    Workspace w;
    OpenWindow o(w);
    QCOMPARE(o.window.windowTitle(), QStringLiteral("智能荐号"));
    QCOMPARE(o.box(1)->text(), QStringLiteral("奇偶优化"));
    QCOMPARE(o.box(8)->text(), QStringLiteral("012路优化"));
    QCOMPARE(o.box(11)->text(), QStringLiteral("邻孤传优化"));
    QCOMPARE(o.grid()->horizontalHeaderItem(0)->text(), QStringLiteral(" 注号"));
    QCOMPARE(o.grid()->horizontalHeaderItem(1)->text(), QStringLiteral(" 投注结果"));

    click(o.window, "btnExec");
    QCOMPARE(w.dialogs.shown, (std::vector<Shown>{{"information", "至少要选择一个荐号依据"}}));
    QCOMPARE(o.grid()->rowCount(), 0);

    // The first press ticks every box and changes its caption; the second press unticks them and
    // restores the caption.
    click(o.window, "btnSel");
    for (int n = 1; n <= 11; ++n) QVERIFY(o.box(n)->isChecked());
    QCOMPARE(child<QPushButton>(o.window, "btnSel")->text(), QStringLiteral("清"));
    click(o.window, "btnSel");
    for (int n = 1; n <= 11; ++n) QVERIFY(!o.box(n)->isChecked());
    QCOMPARE(child<QPushButton>(o.window, "btnSel")->text(), QStringLiteral("选"));
}

void VouchDialogTest::recommendsAndDeletesRowsRenumbering() {
    Workspace w;
    OpenWindow o(w);
    o.box(1)->setChecked(true);
    o.box(4)->setChecked(true);
    click(o.window, "btnExec");
    const auto codes = o.window.codes();
    QVERIFY(codes.size() > 3);
    QCOMPARE(o.grid()->rowCount(), static_cast<int>(codes.size()));
    QCOMPARE(o.count(), QString::number(codes.size()));
    // A code is shown with its digits spaced: split("") on "019" gives "", "0", "1", "9", "",
    // joining with spaces gives " 0 1 9 ", and trimming leaves "0 1 9".
    QCOMPARE(o.row(0), (QStringList{"1", QString::fromStdString(codes[0]).split("").join(" ").trimmed()}));

    // No: nothing changes.
    o.grid()->selectRow(0);
    click(o.window, "btnDel");
    QCOMPARE(o.grid()->rowCount(), static_cast<int>(codes.size()));

    // One yes is queued for the confirmation that this delete asks.
    w.dialogs.answers = {true};
    o.grid()->clearSelection();
    // MultiSelection makes the second selectRow add row 2 to row 0 instead of replacing it.
    o.grid()->setSelectionMode(QAbstractItemView::MultiSelection);
    o.grid()->selectRow(0);
    o.grid()->selectRow(2);
    click(o.window, "btnDel");
    QCOMPARE(w.dialogs.shown.back(), (Shown{"question", "你真的要删除选择的投注号码吗?"}));
    // The higher index is erased first so the lower one does not shift: from [a,b,c,d], erasing
    // index 2 gives [a,b,d], then index 0 gives [b,d].
    auto kept = codes;
    kept.erase(kept.begin() + 2);
    kept.erase(kept.begin());
    QCOMPARE(o.window.codes(), kept);
    QCOMPARE(o.grid()->rowCount(), static_cast<int>(kept.size()));
    QCOMPARE(o.count(), QString::number(kept.size()));
    // The remaining rows are renumbered from 1 with no gaps.
    for (int r = 0; r < o.grid()->rowCount(); ++r) QCOMPARE(o.grid()->item(r, 0)->text(), QString::number(r + 1));
    QVERIFY(o.grid()->selectedItems().isEmpty());

    w.dialogs.answers = {true};
    click(o.window, "btnClear");
    QCOMPARE(w.dialogs.shown.back(), (Shown{"question", "你真的要清空投注结果吗?"}));
    QCOMPARE(o.grid()->rowCount(), 0);
    QCOMPARE(o.count(), QStringLiteral("0"));
}

void VouchDialogTest::savesUnderTheProposedName() {
    Workspace w;
    OpenWindow o(w);
    o.box(6)->setChecked(true);
    click(o.window, "btnExec");
    const auto count = o.window.codes().size();
    const auto file = w.home / "saved.3dc";
    // The fake file dialog answers the next save request with this path and index 0.
    w.dialogs.files.push_back(cf::app::FileDialogAnswer{file, 0});
    click(o.window, "btnSave");
    QCOMPARE(w.dialogs.fileRequests.size(), std::size_t{1});
    // The proposed name joins the bracketed lottery name, the target issue, the caption of box 6
    // and the number of codes.
    QCOMPARE(w.dialogs.fileRequests[0].proposedName,
             "(江西时时彩)250101004期_跨度优化_" + std::to_string(count) + "注");
    const auto lines = cf::base::readTextLines(file);
    // The size check guards the index read below; with 5 codes, the marker sits at index 6, so one
    // line comes before the codes.
    QVERIFY(lines && lines->size() > count);
    QCOMPARE(lines->at(count + 1), std::string("<END>"));
}

void VouchDialogTest::batchGenerationWritesElevenFilesAndUnticksTheBoxes() {
    Workspace w;
    OpenWindow o(w);
    o.box(2)->setChecked(true);
    // No folder is queued, so the folder request comes back empty and no message may follow.
    click(o.window, "btnAllCreate");  // cancelled: the boxes stay unticked
    QVERIFY(!o.box(2)->isChecked());
    QVERIFY(w.dialogs.shown.empty());

    const auto folder = w.home / "batch";
    // The folder must exist before the fake dialog hands it back.
    std::filesystem::create_directory(folder);
    o.box(3)->setChecked(true);
    w.dialogs.folders.push_back(folder);
    click(o.window, "btnAllCreate");
    QCOMPARE(w.dialogs.shown, (std::vector<Shown>{{"information", "批量生成完毕"}}));
    for (int n = 1; n <= 11; ++n) QVERIFY(!o.box(n)->isChecked());
    // Exactly one file is expected for each of the eleven bases.
    QCOMPARE(std::distance(std::filesystem::directory_iterator(folder), {}), 11);
    QStringList names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names << QString::fromStdString(entry.path().filename().string());
    for (int n = 1; n <= 11; ++n) {
        // filter matches substrings, so each box caption must appear in exactly one file name, and
        // that name must end with the count suffix and extension.
        const QString prefix = QStringLiteral("(江西时时彩)250101004期_") + o.box(n)->text() + "_";
        QCOMPARE(names.filter(prefix).size(), 1);
        QVERIFY(names.filter(prefix).front().endsWith(QStringLiteral("注.Txt")));
    }
    QCOMPARE(o.grid()->rowCount(), 0);  // the batch leaves the window's result alone
}

void VouchDialogTest::handsTheResultBackOnlyThroughChip() {
    Workspace w;
    {
        OpenWindow o(w);
        click(o.window, "btnChip");
        // With no result, Chip only shows a message and leaves the window open.
        QCOMPARE(w.dialogs.shown, (std::vector<Shown>{{"information", "推荐结果为空，请先执行推荐操作！"}}));
        QVERIFY(o.window.isVisible());
        o.box(5)->setChecked(true);
        click(o.window, "btnExec");
        click(o.window, "btnChip");
        QCOMPARE(o.window.result(), static_cast<int>(QDialog::Accepted));
        // The text handed back is the codes joined by joinLines, and it must contain CRLF
        // separators.
        QCOMPARE(o.window.chipText(), cf::base::joinLines(o.window.codes()));
        QVERIFY(o.window.chipText().find("\r\n") != std::string::npos);
    }
    OpenWindow o(w);
    o.box(5)->setChecked(true);
    click(o.window, "btnExec");
    click(o.window, "btnReturn");
    // Return rejects the dialog even after a result exists and hands back no text.
    QCOMPARE(o.window.result(), static_cast<int>(QDialog::Rejected));
    QCOMPARE(o.window.chipText(), std::string());
}

// QTEST_MAIN supplies main(), and the moc include is needed because the Q_OBJECT class is declared
// in this .cpp.
QTEST_MAIN(VouchDialogTest)
#include "vouch_dialog_test.moc"
