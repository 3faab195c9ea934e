// The 超级对比 dialog: its controls and defaults, lines built from them and
// shown back, the media list travelling in the settings text, adding media
// into the media table, deleting, clearing and importing media.

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTreeWidget>
#include <QtTest>

#include "data/dm_3d.h"
#include "support/filter_dialog_fixture.h"
#include "ui/chip_media_dialog.h"
#include "ui/qt_text.h"

using cf::ui::qs;
using Fixture = cf::test::FilterDialogFixture;

namespace {

// The expected line: first name and media, "-", second name and media, then ":" with the range
// cbxMin~cbxMax and, after "|", the range cbxErrMin~cbxErrMax. Its -1~1 and -2~2 are the defaults
// showsItsControls checks.
const std::string kLine = "MA|0123,456,789-MB|147,258,369:-1~1|-2~2";
// The media table line of the settings text: entries "name|media" joined by a backslash.
const std::string kTable = "MA|0123,456,789\\MB|147,258,369";

// Opens the 超级对比 dialog with issue 240101004 selected. addsMediaToTheMediaTable finds that issue
// as LotIssue in the stored rows.
struct Dialog : Fixture {
    Dialog() : Fixture("超级对比", atIssue()) {}
    static cf::number::IndicatorContext atIssue() {
        cf::number::IndicatorContext at;
        at.selectedIssue = "240101004";
        return at;
    }
    QTreeWidget* rows() { return get<QTreeWidget>("lvwMTData"); }
    // Each table row as "<column 0>|<column 1>", that is name and media.
    QStringList rowTexts() {
        QStringList out;
        for (int i = 0; i < rows()->topLevelItemCount(); ++i)
            out << rows()->topLevelItem(i)->text(0) + "|" + rows()->topLevelItem(i)->text(1);
        return out;
    }
    QStringList names(const char* box) {
        QStringList out;
        auto* combo = get<QComboBox>(box);
        for (int i = 0; i < combo->count(); ++i) out << combo->itemText(i);
        return out;
    }
    // "添加" through the media editor.
    void addMedia(const std::string& name, const std::string& media) {
        // The name goes in as the edit text of the editor's name combo before the media is set and
        // the editor accepted.
        cf::test::onNextModal<cf::ui::TfrmChipMedia>([name, media](cf::ui::TfrmChipMedia& editor) {
            cf::test::child<QComboBox>(editor, "cbxMTName")->setEditText(qs(name));
            QVERIFY(editor.setMedia(media));
            editor.accept();
        });
        press("btnMtAdd");
    }
};

}  // namespace

class SupMCompDialogTest : public QObject {
    Q_OBJECT
private slots:
    void showsItsControls() {
        Dialog f;
        QCOMPARE(f.dialog->HelpContext(), 483);
        QCOMPARE(f.get<QPushButton>("btnHelp")->text(), QStringLiteral("帮 助"));
        // Ticking chkCanErr is what shows and enables chkCanSupErr here.
        f.get<QCheckBox>("chkCanErr")->setChecked(true);
        QVERIFY(f.get<QCheckBox>("chkCanSupErr")->isVisible());
        QVERIFY(f.get<QCheckBox>("chkCanSupErr")->isEnabled());
        QVERIFY(f.get<QPushButton>("btnMissStat")->isVisible());
        QVERIFY(!f.get<QPushButton>("btnErrAssistant")->isVisible());
        QVERIFY2(!f.get<QPushButton>("btnAssistant")->isEnabled(), "opened without the media assistant");
        QCOMPARE(f.get<QLabel>("lblNote")->text(), QStringLiteral("注：不符合以上条件的投注将被滤除"));
        // The range boxes offer -3 to 3.
        QCOMPARE(f.names("cbxMin"), (QStringList{"-3", "-2", "-1", "0", "1", "2", "3"}));
        QStringList chosen;
        for (const char* box : {"cbxMin", "cbxMax", "cbxErrMin", "cbxErrMax"}) chosen << f.get<QComboBox>(box)->currentText();
        QCOMPARE(chosen, (QStringList{"-1", "1", "-2", "2"}));
        QCOMPARE(f.rows()->headerItem()->text(0), QStringLiteral("媒体名称"));
        QCOMPARE(f.rows()->headerItem()->text(1), QStringLiteral("预测结果"));
        QCOMPARE(f.rows()->columnWidth(0), 100);
    }

