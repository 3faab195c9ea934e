// The 超级分布 dialog: its controls and defaults, lines built from them and
// shown back, the item tolerances, the media list with its bet editor and
// its import of several files, and its settings text.

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QSpinBox>
#include <QtTest>

#include "support/filter_dialog_fixture.h"
#include "ui/chip_edit_dialog.h"
#include "ui/qt_text.h"

using cf::ui::qs;
using Fixture = cf::test::FilterDialogFixture;

namespace {

// The line buildsALineAndShowsItBack expects. It has the media texts after "TJ:", each closed by
// "/". Then come the ticked rows as "M<row>:<shot min>-<shot max>+<tolerance min>-<tolerance
// max>/", so tickRow(0, {0, 5, 0, 9}) gives "M0:0-5+0-9/". Last come the item tolerance "E:0-1"
// (edtItemErrMax set to 1) and the item super tolerance "S:0-0", left at its defaults.
const std::string kLine = "TJ:0123,456,789/147,258,369/|M0:0-5+0-9/M3:0-1+0-2/|E:0-1S:0-0";

// Opens the 超级分布 dialog with an empty indicator context, so no issue is selected. Every helper
// below finds its control by object name through the fixture.
struct Dialog : Fixture {
    Dialog() : Fixture("超级分布", cf::number::IndicatorContext{}) {}
    QListWidget* media() { return get<QListWidget>("lstMt"); }
    QString count() { return get<QLabel>("lblCount")->text(); }
    // Ticks row n and sets its four spin boxes in the order shot min, shot max, tolerance min,
    // tolerance max. The names carry n, so n must be one of the rows the dialog has, 0 to 3 as
    // showsItsControls checks.
    void tickRow(int n, std::array<int, 4> values) {
        get<QCheckBox>(qPrintable(QStringLiteral("chkShot%1").arg(n)))->setChecked(true);
        const char* names[] = {"edtShotMin%1", "edtShotMax%1", "edtErrMin%1", "edtErrMax%1"};
        for (size_t i = 0; i < values.size(); ++i)
            get<QSpinBox>(qPrintable(QString::fromLatin1(names[i]).arg(n)))->setValue(values[i]);
    }
    // Gives "ticked" or "-" for the row's box, followed by the four spin boxes' shown text in
    // tickRow's order, so a whole row compares as one list.
    QStringList rowTexts(int n) {
        QStringList out{get<QCheckBox>(qPrintable(QStringLiteral("chkShot%1").arg(n)))->isChecked() ? "ticked" : "-"};
        for (const char* name : {"edtShotMin%1", "edtShotMax%1", "edtErrMin%1", "edtErrMax%1"})
            out << get<QSpinBox>(qPrintable(QString::fromLatin1(name).arg(n)))->text();
        return out;
    }
    // "添加" through the bet editor.
    void addMedia(const std::string& text) {
        // The handler is registered before the press because the editor runs modally inside the
        // button's click. A failing check in the lambda returns from the lambda only.
        cf::test::onNextModal<cf::ui::TfrmChipEdit>([text](cf::ui::TfrmChipEdit& editor) {
            QCOMPARE(editor.windowTitle(), QStringLiteral("输入媒体复式"));
            QVERIFY(editor.setMedia(text));
            editor.accept();
        });
        press("btnMtAdd");
    }
};

}  // namespace

class SupFBDialogTest : public QObject {
    Q_OBJECT
private slots:
    void showsItsControls() {
        Dialog f;
        // Help page 478; the 超级对比 dialog uses 483 and the value filters their own pages.
        QCOMPARE(f.dialog->HelpContext(), 478);
        QVERIFY(f.get<QCheckBox>("chkCanErr")->isVisible());
        QVERIFY(!f.get<QCheckBox>("chkCanSupErr")->isVisible());
        QVERIFY(f.get<QPushButton>("btnMissStat")->isVisible());
        QVERIFY(!f.get<QPushButton>("btnErrAssistant")->isVisible());
        QCOMPARE(f.get<QLabel>("lblNote")->text(), QStringLiteral("注：不符合以上条件的投注将被滤除"));
        // btnStat stays disabled because the fixture opens the dialog without the media assistant.
        QVERIFY2(!f.get<QPushButton>("btnStat")->isEnabled(), "opened without the media assistant");
        QCOMPARE(f.count(), QStringLiteral("0/0"));
        for (int n = 0; n <= 3; ++n) {
            QCOMPARE(f.rowTexts(n), (QStringList{"-", "0", "0", "0", "0"}));
            QCOMPARE(f.get<QCheckBox>(qPrintable(QStringLiteral("chkShot%1").arg(n)))->text(),
                     QStringLiteral("命中 %1 位媒体").arg(n));
            // Each row's tolerance may go up to 1000000, while the item super tolerance below
            // stops at 4.
            QCOMPARE(f.get<QSpinBox>(qPrintable(QStringLiteral("edtErrMax%1").arg(n)))->maximum(), 1000000);
        }
        QCOMPARE(f.get<QSpinBox>("edtItemSupMax")->maximum(), 4);
    }

