// The shared editing dialog chain, driven through the 常用指标 dialog: the
// condition list and its buttons, the tolerance fields, the settings text,
// the ways of leaving, and saving and loading the dialog's key.

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QSpinBox>
#include <QtTest>

#include "base/text_file.h"
#include "support/fake_dialogs.h"
#include "support/qt_find.h"
#include "support/temp_dir.h"
#include "ui/filter_dialogs/filter_dialog_registry.h"
#include "ui/filter_dialogs/kinds/flt_sum_dialog.h"
#include "ui/qt_text.h"

using cf::test::child;
using cf::test::click;
using cf::ui::qs;

namespace {

struct Fixture {
    cf::test::TempDir dir;
    cf::base::TExtIniFile config{dir / "sschmx.ini"};
    cf::test::FakeDialogs dialogs;
    cf::app::FilterDialogContext context{cf::number::emptyContext(), dialogs, config, dir.path()};
    cf::ui::TfrmFltSum dialog{context};
    Fixture() {
        dialog.setWindowTitle(QStringLiteral("常用指标"));
        dialog.show();
    }
    QListWidget* list() { return child<QListWidget>(dialog, "lstFilter"); }
    QStringList lines() {
        QStringList out;
        for (int i = 0; i < list()->count(); ++i) out << list()->item(i)->text();
        return out;
    }
    // Chooses the item and ticks the values from min to max.
    void describe(const QString& item, const QString& min, const QString& max) {
        auto* items = child<QComboBox>(dialog, "cbxSumType");
        items->setCurrentIndex(items->findText(item));
        auto* low = child<QComboBox>(dialog, "cbxMin");
        auto* high = child<QComboBox>(dialog, "cbxMax");
        low->setCurrentIndex(low->findText(min));
        emit low->activated(low->currentIndex());
        high->setCurrentIndex(high->findText(max));
        emit high->activated(high->currentIndex());
    }
    QString info() { return child<QLabel>(dialog, "lblFltCountInfo")->text(); }
};

}  // namespace

class FilterDialogChainTest : public QObject {
    Q_OBJECT
private slots:
    void buildsShowsReplacesAndDeletesConditions() {
        Fixture f;
        QVERIFY(child<QRadioButton>(f.dialog, "rdbKeep")->isChecked());
        f.describe("和数值", "0", "2");
        click(f.dialog, "btnAdd");
        child<QRadioButton>(f.dialog, "rdbRemove")->setChecked(true);
        f.describe("跨度值", "3", "5");
        click(f.dialog, "btnAdd");
        QCOMPARE(f.lines(), QStringList({"K|和数值:0,1,2", "D|跨度值:3,4,5"}));
        QCOMPARE(f.info(), QStringLiteral("当前序号/条件个数：2/2"));

        click(f.dialog, "btnAdd");
        QCOMPARE(f.lines().size(), 2);
        QCOMPARE(qs(f.dialogs.shown.back().text), QStringLiteral("当前条件已经存在，确实要再次添加吗？"));

        f.list()->setCurrentRow(0);
        QCOMPARE(child<QComboBox>(f.dialog, "cbxSumType")->currentText(), QStringLiteral("和数值"));
        QVERIFY2(child<QRadioButton>(f.dialog, "rdbKeep")->isChecked(), "selecting a line shows it");
        f.describe("和数值", "1", "1");
        click(f.dialog, "btnReplace");
        QCOMPARE(f.lines(), QStringList({"K|和数值:1", "D|跨度值:3,4,5"}));

        f.list()->setCurrentRow(0);
        click(f.dialog, "btnDelete");
        QCOMPARE(f.lines(), QStringList({"D|跨度值:3,4,5"}));
        QCOMPARE(f.info(), QStringLiteral("当前序号/条件个数：1/1"));
        click(f.dialog, "btnClear");
        QVERIFY(f.lines().isEmpty());
        QVERIFY(!child<QPushButton>(f.dialog, "btnReplace")->isEnabled());
    }

