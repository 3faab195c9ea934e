// The batch filter window: the plan list editing, "LastBat.tmp" between
// openings, ".3db" save and load with the tolerance, the refusals of
// "过滤校验", and "批量过滤" rewriting the working files.

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QSpinBox>
#include <QtTest>

#include <memory>

#include "base/gbk.h"
#include "support/fake_dialogs.h"
#include "support/qt_find.h"
#include "support/temp_dir.h"
#include "ui/batch_flt_window.h"

using cf::test::child;
using cf::test::click;

namespace {

// Each test builds its own Fixture, so the temporary folder, the INI file, the fake dialogs and
// both counters start empty, and every window opened from it reads and writes its files in that
// one folder.
struct Fixture {
    cf::test::TempDir dir;
    cf::base::TExtIniFile config{dir / "sschmx.ini"};
    cf::test::FakeDialogs dialogs;
    cf::test::FakeProgress progress;
    cf::filters::FilterContext filters{};
    // Holds one entry per call of the validation callback: the number of plans it was given and
    // the tolerance. A test can then check what "btnValidate" passed on without running a real
    // check.
    std::vector<std::pair<size_t, cf::analysis::BatchTolerance>> validated;
    int changed = 0;

    // Each call builds a fresh window over the same folder and config. This is how the LastBat
    // test checks what survives between openings. The lambda and the signal connection capture
    // this, so the Fixture must outlive every window it opens.
    std::unique_ptr<cf::ui::TfrmBatchFlt> open() {
        auto validate = [this](std::vector<cf::analysis::TFltProjectSet> plans, cf::analysis::BatchTolerance t) {
            validated.emplace_back(plans.size(), t);
        };
        auto window = std::make_unique<cf::ui::TfrmBatchFlt>(
            cf::ui::BatchFltContext{dialogs, config, progress, filters, dir.path(), "2024001", validate});
        QObject::connect(window.get(), &cf::ui::TfrmBatchFlt::betSetChanged, [this] { ++changed; });
        window->show();
        return window;
    }
    // Writes a plan file in GBK with CRLF endings: a "[过滤]" section line, then the one filter line
    // given. For example, plan("a.flt", "常规过滤=和数值:0-9;") writes exactly those two lines and
    // returns dir / "a.flt".
    std::filesystem::path plan(const std::string& name, const std::string& filters) {
        cf::test::writeBytes(dir / name, cf::base::utf8ToGbk("[过滤]\r\n" + filters + "\r\n"));
        return dir / name;
    }
    // The file-set answer must be queued before the click, because pressing "btnAdd" makes the
    // window take its paths from the fake dialog.
    void addFiles(QWidget& window, std::vector<std::filesystem::path> files) {
        dialogs.fileSets.push_back({std::move(files), 0});
        click(window, "btnAdd");
    }
};

QListWidget* list(QWidget& window) {
    return child<QListWidget>(window, "lstFileList");
}
// The label reads "n/m", where m follows the list size in these tests: "0/2" after two are added,
// "0/0" after everything is deleted.
QString count(QWidget& window) {
    return child<QLabel>(window, "lblFileCount")->text();
}

}  // namespace

class BatchFltWindowTest : public QObject {
    Q_OBJECT
private slots:
    void editsThePlanList() {
        Fixture f;
        auto window = f.open();
        QCOMPARE(window->windowTitle(), QStringLiteral("批量方案过滤"));
        const auto a = f.plan("a.flt", "常规过滤=和数值:0-9;");
        const auto b = f.plan("b.flt", "常规过滤=跨度值:0-5;");
        f.addFiles(*window, {a, b});
        QCOMPARE(count(*window), QStringLiteral("0/2"));
        // Adding a path that is already listed asks for confirmation. The queued false keeps the
        // list at two, and the question ends with the duplicate path.
        f.dialogs.answers.push_back(false);
        f.addFiles(*window, {a});
        QCOMPARE(list(*window)->count(), 2);
        QCOMPARE(f.dialogs.shown.back().text, "该过滤方案文件已经存在，确实需要再次添加吗？\r\n" + a.string());

        // "btnDown" moves the text and the tick of the current row together, and the selection
        // follows the row. Pressed again on the last row, it leaves the current row at 1.
        list(*window)->setCurrentRow(0);
        list(*window)->item(0)->setCheckState(Qt::Checked);
        click(*window, "btnDown");
        QCOMPARE(list(*window)->item(1)->text(), QString::fromStdString(a.string()));
        QCOMPARE(list(*window)->item(1)->checkState(), Qt::Checked);
        QCOMPARE(count(*window), QStringLiteral("2/2"));
        click(*window, "btnDown");
        QCOMPARE(list(*window)->currentRow(), 1);

        click(*window, "btnCanErr");  // the first is unticked: all ticked
        QCOMPARE(list(*window)->item(0)->checkState(), Qt::Checked);
        // Every row is now ticked, so the second press unticks them all; row 1 is checked as the
        // example.
        click(*window, "btnCanErr");
        QCOMPARE(list(*window)->item(1)->checkState(), Qt::Unchecked);

        // "btnDelete" removes the current row without asking. "btnDeleteAll" asks first, so a true
        // answer is queued before it.
        click(*window, "btnDelete");
        QCOMPARE(list(*window)->count(), 1);
        f.dialogs.answers.push_back(true);
        click(*window, "btnDeleteAll");
        QCOMPARE(list(*window)->count(), 0);
        QCOMPARE(count(*window), QStringLiteral("0/0"));
    }