    // Rows go out in the order 0 to 3 whatever order they show in; a
    // selected line shows in the controls again and builds the same line.
    void buildsALineAndShowsItBack() {
        Dialog f;
        f.addMedia("0123,456,789");
        f.addMedia("147,258,369");
        QCOMPARE(cf::test::itemTexts(*f.media()), (QStringList{"0123,456,789", "147,258,369"}));
        // Two media in the list and none chosen beyond them, so the label reads "2/2".
        QCOMPARE(f.count(), QStringLiteral("2/2"));
        // Row 3 is ticked before row 0, yet the built line lists M0 before M3.
        f.tickRow(3, {0, 1, 0, 2});
        f.tickRow(0, {0, 5, 0, 9});
        f.get<QCheckBox>("chkItemErr")->setChecked(true);
        f.get<QSpinBox>("edtItemErrMax")->setValue(1);
        f.get<QCheckBox>("chkItemSup")->setChecked(true);
        f.press("btnAdd");
        QCOMPARE(f.lines(), QStringList{qs(kLine)});

        // Clears the media and changes ticks and rows so that the selection below must restore all
        // of them from the line rather than keep the edited state.
        f.press("btnMtClear");
        f.get<QCheckBox>("chkShot0")->setChecked(false);
        f.get<QCheckBox>("chkItemErr")->setChecked(false);
        f.tickRow(2, {1, 1, 1, 1});
        // Clearing first makes selecting item 0 a real change, which is what loads the line into
        // the controls.
        f.list()->clearSelection();
        f.list()->item(0)->setSelected(true);
        QCOMPARE(cf::test::itemTexts(*f.media()), (QStringList{"0123,456,789", "147,258,369"}));
        QCOMPARE(f.rowTexts(3), (QStringList{"ticked", "0", "1", "0", "2"}));
        // Row 2, ticked after the line was built, goes back unticked because the line has no M2
        // part.
        QCOMPARE(f.rowTexts(2)[0], QStringLiteral("-"));
        QCOMPARE(f.rowTexts(0), (QStringList{"ticked", "0", "5", "0", "9"}));
        QVERIFY(f.get<QCheckBox>("chkItemErr")->isChecked());
        QVERIFY(f.get<QCheckBox>("chkItemSup")->isChecked());
        QCOMPARE(f.form().BuildCondition(), kLine);

        // A line with neither "E:" nor "S:" unticks both boxes. With only "E:1-2" just the item
        // tolerance comes back ticked. Both lines build back unchanged, so an unticked tolerance
        // adds no text to the line.
        f.form().ShowCondition("TJ:123/|M1:2-3+1-4/|");
        QVERIFY(!f.get<QCheckBox>("chkItemErr")->isChecked());
        QVERIFY(!f.get<QCheckBox>("chkItemSup")->isChecked());
        QCOMPARE(f.form().BuildCondition(), "TJ:123/|M1:2-3+1-4/|");
        f.form().ShowCondition("TJ:123/|M1:2-3+1-4/|E:1-2");
        QVERIFY(f.get<QCheckBox>("chkItemErr")->isChecked());
        QVERIFY(!f.get<QCheckBox>("chkItemSup")->isChecked());
        QCOMPARE(f.form().BuildCondition(), "TJ:123/|M1:2-3+1-4/|E:1-2");
    }

    // Both halves are needed. A row with no media is refused with a message. Media "123" from
    // ShowCondition with no row ticked is refused too, silently: the message count stays 1 and no
    // line is added.
    void refusesALineWithoutMediaOrRows() {
        Dialog f;
        f.tickRow(1, {0, 1, 0, 1});
        f.press("btnAdd");
        QCOMPARE(f.messages(), QStringList{"请输入至少一条媒体！"});
        f.form().ShowCondition("TJ:123/||");
        f.press("btnAdd");
        QCOMPARE(f.messages().size(), 1);
        QVERIFY(f.lines().isEmpty());
    }