    void settingsTextCarriesTheToleranceAndTheLines() {
        Fixture f;
        f.dialog.SetSettingsText("E|1-2\r\nK|和数值:0,1;D|跨度值:3\r\n");
        QVERIFY(child<QCheckBox>(f.dialog, "chkCanErr")->isChecked());
        QCOMPARE(child<QSpinBox>(f.dialog, "edtCanErr2")->value(), 2);
        QCOMPARE(f.lines(), QStringList({"K|和数值:0,1", "D|跨度值:3"}));
        QCOMPARE(qs(f.dialog.GetSettingsText()), QStringLiteral("E|1-2\r\nK|和数值:0,1\r\nD|跨度值:3\r\n"));
        QVERIFY2(!child<QCheckBox>(f.dialog, "chkCanSupErr")->isVisible(), "only media dialogs show it");

        f.dialog.SetSettingsText("K|和数值:5");
        QVERIFY2(!child<QCheckBox>(f.dialog, "chkCanErr")->isChecked(), "no E| line unticks it");
        QVERIFY(!child<QSpinBox>(f.dialog, "edtCanErr1")->isEnabled());
        click(f.dialog, "btnClear");
        QCOMPARE(qs(f.dialog.GetSettingsText()), QString());
    }

    void onlyCloseAndEscapeCancel() {
        {
            Fixture f;
            click(f.dialog, "btnClose");
            QVERIFY(f.dialog.Cancelled);
        }
        {
            Fixture f;
            QTest::keyClick(&f.dialog, Qt::Key_Escape);
            QVERIFY(f.dialog.Cancelled);
        }
        {
            Fixture f;
            f.dialog.close();
            QVERIFY2(!f.dialog.Cancelled, "the close box keeps the edits");
            QVERIFY(!f.dialog.isVisible());
        }
    }

    void savesAndLoadsItsOwnKey() {
        Fixture f;
        const auto file = f.dir / "mine.flt";
        f.dialog.SetSettingsText("E|0-1\r\nK|和数值:0,1\r\n");
        f.dialogs.files.push_back(cf::app::FileDialogAnswer{file, 0});
        click(f.dialog, "btnSave");
        QCOMPARE(qs(cf::base::readTextFile(file).value_or("")), QStringLiteral("[过滤]\r\n常用指标=E|0-1;K|和数值:0,1;\r\n"));
        QCOMPARE(qs(f.dialogs.shown.back().text), QStringLiteral("用户定义过滤条件保存成功!"));

        click(f.dialog, "btnClear");
        f.dialogs.files.push_back(cf::app::FileDialogAnswer{file, 0});
        click(f.dialog, "btnLoad");
        QCOMPARE(f.lines(), QStringList({"K|和数值:0,1"}));
        QVERIFY(child<QCheckBox>(f.dialog, "chkCanErr")->isChecked());

        f.dialogs.files.push_back(cf::app::FileDialogAnswer{f.dir / "gone.flt", 0});
        click(f.dialog, "btnLoad");
        QCOMPARE(qs(f.dialogs.shown.back().text), QStringLiteral("对不起，打开文件失败！\r\n文件格式错误或文件已损坏！"));
        QCOMPARE(f.lines(), QStringList({"K|和数值:0,1"}));
    }

    void editSettingsKeepsTheTextWhenCancelled() {
        cf::test::TempDir dir;
        cf::base::TExtIniFile config{dir / "sschmx.ini"};
        cf::test::FakeDialogs dialogs;
        const cf::app::FilterDialogContext context{cf::number::emptyContext(), dialogs, config, dir.path()};
        std::string settings = "K|和数值:1\r\n";
        QTimer::singleShot(0, [] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            QCOMPARE(dialog->windowTitle(), QStringLiteral("常用指标"));
            click(*dialog, "btnClear");
            click(*dialog, "btnClose");
        });
        QVERIFY(!cf::ui::EditSettings("常用指标", settings, context, nullptr));
        QCOMPARE(qs(settings), QStringLiteral("K|和数值:1\r\n"));
        QVERIFY(!cf::ui::hasFilterDialog("不是过滤"));
    }
};

QTEST_MAIN(FilterDialogChainTest)
#include "filter_dialog_chain_test.moc"
