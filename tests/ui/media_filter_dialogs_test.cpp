// The dialogs of 超级媒体, 平均命中, 交集滤除 and 交集保留: what each shows,
// lines built in the selectors and shown back, the range line of 平均命中,
// and the files they save and import.

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include <array>
#include <filesystem>
#include <string>

#include "support/filter_dialog_fixture.h"
#include "ui/qt_text.h"

using cf::ui::qs;
using Fixture = cf::test::FilterDialogFixture;

namespace {

// Drives the 超级媒体, 平均命中, 交集滤除 and 交集保留 filter dialogs through the shared filter-dialog fixture,
// built with an empty number context so no draw history is involved. select writes one group of
// digits into each of the three position frames, and selected reads them back in the same
// hundreds, tens, ones order, so a test can set the selectors, press a button, then click a list
// row and compare what the dialog loaded back. answerFile queues the reply that the next open or
// save dialog receives. lastRequest, info and note read back what the dialog asked for or shows.
struct MediaFixture : Fixture {
    explicit MediaFixture(const char* kind) : Fixture(kind, cf::number::emptyContext()) {}

    // The selections of the three one-position selectors, hundreds first.
    void select(const std::array<QString, 3>& groups) {
        const std::array<const char*, 3> frames = {"fraHun", "fraTen", "fraOne"};
        for (size_t i = 0; i < 3; ++i) inside<QLineEdit>(frames[i], "edt_SelectNum")->setText(groups[i]);
    }
    QStringList selected() {
        QStringList out;
        // Reads the frames in the order select fills them, so after a list row is clicked the
        // result compares directly with the array that was typed in.
        for (const char* frame : {"fraHun", "fraTen", "fraOne"}) out << inside<QLineEdit>(frame, "edt_SelectNum")->text();
        return out;
    }
    // The next open or save dialog answers with `file`.
    void answerFile(const std::filesystem::path& file) { dialogs.files.push_back(cf::app::FileDialogAnswer{file, 0}); }
    // The newest file request; it exists only after a press has actually opened a file dialog.
    const cf::app::FileDialogRequest& lastRequest() const { return dialogs.fileRequests.back(); }
    QString info() { return get<QLabel>("lblFltCountInfo")->text(); }
    bool shown(const char* name) { return get<QWidget>(name)->isVisible(); }
    // A hidden note counts as an empty string, so the data rows with no note compare against "".
    QString note() {
        auto* label = get<QLabel>("lblNote");
        return label->isVisible() ? label->text() : QString();
    }
};

// Collects the description text of each offered file type, in the order the dialog lists them, so
// tests check both the masks and their order.
QStringList typeMasks(const cf::app::FileDialogRequest& request) {
    QStringList out;
    for (const auto& type : request.types) out << qs(type.description);
    return out;
}

}  // namespace

