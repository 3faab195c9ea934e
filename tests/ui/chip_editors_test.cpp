// The bet editors of the media dialogs: TfrmChipEdit presets from a media
// text and reads back the three selections; TfrmChipMedia also names the
// media from the media table and counts digits and straight codes.

#include <QComboBox>
#include <QLabel>
#include <QtTest>

#include "data/dm_3d.h"
#include "support/qt_find.h"
#include "support/temp_dir.h"
#include "ui/chip_media_dialog.h"
#include "ui/qt_text.h"

using cf::ui::qs;

namespace {

// "机选" draws from here; these tests do not press it.
int noRandom(int lo, int) { return lo; }

}  // namespace

class ChipEditorsTest : public QObject {
    Q_OBJECT
private slots:
    void presetsFromAMediaText_data() {
        QTest::addColumn<QString>("media");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<QString>("readBack");
        QTest::newRow("compound") << "0123,456,789" << true << "0123,456,789";
        QTest::newRow("straight code") << "123" << true << "1,2,3";
        QTest::newRow("other text on every position") << "12" << true << "12,12,12";
        QTest::newRow("empty") << "" << false << "5,6,7";
        QTest::newRow("two groups") << "1,2" << false << "5,6,7";
        QTest::newRow("four groups") << "1,2,3,4" << false << "5,6,7";
    }
    void presetsFromAMediaText() {
        QFETCH(QString, media);
        QFETCH(bool, shown);
        QFETCH(QString, readBack);
        cf::ui::TfrmChipEdit editor(noRandom, nullptr);
        QVERIFY(editor.setMedia("5,6,7"));
        QCOMPARE(editor.setMedia(cf::ui::utf8(media)), shown);
        QCOMPARE(qs(editor.media()), readBack);
        QCOMPARE(cf::test::child<QPushButton>(editor, "btnOk")->text(), QStringLiteral("确 定"));
        QCOMPARE(cf::test::child<QPushButton>(editor, "btnCancel")->text(), QStringLiteral("取 消"));
    }

    // The label follows every change of a selection: digits chosen and the
    // straight codes they give.
    void countsDigitsAndStraightCodes() {
        cf::ui::TfrmChipMedia editor(nullptr, noRandom, nullptr);
        QCOMPARE(editor.windowTitle(), QStringLiteral("媒体投主编辑"));
        auto* label = cf::test::child<QLabel>(editor, "lblChipCount");
        QCOMPARE(label->text(), QStringLiteral("您选择了 0 个号码 ，  共 0 注"));
        QVERIFY(editor.setMedia("12,34,5"));
        QCOMPARE(label->text(), QStringLiteral("您选择了 5 个号码 ，  共 4 注"));
        cf::test::click(*cf::test::child<QWidget>(editor, "fraOne"), "Num9");
        QCOMPARE(label->text(), QStringLiteral("您选择了 6 个号码 ，  共 8 注"));
        QCOMPARE(editor.straightCount(), 8);
        QCOMPARE(qs(editor.media()), QStringLiteral("12,34,59"));
    }

    // The names come from the media table of the current game; a listed
    // media's name is shown and cannot be changed.
    void namesTheMedia() {
        cf::test::TempDir dir;
        cf::data::Tdm3D db(dir / "media.db", 1);
        QVERIFY(db.SaveMedia("MB", "240101001", 1, 1, "123"));
        QVERIFY(db.SaveMedia("MA", "240101002", 1, 1, "456"));
        QVERIFY(db.SaveMedia("other game", "240101001", 1, 2, "789"));
        cf::ui::TfrmChipMedia editor(&db, noRandom, nullptr);
        auto* names = cf::test::child<QComboBox>(editor, "cbxMTName");
        QStringList offered;
        for (int i = 0; i < names->count(); ++i) offered << names->itemText(i);
        QCOMPARE(offered, (QStringList{"MA", "MB"}));
        QVERIFY(names->isEditable());
        QCOMPARE(names->currentText(), QString());
        names->setEditText(QStringLiteral("新媒体"));
        QCOMPARE(qs(editor.mediaName()), QStringLiteral("新媒体"));

        editor.showFixedName("MB");
        QCOMPARE(qs(editor.mediaName()), QStringLiteral("MB"));
        QVERIFY(!names->isEnabled());
    }
};

QTEST_MAIN(ChipEditorsTest)
#include "chip_editors_test.moc"