    void keepsTheListInLastBatAndThe3dbFiles() {
        Fixture f;
        // "E|1-3" is the tolerance line: ticked, from 1 to 3. Each following line is one plan. The
        // "&" form is read here and written back in the "@ ... --- ---" form (see the expected
        // text below).
        cf::test::writeBytes(f.dir / "LastBat.tmp", "E|1-3\r\n@1 1 --- --- /p/a.flt\r\n&0 1 /p/b.flt\r\n");
        auto window = f.open();
        QCOMPARE(list(*window)->count(), 2);
        QVERIFY(child<QCheckBox>(*window, "chkCanErr")->isChecked());
        QCOMPARE(child<QSpinBox>(*window, "edtCanErr1")->value(), 1);
        QCOMPARE(child<QSpinBox>(*window, "edtCanErr2")->value(), 3);
        QVERIFY(child<QSpinBox>(*window, "edtCanErr2")->isEnabled());

        // The proposed name is the context string followed by "批量方案". The answer "x" is saved as
        // "x.3db", holding the tolerance line and then the plans.
        f.dialogs.files.push_back(cf::app::FileDialogAnswer{f.dir / "x", 0});
        click(*window, "btnSave");
        QCOMPARE(f.dialogs.fileRequests.back().proposedName, std::string("2024001批量方案"));
        const std::string plans = "@1 1 --- --- /p/a.flt\r\n@0 1 --- --- /p/b.flt\r\n";
        QCOMPARE(cf::test::readBytes(f.dir / "x.3db"), "E|1-3\r\n" + plans);

        // Closing through reject() still rewrites LastBat.tmp. With the tolerance unticked, the
        // file has no "E|" line.
        child<QCheckBox>(*window, "chkCanErr")->setChecked(false);
        window->reject();
        QCOMPARE(cf::test::readBytes(f.dir / "LastBat.tmp"), plans);

        // The second window reads the rewritten LastBat.tmp, so the tolerance starts unticked.
        // Loading x.3db brings its "E|1-3" line back.
        auto again = f.open();
        QVERIFY(!child<QCheckBox>(*again, "chkCanErr")->isChecked());
        f.dialogs.files.push_back(cf::app::FileDialogAnswer{f.dir / "x.3db", 0});
        click(*again, "btnLoad");
        QVERIFY(child<QCheckBox>(*again, "chkCanErr")->isChecked());
    }

    void validatesAndRunsTheBatch() {
        Fixture f;
        auto window = f.open();
        // Both buttons refuse with a message. Validation refuses when no plan is listed; the run
        // refuses when no bet file has been written yet.
        click(*window, "btnValidate");
        QCOMPARE(f.dialogs.shown.back().text, std::string("对不起，请选择添加过滤方案文件后再进行批量过滤！"));
        click(*window, "btnRun");
        QCOMPARE(f.dialogs.shown.back().text, std::string("对不起，投注结果为空，请先进行投注操作！"));

        // Traced: 111 has sum 3 and span 0, so it fits both plans. 900 has sum 9 but span 9, so it
        // misses one. 190 has sum 10 and span 9, so it misses both. With at most one miss allowed
        // (edtCanErr2 = 1), only 190 is removed, and it goes to ~FltTZ.3d.
        cf::test::writeBytes(f.dir / "~CurTZ.3d", "111\r\n190\r\n900\r\n");
        f.addFiles(*window, {f.plan("a.flt", "常规过滤=和数值:0-9;"), f.plan("b.flt", "常规过滤=跨度值:0-5;")});
        for (int i = 0; i < 2; ++i) list(*window)->item(i)->setCheckState(Qt::Checked);
        child<QCheckBox>(*window, "chkCanErr")->setChecked(true);
        child<QSpinBox>(*window, "edtCanErr2")->setValue(1);
        // The callback is called once, with both ticked plans and a tolerance whose max is the
        // value of edtCanErr2.
        click(*window, "btnValidate");
        QCOMPARE(f.validated.size(), size_t(1));
        QCOMPARE(f.validated[0].first, size_t(2));
        QCOMPARE(f.validated[0].second.max, 1);

        // A run emits betSetChanged once. The final message starts with the counts before and
        // after the filtering.
        click(*window, "btnRun");
        QCOMPARE(f.changed, 1);
        QCOMPARE(cf::test::readBytes(f.dir / "~CurTZ.3d"), std::string("111\r\n900\r\n"));
        QCOMPARE(cf::test::readBytes(f.dir / "~FltTZ.3d"), std::string("190\r\n"));
        QVERIFY(f.dialogs.shown.back().text.rfind("过滤前为：3 注。\r\n过滤后为：2 注。", 0) == 0);
    }
};

QTEST_MAIN(BatchFltWindowTest)
#include "batch_flt_window_test.moc"