    // Ticking the item tolerance enables its fields and the item super
    // tolerance, whose fields need both.
    void itemTolerancesEnableEachOther_data() {
        // err and sup are the ticks to set; the other three columns are the expected enabled
        // states.
        QTest::addColumn<bool>("err");
        QTest::addColumn<bool>("sup");
        QTest::addColumn<bool>("errFields");
        QTest::addColumn<bool>("supTick");
        QTest::addColumn<bool>("supFields");
        QTest::newRow("neither") << false << false << false << false << false;
        // The super tolerance ticked on its own stays disabled, fields included, because it
        // depends on chkItemErr.
        QTest::newRow("super alone") << false << true << false << false << false;
        QTest::newRow("tolerance") << true << false << true << true << false;
        QTest::newRow("both") << true << true << true << true << true;
    }
    void itemTolerancesEnableEachOther() {
        QFETCH(bool, err);
        QFETCH(bool, sup);
        Dialog f;
        // sup is set before err, so the expected states depend only on the final pair of ticks,
        // not on the order they were set in.
        f.get<QCheckBox>("chkItemSup")->setChecked(sup);
        f.get<QCheckBox>("chkItemErr")->setChecked(err);
        QTEST(f.get<QSpinBox>("edtItemErrMin")->isEnabled(), "errFields");
        QTEST(f.get<QSpinBox>("edtItemErrMax")->isEnabled(), "errFields");
        QTEST(f.get<QCheckBox>("chkItemSup")->isEnabled(), "supTick");
        QTEST(f.get<QSpinBox>("edtItemSupMin")->isEnabled(), "supFields");
        QTEST(f.get<QSpinBox>("edtItemSupMax")->isEnabled(), "supFields");
    }

    // The files in turn: a ".lsm" gives its media texts, a missing file ends
    // the import.
    void importsSeveralFiles() {
        Dialog f;
        // a.txt gives "123" and "4,5,6"; its empty line adds nothing. b.lsm gives only the media
        // text "0123,456,789" of its "K|…:0-2:0-3" line. gone.txt is missing, which shows the
        // message and stops, so the second a.txt is never read and "123" appears once.
        cf::test::writeBytes(f.dir / "a.txt", "123\r\n4,5,6\r\n\r\n789\r\n");
        cf::test::writeBytes(f.dir / "b.lsm", "K|0123,456,789:0-2:0-3\r\n");
        // The queued answer to the multi-file open dialog, read by the next import.
        f.dialogs.fileSets.push_back(cf::app::FilesDialogAnswer{
            {f.dir / "a.txt", f.dir / "b.lsm", f.dir / "gone.txt", f.dir / "a.txt"}, 0});
        f.press("btnMtImport");
        QCOMPARE(cf::test::itemTexts(*f.media()), (QStringList{"123", "4,5,6", "0123,456,789"}));
        QCOMPARE(f.messages(), QStringList{"文件不存在。"});
        QCOMPARE(f.dialogs.shown.front().kind, "information");
        // Three media in the list after the import, none chosen, so "0/3".
        QCOMPARE(f.count(), QStringLiteral("0/3"));
        const auto& types = f.dialogs.fileRequests.back().types;
        // The open dialog offers three file types; the third is the .lsm media file.
        QCOMPARE(types.size(), 3u);
        QCOMPARE(qs(types[2].description), QStringLiteral("超级媒体文件(*.lsm)"));
    }

    void editsTheSelectedMedia() {
        Dialog f;
        // Loads the media "1,2" and "0,1,2" with row 3 ticked. No editor handler is registered, so
        // editing row 0 ends at the format message without an editor.
        f.form().ShowCondition("TJ:1,2/0,1,2/|M3:0-0+0-0/|");
        f.media()->setCurrentRow(0);
        f.press("btnMtEdit");
        QCOMPARE(f.messages(), QStringList{"媒体格式不对，请您仔细检查！"});
        QCOMPARE(f.count(), QStringLiteral("1/2"));
        f.media()->setCurrentRow(1);
        // Row 1 opens the editor with "0,1,2", and the accepted text replaces that row in place.
        cf::test::onNextModal<cf::ui::TfrmChipEdit>([](cf::ui::TfrmChipEdit& editor) {
            QCOMPARE(editor.media(), "0,1,2");
            QVERIFY(editor.setMedia("9,8,7"));
            editor.accept();
        });
        f.press("btnMtEdit");
        QCOMPARE(cf::test::itemTexts(*f.media()), (QStringList{"1,2", "9,8,7"}));
        // Deletes the current row, row 1, leaving "1,2".
        f.press("btnMtDelete");
        QCOMPARE(cf::test::itemTexts(*f.media()), (QStringList{"1,2"}));
    }

    // Only the own tolerance goes with the line; the text comes back as it went.
    void settingsTextRoundTrip() {
        Dialog f;
        // An "E|" tolerance line, then two condition lines, each ending in CRLF.
        const std::string text = "E|0-1\r\n" + kLine + "\r\nTJ:123/|M2:0-1+0-3/|\r\n";
        f.dialog->SetSettingsText(text);
        // The lines are kLine and "TJ:123/|M2:0-1+0-3/|"; the "E|" line is not one of them.
        QCOMPARE(f.lines().size(), 2);
        QCOMPARE(f.dialog->GetSettingsText(), text);
        // ";" separates parts on input just as CRLF does. Output always uses CRLF, and the "S|"
        // part is not written back.
        f.dialog->SetSettingsText("S|0-1;" + kLine + ";");
        QCOMPARE(f.dialog->GetSettingsText(), kLine + "\r\n");
    }
};

QTEST_MAIN(SupFBDialogTest)
#include "sup_fb_dialog_test.moc"