class MediaFilterDialogsTest : public QObject {
    Q_OBJECT
private slots:
    // One row per dialog kind: its help context, whether the two tolerance boxes and the
    // miss-statistics button are visible, and its note text.
    void whatEachDialogShows_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("help");
        QTest::addColumn<bool>("tolerances");
        QTest::addColumn<bool>("missStatistics");
        QTest::addColumn<QString>("note");
        QTest::newRow("超级媒体") << "超级媒体" << 457 << true << true << "";
        QTest::newRow("平均命中") << "平均命中" << 459 << false << false << "";
        QTest::newRow("交集滤除") << "交集滤除" << 451 << false << false << "注：跟以上投注相同的注将被滤除";
        QTest::newRow("交集保留") << "交集保留" << 451 << false << false << "注：跟以上投注相同的注将被保留";
    }
    void whatEachDialogShows() {
        QFETCH(QString, kind);
        QFETCH(int, help);
        QFETCH(bool, tolerances);
        QFETCH(bool, missStatistics);
        QFETCH(QString, note);
        // The fixture takes the kind as a C string, so the QString row value is converted to UTF-8
        // first.
        MediaFixture f(kind.toUtf8().constData());
        QCOMPARE(f.dialog->HelpContext(), help);
        QCOMPARE(f.shown("chkCanErr"), tolerances);
        QCOMPARE(f.shown("chkCanSupErr"), tolerances);
        QCOMPARE(f.shown("btnMissStat"), missStatistics);
        // The tolerance assistant button is hidden in every one of the four kinds.
        QVERIFY(!f.shown("btnErrAssistant"));
        QCOMPARE(f.note(), note);
    }

    void supMediaBuildsAndShowsLines() {
        MediaFixture f("超级媒体");
        QVERIFY(f.get<QRadioButton>("radKeep")->isChecked());
        QStringList boxes;
        for (const char* box : {"cbxMin", "cbxMax", "cbxErrMin", "cbxErrMax"}) boxes << f.get<QComboBox>(box)->currentText();
        // Default boxes are min 0, max 2, error min 0, error max 3; these are the ranges every new
        // 超级媒体 line receives unless changed.
        QCOMPARE(boxes, QStringList({"0", "2", "0", "3"}));

        f.select({"0123", "456", "789"});
        f.press("btnAdd");
        f.get<QRadioButton>("radDel")->setChecked(true);
        f.select({"1", "2", "3"});
        f.choose("cbxMin", "1");
        f.choose("cbxMax", "3");
        f.choose("cbxErrMin", "1");
        f.choose("cbxErrMax", "2");
        f.press("btnAdd");
        // A line is the choice letter (K for radKeep, D for radDel), the three groups joined by
        // commas, then cbxMin-cbxMax and cbxErrMin-cbxErrMax; for example, the second add builds
        // "D|1,2,3:1-3:1-2".
        QCOMPARE(f.lines(), QStringList({"K|0123,456,789:0-2:0-3", "D|1,2,3:1-3:1-2"}));

        // Selecting a row loads its groups, its choice and its boxes back into the controls.
        f.list()->setCurrentRow(0);
        QCOMPARE(f.selected(), QStringList({"0123", "456", "789"}));
        QVERIFY(f.get<QRadioButton>("radKeep")->isChecked());
        QCOMPARE(f.get<QComboBox>("cbxMax")->currentText(), QStringLiteral("2"));
        QCOMPARE(f.get<QComboBox>("cbxErrMax")->currentText(), QStringLiteral("3"));
        f.press("btnReplace");
        f.list()->setCurrentRow(1);
        QVERIFY(f.get<QRadioButton>("radDel")->isChecked());
        f.press("btnReplace");
        QCOMPARE(f.lines(), QStringList({"K|0123,456,789:0-2:0-3", "D|1,2,3:1-3:1-2"}));

        f.get<QCheckBox>("chkCanErr")->setChecked(true);
        f.get<QCheckBox>("chkCanSupErr")->setChecked(true);
        // With both tolerance boxes ticked, the settings text starts with "E|0-0" and "S|0-0"
        // lines ahead of the media lines, and every line ends in CRLF.
        QCOMPARE(qs(f.dialog->GetSettingsText()),
                 QStringLiteral("E|0-0\r\nS|0-0\r\nK|0123,456,789:0-2:0-3\r\nD|1,2,3:1-3:1-2\r\n"));
        QVERIFY(f.messages().isEmpty());
    }

    // The list saved to a ".lsm" file comes back whole from it; a bet file
    // brings its bets as lines with the choice and the boxes as they stand.
    void supMediaSavesAndImportsFiles() {
        MediaFixture f("超级媒体");
        // SetSettingsText accepts ";" as the line separator.
        const QString saved = QStringLiteral("K|0123,456,789:0-2:0-3;D|1,2,3:1-3:1-2;");
        f.dialog->SetSettingsText(cf::ui::utf8(saved));
        f.answerFile(f.dir / "推荐");
        f.press("btnSaveFile");
        QCOMPARE(qs(f.lastRequest().proposedName), QStringLiteral("媒体推荐文件.lsm"));
        QCOMPARE(typeMasks(f.lastRequest()), QStringList{"超级媒体文件(*.lsm)"});
        // The saved file holds only the media lines, separated by CRLF.
        QCOMPARE(cf::test::readBytes(f.dir / "推荐.lsm"), std::string("K|0123,456,789:0-2:0-3\r\nD|1,2,3:1-3:1-2\r\n"));

        // Clearing the list first means the import alone has to bring both lines back.
        f.press("btnClear");
        f.answerFile(f.dir / "推荐.lsm");
        f.press("btnImportFile");
        QCOMPARE(typeMasks(f.lastRequest()),
                 QStringList({"投注结果文件(*.txt)", "超级媒体文件(*.lsm)", "时时彩投注结果(*.3dc)"}));
        QCOMPARE(f.lines(), QStringList({"K|0123,456,789:0-2:0-3", "D|1,2,3:1-3:1-2"}));
        // The info line reads current index / line count, here 2/2.
        QCOMPARE(f.info(), QStringLiteral("当前序号/条件个数：2/2"));

        // The bet file has two bets, then an empty line, then 456.
        cf::test::writeBytes(f.dir / "bets.txt", "123\r\n0123,456,789\r\n\r\n456\r\n");
        f.answerFile(f.dir / "bets.txt");
        f.press("btnImportFile");
        f.get<QRadioButton>("radDel")->setChecked(true);
        f.choose("cbxMax", "1");
        f.answerFile(f.dir / "bets.txt");
        f.press("btnImportFile");
        // Each import adds two lines, 1,2,3 split from "123" and 0123,456,789 as written, using
        // the radio choice and boxes current at that moment; so the second import carries D and
        // max 1. The 456 after the empty line never appears.
        QCOMPARE(f.lines().mid(2), QStringList({"K|1,2,3:0-2:0-3", "K|0123,456,789:0-2:0-3", "D|1,2,3:0-1:0-3",
                                                "D|0123,456,789:0-1:0-3"}));
        // Two restored lines plus two imports of two lines each give 6/6.
        QCOMPARE(f.info(), QStringLiteral("当前序号/条件个数：6/6"));
        QVERIFY(f.messages().isEmpty());
    }

    void supMediaFileFailuresAreShown() {
        MediaFixture f("超级媒体");
        f.dialog->SetSettingsText("K|1,2,3:0-2:0-3\r\n");
        // A path inside a folder that does not exist makes the save fail, which must show as
        // exactly one error dialog.
        f.answerFile(f.dir / "no such folder" / "a.lsm");
        f.press("btnSaveFile");
        QCOMPARE(f.dialogs.shown.size(), size_t{1});
        QCOMPARE(qs(f.dialogs.shown[0].kind), QStringLiteral("error"));
        f.answerFile(f.dir / "missing.txt");
        f.press("btnImportFile");
        QCOMPARE(qs(f.dialogs.shown.back().text), QStringLiteral("文件不存在。"));
        // The failed import leaves the list as it was loaded.
        QCOMPARE(f.lines(), QStringList{"K|1,2,3:0-2:0-3"});
    }

    void shotAvgRangeLine_data() {
        QTest::addColumn<QStringList>("media");
        QTest::addColumn<QString>("min");
        QTest::addColumn<QString>("max");
        QTest::addColumn<QString>("settings");
        QTest::addColumn<QString>("message");
        // Each media entry is three comma-separated groups, entered below through the selectors.
        const QStringList two = {"0123,456,789", "1,4,7"};
        QTest::newRow("range first") << two << "0.35" << "0.85" << "0.35-0.85\r\n0123,456,789\r\n1,4,7\r\n" << "";
        QTest::newRow("whole numbers") << two << "1" << "2." << "1-2.\r\n0123,456,789\r\n1,4,7\r\n" << "";
        // On any refusal GetSettingsText returns an empty string and shows exactly one message.
        QTest::newRow("no media") << QStringList{} << "0.35" << "0.85" << "" << "对不起，媒体推荐投注不能为空！";
        QTest::newRow("empty minimum") << two << "" << "0.85" << "" << "对不起，请输入正确的平均命中范围值！";
        QTest::newRow("two points") << two << "0.35" << "0.8.5" << "" << "对不起，请输入正确的平均命中范围值！";
        // Both "1" and "2." pass as range values; an empty value, a second point, or a lone point
        // is refused.
        QTest::newRow("a point only") << two << "." << "0.85" << "" << "对不起，请输入正确的平均命中范围值！";
    }
    void shotAvgRangeLine() {
        QFETCH(QStringList, media);
        QFETCH(QString, min);
        QFETCH(QString, max);
        QFETCH(QString, settings);
        QFETCH(QString, message);
        MediaFixture f("平均命中");
        // A new 平均命中 dialog starts with the range 0.35 to 0.85.
        QCOMPARE(f.get<QLineEdit>("edtMinVal")->text(), QStringLiteral("0.35"));
        QCOMPARE(f.get<QLineEdit>("edtMaxVal")->text(), QStringLiteral("0.85"));
        for (const QString& text : media) {
            const QStringList groups = text.split(',');
            // Splits "0123,456,789" into the hundreds, tens and ones groups the selectors expect.
            f.select({groups[0], groups[1], groups[2]});
            f.press("btnAdd");
        }
        QCOMPARE(f.lines().size(), media.size());
        f.get<QLineEdit>("edtMinVal")->setText(min);
        f.get<QLineEdit>("edtMaxVal")->setText(max);
        // The settings text is the range line "min-max" followed by one line per media entry.
        QCOMPARE(qs(f.dialog->GetSettingsText()), settings);
        QCOMPARE(f.messages(), message.isEmpty() ? QStringList{} : QStringList{message});
    }

    void shotAvgLoadsItsTextAndImports() {
        MediaFixture f("平均命中");
        f.dialog->SetSettingsText("E|0-1;0.2-0.5;147;0123,456,789;");
        QCOMPARE(f.get<QLineEdit>("edtMinVal")->text(), QStringLiteral("0.2"));
        QCOMPARE(f.get<QLineEdit>("edtMaxVal")->text(), QStringLiteral("0.5"));
        QCOMPARE(f.lines(), QStringList({"147", "0123,456,789"}));
        f.list()->setCurrentRow(0);
        // A line written without commas, such as "147", shows as one digit per position.
        QCOMPARE(f.selected(), QStringList({"1", "4", "7"}));
        f.list()->setCurrentRow(1);
        QCOMPARE(f.selected(), QStringList({"0123", "456", "789"}));
        QCOMPARE(qs(f.dialog->GetSettingsText()), QStringLiteral("0.2-0.5\r\n147\r\n0123,456,789\r\n"));

        // Only digits and "." go into the range boxes.
        auto* min = f.get<QLineEdit>("edtMinVal");
        min->clear();
        // Letters, "-" and "x" are dropped as keys are typed, so "a0-.x4" leaves "0.4".
        QTest::keyClicks(min, "a0-.x4");
        QCOMPARE(min->text(), QStringLiteral("0.4"));
        QVERIFY(!f.get<QPushButton>("btnAssistant")->isEnabled());

        // A ".lsm" file replaces the list with the media of its lines.
        cf::test::writeBytes(f.dir / "m.lsm", "K|0123,456,789:0-2:0-3\r\nD|147,258,369:1-3:0-3\r\n");
        // Importing a ".lsm" file keeps only the media part of each line: "K|0123,456,789:0-2:0-3"
        // becomes "0123,456,789".
        f.answerFile(f.dir / "m.lsm");
        f.press("btnImportFile");
        // 平均命中 offers the same three masks as 超级媒体 but lists ".3dc" before ".lsm".
        QCOMPARE(typeMasks(f.lastRequest()),
                 QStringList({"投注结果文件(*.txt)", "时时彩投注结果(*.3dc)", "超级媒体文件(*.lsm)"}));
        QCOMPARE(f.lines(), QStringList({"0123,456,789", "147,258,369"}));
        QVERIFY(f.messages().isEmpty());
    }

    void intersectionBuildsShowsAndImports() {
        MediaFixture f("交集保留");
        f.select({"0123", "456", "789"});
        f.press("btnAdd");
        f.select({"1", "2", "3"});
        f.press("btnAdd");
        // Intersection lines are just the groups, with no choice letter and no ranges.
        QCOMPARE(f.lines(), QStringList({"0123,456,789", "1,2,3"}));
        // Loading settings replaces the lines added above with "0123,456,789" and "123".
        f.dialog->SetSettingsText("0123,456,789;123;");
        f.list()->setCurrentRow(1);
        QCOMPARE(f.selected(), QStringList({"1", "2", "3"}));
        f.list()->setCurrentRow(0);
        QCOMPARE(f.selected(), QStringList({"0123", "456", "789"}));

        const std::filesystem::path userFolder = f.dir / "user";
        std::filesystem::create_directory(userFolder);
        f.context.userFolder = userFolder;
        cf::test::writeBytes(userFolder / "bets.3dc", "147\r\n1*3\r\n\r\n999\r\n");
        f.answerFile(userFolder / "bets.3dc");
        f.press("btnImportFile");
        QCOMPARE(f.lastRequest().folder, userFolder);
        QCOMPARE(typeMasks(f.lastRequest()),
                 QStringList({"投注结果文件(*.txt)", "时时彩投注结果(*.3dc)", "所有文件(*.*)"}));
        // The ".3dc" file adds "147" and "1*3"; the empty line and the "999" after it are not
        // added.
        QCOMPARE(f.lines(), QStringList({"0123,456,789", "123", "147", "1*3"}));
        QCOMPARE(qs(f.dialog->GetSettingsText()), QStringLiteral("0123,456,789\r\n123\r\n147\r\n1*3\r\n"));

        f.answerFile(userFolder / "gone.txt");
        f.press("btnImportFile");
        // A missing file shows an information message and leaves the four lines in place.
        QCOMPARE(f.dialogs.shown.back(), (cf::test::FakeDialogs::Shown{"information", "选择的文件不存在。"}));
        QCOMPARE(f.lines().size(), 4);
    }
};

QTEST_MAIN(MediaFilterDialogsTest)
#include "media_filter_dialogs_test.moc"