    // Choosing a name shows its media beside it; a selected line shows in
    // the controls and builds the same line.
    void buildsALineAndShowsItBack() {
        Dialog f;
        // A settings text holding only the table line fills both name boxes but leaves cbxMTName2
        // with no current text.
        f.dialog->SetSettingsText(kTable + "\r\n");
        QCOMPARE(f.names("cbxMTName1"), (QStringList{"MA", "MB"}));
        QCOMPARE(f.names("cbxMTName2"), (QStringList{"MA", "MB"}));
        QCOMPARE(f.get<QComboBox>("cbxMTName2")->currentText(), QString());
        // Qt emits activated only on user interaction, so the test emits it by hand after
        // choosing. edtMedia1 is filled with MA's media from that signal.
        f.choose("cbxMTName1", "MA");
        emit f.get<QComboBox>("cbxMTName1")->activated(0);
        f.choose("cbxMTName2", "MB");
        emit f.get<QComboBox>("cbxMTName2")->activated(1);
        // The surrounding spaces are trimmed: kLine holds "147,258,369" without them.
        f.get<QLineEdit>("edtMedia2")->setText(" 147,258,369 ");
        f.press("btnAdd");
        QCOMPARE(f.lines(), QStringList{qs(kLine)});

        // A line whose names are not in the media table still shows and builds back unchanged.
        f.form().ShowCondition("X-1|1,2,3-Y:2|4,5,6:-3~0|-3~3");
        QCOMPARE(f.form().BuildCondition(), "X-1|1,2,3-Y:2|4,5,6:-3~0|-3~3");
        f.list()->clearSelection();
        // Selecting kLine again restores MA, its media and the cbxErrMax value 2 over what the
        // previous line showed.
        f.list()->item(0)->setSelected(true);
        QCOMPARE(f.get<QComboBox>("cbxMTName1")->currentText(), QStringLiteral("MA"));
        QCOMPARE(f.get<QLineEdit>("edtMedia1")->text(), QStringLiteral("0123,456,789"));
        QCOMPARE(f.get<QComboBox>("cbxErrMax")->currentText(), QStringLiteral("2"));
        QCOMPARE(f.form().BuildCondition(), kLine);
    }

    // The media table line goes first, also when empty; the list comes back
    // from it.
    void settingsTextCarriesTheMediaList() {
        Dialog f;
        // With nothing loaded there is no table line either.
        QCOMPARE(f.dialog->GetSettingsText(), "");
        // The order written back is tolerance lines, then the table line, then the condition
        // lines.
        const std::string text = "E|0-1\r\nS|0-1\r\n" + kTable + "\r\n" + kLine + "\r\n";
        f.dialog->SetSettingsText(text);
        QCOMPARE(f.rowTexts(), (QStringList{"MA|0123,456,789", "MB|147,258,369"}));
        QCOMPARE(f.lines(), QStringList{qs(kLine)});
        QCOMPARE(f.dialog->GetSettingsText(), text);

        // The empty part before the first ";" is an empty table, which clears the rows and the
        // name boxes. The table line is still written back first, empty, so the text starts with
        // CRLF.
        f.dialog->SetSettingsText(";" + kLine + ";");
        QVERIFY(f.rowTexts().isEmpty());
        QVERIFY(f.names("cbxMTName1").isEmpty());
        QCOMPARE(f.dialog->GetSettingsText(), "\r\n" + kLine + "\r\n");
        // With the lines cleared and the table empty, the settings text is empty again.
        f.press("btnClear");
        QCOMPARE(f.dialog->GetSettingsText(), "");
    }

