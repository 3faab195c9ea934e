// The draw update dialog fetching two days of draws from a feed folder
// served through file URLs (the same fetch as over HTTP).

#include <QCheckBox>
#include <QDateEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <QtTest>

#include "app/config_keys.h"
#include "app/draw_update.h"
#include "base/text_file.h"
#include "support/fake_dialogs.h"
#include "support/qt_find.h"
#include "support/temp_dir.h"
#include "ui/draw_update_dialog.h"

namespace {

using Shown = cf::test::FakeDialogs::Shown;

using cf::test::child;

}  // namespace

class DrawUpdateDialogTest : public QObject {
    Q_OBJECT
private slots:
    void updatesARangeOfDaysAndKeepsTheOption() {
        cf::test::TempDir home;
        cf::base::ProgramFolder folder(home.path());
        cf::base::TExtIniFile config(folder.path("sschmx.ini"));
        cf::data::Tdm3D db(folder, 1);
        cf::test::FakeDialogs dialogs;
        const auto feed = home.path() / "server";
        std::filesystem::create_directories(feed / "data" / "jxssc");
        QVERIFY(cf::base::writeTextFile(feed / "data" / "jxssc" / "20250120.xml",
                                        "<data><row qh=\"250120001\" hm=\"12345\" rq=\"2025-01-20\" sj=\"09:08\"/>"
                                        "<row qh=\"250120002\" hm=\"67890\" rq=\"2025-01-20\" sj=\"09:18\"/></data>"));
        cf::app::writeKey(config, cf::app::config::kServerBase, "file://" + feed.string() + "/");
        cf::app::writeKey(config, cf::app::config::kNotUseProxy, true);

        cf::ui::TfrmDataUpdate dialog(db, config, folder, dialogs);
        dialog.show();
        QCOMPARE(dialog.windowTitle(), QStringLiteral("开奖数据更新"));
        QVERIFY(!child<QSpinBox>(dialog, "edtTopData")->isEnabled());
        child<QCheckBox>(dialog, "chkKeepData")->setChecked(true);
        child<QSpinBox>(dialog, "edtTopData")->setValue(1);
        child<QDateEdit>(dialog, "dtpBegin")->setDate(QDate(2025, 1, 20));
        child<QDateEdit>(dialog, "dtpEnd")->setDate(QDate(2025, 1, 21));
        QTest::mouseClick(child<QPushButton>(dialog, "btnUpdate"), Qt::LeftButton);

        auto* details = child<QListWidget>(dialog, "lstUpdateInfo");
        QCOMPARE(details->count(), 3);
        QCOMPARE(details->item(0)->text(), QStringLiteral("250120001期数据更新成功！"));
        QCOMPARE(details->item(2)->text(), QStringLiteral("更新20250121数据出现错误，更新失败！"));
        QCOMPARE(dialogs.shown, (std::vector<Shown>{{"information", std::string(cf::app::kDrawUpdateDone)}}));
        QCOMPARE(db.ResultOf("250120002"), std::string("890"));
        QCOMPARE(db.ResultOf("250120001"), std::string());  // only the newest draw is kept
        QVERIFY(child<QPushButton>(dialog, "btnUpdate")->isEnabled());

        QTest::mouseClick(child<QPushButton>(dialog, "btnClose"), Qt::LeftButton);
        QVERIFY(cf::app::readKey(config, cf::app::config::kKeepData));
        QCOMPARE(cf::app::readKey(config, cf::app::config::kTopData), std::string("1"));
    }

    // "停止更新" is heard while the update runs: no day is fetched after it,
    // and the history is still reloaded.
    void stopEndsTheUpdate() {
        cf::test::TempDir home;
        cf::base::ProgramFolder folder(home.path());
        cf::base::TExtIniFile config(folder.path("sschmx.ini"));
        cf::data::Tdm3D db(folder, 1);
        cf::test::FakeDialogs dialogs;
        cf::app::writeKey(config, cf::app::config::kServerBase, "file://" + (home.path() / "none").string() + "/");
        cf::ui::TfrmDataUpdate dialog(db, config, folder, dialogs);
        dialog.show();
        child<QDateEdit>(dialog, "dtpBegin")->setDate(QDate(2025, 1, 1));
        child<QDateEdit>(dialog, "dtpEnd")->setDate(QDate(2025, 1, 31));
        auto* stop = child<QPushButton>(dialog, "btnStop");
        QTimer::singleShot(0, stop, [stop] {
            QVERIFY(stop->isEnabled());
            QTest::mouseClick(stop, Qt::LeftButton);
        });
        QTest::mouseClick(child<QPushButton>(dialog, "btnUpdate"), Qt::LeftButton);
        QCOMPARE(child<QListWidget>(dialog, "lstUpdateInfo")->count(), 0);
        QCOMPARE(dialogs.shown, (std::vector<Shown>{{"information", std::string(cf::app::kDrawUpdateDone)}}));
        QVERIFY(!stop->isEnabled());
    }
};

QTEST_MAIN(DrawUpdateDialogTest)
#include "draw_update_dialog_test.moc"
