// The filtered-out view: the lines of "~FltTZ.3d" with the filter memo, the
// digit query, delete, sort, ".3df" save, and 回收 collecting codes over
// several presses.

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QtTest>

#include "support/fake_dialogs.h"
#include "support/qt_find.h"
#include "support/temp_dir.h"
#include "ui/filter_tz_window.h"

using cf::test::child;
using cf::test::click;

namespace {

// Keeps the temporary folder, the INI file, the fake dialogs and the working files together, so
// each view opened shares them.
struct Fixture {
    cf::test::TempDir dir;
    cf::base::TExtIniFile config{dir / "sschmx.ini"};
    cf::test::FakeDialogs dialogs;
    cf::bets::WorkingFiles files = cf::bets::WorkingFiles::in(cf::base::ProgramFolder(dir.path()));

    // The removed-codes file is written before the view is built, and the view lists its lines
    // from the start.
    std::unique_ptr<cf::ui::TfrmFilterTZ> open(const std::string& removed) {
        cf::test::writeBytes(files.removed, removed);
        auto view = std::make_unique<cf::ui::TfrmFilterTZ>(
            cf::ui::FilterTZContext{dialogs, config, files, {"常规过滤\x07\x07和数值:0-9;"}, dir.path()});
        view->show();
        return view;
    }
};

QListWidget* list(QWidget& view) {
    return child<QListWidget>(view, "lstFilterTZ");
}
QString selected(QWidget& view) {
    return child<QLabel>(view, "lblSelect")->text();
}
// Sets the hundreds digit and presses Query, which ticks the codes whose hundreds digit matches.
void queryFor(QWidget& view, int hundreds) {
    child<QComboBox>(view, "cbbHun")->setCurrentText(QString::number(hundreds));
    click(view, "btnQuery");
}

}  // namespace

class FilterTZWindowTest : public QObject {
    Q_OBJECT
private slots:
    void listsQueriesAndReclaims() {
        Fixture f;
        auto view = f.open("190\r\n123\r\n900\r\n155\r\n");
        QCOMPARE(view->windowTitle(), QStringLiteral("过滤回收"));
        QVERIFY(child<QPlainTextEdit>(*view, "MemFilterCondition")->toPlainText().startsWith(QStringLiteral("常规过滤")));
        QCOMPARE(child<QLabel>(*view, "lblTotal")->text(), QStringLiteral("4"));
        // One column per 100 pixels of the list, each wide enough for a code,
        // from the first showing on.
        auto columnsFit = [&] {
            // At least one column, one for each 100 pixels of width: at 700 wide that is 7, and
            // each grid cell gets a seventh of the viewport.
            const int columns = std::max(1, list(*view)->width() / 100);
            return list(*view)->gridSize().width() == list(*view)->viewport()->width() / columns;
        };
        // qWaitFor is used because the layout catches up with show and resize only after events
        // are processed.
        QVERIFY(QTest::qWaitFor(columnsFit));
        view->resize(700, 500);
        QVERIFY(QTest::qWaitFor(columnsFit));

        queryFor(*view, 1);
        // A hundreds digit of 1 matches 190, 123 and 155, so three are selected.
        QCOMPARE(selected(*view), QStringLiteral("3"));
        list(*view)->item(0)->setCheckState(Qt::Unchecked);
        // Unticking 190 leaves two.
        QCOMPARE(selected(*view), QStringLiteral("2"));
        // Queues the yes that confirms the reclaim.
        f.dialogs.answers.push_back(true);
        click(*view, "btnReclaim");
        QCOMPARE(f.dialogs.shown.back().text, std::string("本次总计回收投注数：2注"));
        // The two reclaimed codes leave the list, and two remain.
        QCOMPARE(list(*view)->count(), 2);

        queryFor(*view, 9);
        f.dialogs.answers.push_back(true);
        click(*view, "btnReclaim");
        // Reclaimed codes build up over the presses: the two from the first press, then 900.
        QCOMPARE(view->reclaimed(), (std::vector<std::string>{"155", "123", "900"}));
        f.dialogs.answers.push_back(true);
        click(*view, "btnReclaim");
        // With nothing ticked, the next press only shows a message.
        QCOMPARE(f.dialogs.shown.back().text, std::string("请先选择您想回收的投注！"));
    }

    void deletesSortsAndSaves() {
        Fixture f;
        auto view = f.open("900\r\n123\r\n155\r\n");
        click(*view, "btnSort");
        // Sort orders the codes ascending, so 123 comes first.
        QCOMPARE(list(*view)->item(0)->text(), QStringLiteral("123"));
        // After sorting, row 2 is 900.
        list(*view)->item(2)->setCheckState(Qt::Checked);
        f.dialogs.answers.push_back(true);
        click(*view, "btnDelete");
        QCOMPARE(list(*view)->count(), 2);
        // Deleted codes are dropped and are not counted as reclaimed.
        QVERIFY(view->reclaimed().empty());
        f.dialogs.files.push_back(cf::app::FileDialogAnswer{f.dir / "out", 0});
        click(*view, "btnSave");
        // A name with no extension gets .3df, and only the codes still listed are written.
        QCOMPARE(cf::test::readBytes(f.dir / "out.3df"), std::string("123\r\n155\r\n"));
        QCOMPARE(f.dialogs.shown.back().text, std::string("过滤结果保存成功！"));
        // Neither delete nor save touches the removed-codes file on disk.
        QCOMPARE(cf::test::readBytes(f.files.removed), std::string("900\r\n123\r\n155\r\n"));

        auto empty = f.open("");
        // An empty file leaves nothing to query, so Query is disabled.
        QVERIFY(!child<QPushButton>(*empty, "btnQuery")->isEnabled());
    }
};

QTEST_MAIN(FilterTZWindowTest)
#include "filter_tz_window_test.moc"