    // Added media are stored for the selected issue; a name keeps no
    // separator of the table.
    void addsMediaToTheMediaTable() {
        Dialog f;
        cf::data::Tdm3D db(f.dir / "media.db", 1);
        f.context.database = &db;
        // "|" separates name and media in the table, so the name "M|1" is kept as "M_1".
        f.addMedia("M|1", "12,34,5");
        QCOMPARE(f.rowTexts(), QStringList{"M_1|12,34,5"});
        QCOMPARE(f.names("cbxMTName2"), QStringList{"M_1"});
        QCOMPARE(db.MediaNames(), std::vector<std::string>{"M_1"});
        // The 4 stored with "12,34,5" matches 2×2×1, the group sizes multiplied. The "9,8,7"
        // stored below gives 1.
        QCOMPARE(db.ScalarText("SELECT Commend || ':' || FsCount FROM FL_MediaCommend WHERE LotID = 1 AND "
                               "LotIssue = '240101004'",
                               {}, ""),
                 "12,34,5:4");

        // Double click: the name stays, the media is replaced and stored again.
        cf::test::onNextModal<cf::ui::TfrmChipMedia>([](cf::ui::TfrmChipMedia& editor) {
            QCOMPARE(editor.mediaName(), "M_1");
            QVERIFY(!cf::test::child<QComboBox>(editor, "cbxMTName")->isEnabled());
            QCOMPARE(editor.media(), "12,34,5");
            QVERIFY(editor.setMedia("9,8,7"));
            editor.accept();
        });
        // A double click opens the editor with the name fixed and its combo disabled. The media is
        // replaced in the row and in the store, and no message shows.
        emit f.rows()->itemDoubleClicked(f.rows()->topLevelItem(0), 0);
        QCOMPARE(f.rowTexts(), QStringList{"M_1|9,8,7"});
        QCOMPARE(db.ScalarText("SELECT Commend || ':' || FsCount FROM FL_MediaCommend", {}, ""), "9,8,7:1");
        QVERIFY(f.messages().isEmpty());

        // Without the table saving fails: the error message shows, yet the media still joins the
        // list.
        QVERIFY(db.ExecCommand("DROP TABLE FL_MediaCommend"));
        f.addMedia("MB", "1,2,3");
        QCOMPARE(f.messages(), QStringList{"保存媒体投注时出现错误!"});
        QCOMPARE(f.rowTexts(), (QStringList{"M_1|9,8,7", "MB|1,2,3"}));
    }

    void deletesAndClearsTheList() {
        Dialog f;
        // Four entries; rows 1 and 3 are selected together, and one delete removes both and their
        // names from both boxes.
        f.dialog->SetSettingsText("A|1\\B|2\\C|3\\D|4\r\n");
        f.rows()->topLevelItem(1)->setSelected(true);
        f.rows()->topLevelItem(3)->setSelected(true);
        f.press("btnMtDelete");
        QCOMPARE(f.rowTexts(), (QStringList{"A|1", "C|3"}));
        QCOMPARE(f.names("cbxMTName1"), (QStringList{"A", "C"}));
        QCOMPARE(f.names("cbxMTName2"), (QStringList{"A", "C"}));

        // Clearing asks first. No answer is queued, so the question counts as a no and both rows
        // stay.
        f.press("btnMtClear");
        QCOMPARE(f.messages(), QStringList{"确实要删除所有媒体数据吗？"});
        QCOMPARE(f.rowTexts().size(), 2);
        f.dialogs.answers.push_back(true);
        f.press("btnMtClear");
        QVERIFY(f.rowTexts().isEmpty());
        QVERIFY(f.names("cbxMTName2").isEmpty());
        // On an empty list clearing asks nothing: the message count stays at 2.
        f.press("btnMtClear");
        QCOMPARE(f.messages().size(), 2);
    }

    // The entries come out last line first, their names in both boxes.
    void importsAMediaFile() {
        Dialog f;
        // "B|12" does not come in, " C " is trimmed to "C", and the entries come out in reverse
        // order.
        cf::test::writeBytes(f.dir / "m.mdc", "A|1,2,3\r\nB|12\r\n C |4,5,6\r\n");
        f.dialogs.files.push_back(cf::app::FileDialogAnswer{f.dir / "m.mdc", 0});
        f.press("btnMtImport");
        QCOMPARE(f.rowTexts(), (QStringList{"C|4,5,6", "A|1,2,3"}));
        QCOMPARE(f.names("cbxMTName1"), (QStringList{"C", "A"}));
        QCOMPARE(qs(f.dialogs.fileRequests.back().types.front().description), QStringLiteral("媒体投注文件(*.mdc)"));
        // A missing file shows the message and leaves the two rows as they were.
        f.dialogs.files.push_back(cf::app::FileDialogAnswer{f.dir / "gone.mdc", 0});
        f.press("btnMtImport");
        QCOMPARE(f.messages(), QStringList{"文件不存在。"});
        QCOMPARE(f.rowTexts().size(), 2);
    }
};

QTEST_MAIN(SupMCompDialogTest)
#include "sup_mcomp_dialog_test.moc"
