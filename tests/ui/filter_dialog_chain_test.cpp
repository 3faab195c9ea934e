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
#include "support/filter_dialog_fixture.h"
#include "ui/filter_dialogs/filter_dialog_registry.h"
#include "ui/qt_text.h"

using cf::test::click;
using cf::ui::qs;

namespace {

// The 常用指标 dialog with no draws at all.
struct Fixture : cf::test::FilterDialogFixture {
    // Opens the dialog by its kind name with a context that holds no draws, so every step below
    // works without history.
    Fixture() : FilterDialogFixture("常用指标", cf::number::emptyContext()) {}

    // Chooses the item and ticks the values from min to max.
    void describe(const QString& item, const QString& min, const QString& max) {
        // The item is chosen before the bounds, so the values ticked from min to max are those the
        // chosen item offers.
        choose("cbxSumType", item);
        pick("cbxMin", min);
        pick("cbxMax", max);
    }
    // The bounds act on the user's pick only.
    void pick(const char* box, const QString& value) {
        // QComboBox only emits activated for a user's choice, not for a choice made in code, so
        // the signal is emitted here by hand to reach the handler that ticks the values.
        choose(box, value);
        auto* combo = get<QComboBox>(box);
        emit combo->activated(combo->currentIndex());
    }
    // Reads the label that reports the current position and the number of conditions.
    QString info() { return get<QLabel>("lblFltCountInfo")->text(); }
};

}  // namespace

// Each slot builds its own fixture or context, so no dialog state carries from one test to the
// next.
class FilterDialogChainTest : public QObject {
    Q_OBJECT
private slots:
    // Each kind opens a dialog of its own, whose help button has a page.
    void everyKindHasItsDialogAndHelpPage() {
        // Each pair is a kind name and the help context its dialog must report; 交集滤除 and 交集保留
        // share 451.
        const std::pair<const char*, int> kinds[] = {
            {"单值排除", 443}, {"常用指标", 442}, {"个数过滤", 446}, {"振幅过滤", 470}, {"余数过滤", 477},
            {"比例过滤", 476}, {"奇偶过滤", 458}, {"大小过滤", 471}, {"012路过滤", 472}, {"相对大小", 473},
            {"特征过滤", 447}, {"数据类型", 444}, {"历史开奖", 450}, {"历史个数", 448}, {"号码遗传", 474},
            {"遗漏总值", 475}, {"邻期组合", 460}, {"3D变换", 452}, {"号码生克", 449}, {"二码过滤", 455},
            {"差值组合", 456}, {"合值组合", 469}, {"加胆过滤", 445}, {"匹配过滤", 453}, {"超级媒体", 457},
            {"平均命中", 459}, {"交集滤除", 451}, {"交集保留", 451}, {"超级分布", 478}, {"超级对比", 483}};
        // A context is built by hand here because each kind needs its own dialog, which the
        // single-kind Fixture cannot give; the INI file lives in the temporary folder.
        cf::test::TempDir dir;
        cf::base::TExtIniFile config{dir / "sschmx.ini"};
        cf::test::FakeDialogs dialogs;
        const cf::app::FilterDialogContext context{cf::number::emptyContext(), dialogs, config, dir.path()};
        for (const auto& [name, help] : kinds) {
            // QVERIFY2 takes the kind's name, so a failure names the kind that has no dialog or no
            // page.
            const auto dialog = cf::ui::createFilterDialog(name, context, nullptr);
            QVERIFY2(dialog, name);
            QCOMPARE(dialog->HelpContext(), help);
            // The page is looked up in the source tree, named by the help number, so 442 must be
            // share/help/442.htm.
            const auto page = std::filesystem::path(CF_SOURCE_DIR) / "share" / "help" / (std::to_string(help) + ".htm");
            QVERIFY2(std::filesystem::exists(page), name);
        }
    }

    void buildsShowsReplacesAndDeletesConditions() {
        Fixture f;
        // A new dialog starts on keep.
        QVERIFY(f.get<QRadioButton>("rdbKeep")->isChecked());
        f.describe("和数值", "0", "2");
        f.press("btnAdd");
        f.get<QRadioButton>("rdbRemove")->setChecked(true);
        f.describe("跨度值", "3", "5");
        f.press("btnAdd");
        // K marks keep and D marks remove, followed by the item and every value from min to max,
        // so 0 to 2 gives 0,1,2.
        QCOMPARE(f.lines(), QStringList({"K|和数值:0,1,2", "D|跨度值:3,4,5"}));
        // After two adds the newest line is current, so the label reads 2/2.
        QCOMPARE(f.info(), QStringLiteral("当前序号/条件个数：2/2"));

        // The controls still describe the second line, so this is a duplicate; the dialog asks
        // first, and with the answer the fixture gives, the list stays at two lines.
        f.press("btnAdd");
        QCOMPARE(f.lines().size(), 2);
        QCOMPARE(f.messages().back(), QStringLiteral("当前条件已经存在，确实要再次添加吗？"));

        // Selecting a line loads it back into the controls, including the keep or remove choice.
        f.list()->setCurrentRow(0);
        QCOMPARE(f.get<QComboBox>("cbxSumType")->currentText(), QStringLiteral("和数值"));
        QVERIFY2(f.get<QRadioButton>("rdbKeep")->isChecked(), "selecting a line shows it");
        f.describe("和数值", "1", "1");
        // Replace rewrites the selected line in place; a range of 1 to 1 gives the single value 1.
        f.press("btnReplace");
        QCOMPARE(f.lines(), QStringList({"K|和数值:1", "D|跨度值:3,4,5"}));

        f.list()->setCurrentRow(0);
        // Delete removes the selected row, and the label then reads 1/1.
        f.press("btnDelete");
        QCOMPARE(f.lines(), QStringList({"D|跨度值:3,4,5"}));
        QCOMPARE(f.info(), QStringLiteral("当前序号/条件个数：1/1"));
        f.press("btnClear");
        QVERIFY(f.lines().isEmpty());
        // With no lines left there is nothing to replace, so Replace is disabled.
        QVERIFY(!f.get<QPushButton>("btnReplace")->isEnabled());
    }

    void settingsTextCarriesTheToleranceAndTheLines() {
        Fixture f;
        // The E| line carries the tolerance range; conditions may be split by ';' or by CRLF, and
        // each one becomes a line of its own.
        f.dialog->SetSettingsText("E|1-2\r\nK|和数值:0,1;D|跨度值:3\r\n");
        QVERIFY(f.get<QCheckBox>("chkCanErr")->isChecked());
        QCOMPARE(f.get<QSpinBox>("edtCanErr2")->value(), 2);
        QCOMPARE(f.lines(), QStringList({"K|和数值:0,1", "D|跨度值:3"}));
        // Read back, the E| line comes first, followed by one condition per CRLF-ended line.
        QCOMPARE(qs(f.dialog->GetSettingsText()), QStringLiteral("E|1-2\r\nK|和数值:0,1\r\nD|跨度值:3\r\n"));
        QVERIFY2(!f.get<QCheckBox>("chkCanSupErr")->isVisible(), "only media dialogs show it");

        // A text with no E| line turns the tolerance off, and its spin boxes are disabled.
        f.dialog->SetSettingsText("K|和数值:5");
        QVERIFY2(!f.get<QCheckBox>("chkCanErr")->isChecked(), "no E| line unticks it");
        QVERIFY(!f.get<QSpinBox>("edtCanErr1")->isEnabled());
        f.press("btnClear");
        // With no lines and no tolerance, the settings text is empty.
        QCOMPARE(qs(f.dialog->GetSettingsText()), QString());
    }

    // Each way of leaving gets a fresh fixture, since each one ends its dialog.
    void onlyCloseAndEscapeCancel() {
        {
            Fixture f;
            f.press("btnClose");
            QVERIFY(f.dialog->Cancelled);
        }
        {
            Fixture f;
            QTest::keyClick(f.dialog.get(), Qt::Key_Escape);
            QVERIFY(f.dialog->Cancelled);
        }
        {
            Fixture f;
            // Closing through the window's close box hides the dialog but leaves Cancelled unset.
            f.dialog->close();
            QVERIFY2(!f.dialog->Cancelled, "the close box keeps the edits");
            QVERIFY(!f.dialog->isVisible());
        }
    }

    void savesAndLoadsItsOwnKey() {
        Fixture f;
        const auto file = f.dir / "mine.flt";
        f.dialog->SetSettingsText("E|0-1\r\nK|和数值:0,1\r\n");
        // Queues the path that the next file dialog returns.
        f.dialogs.files.push_back(cf::app::FileDialogAnswer{file, 0});
        f.press("btnSave");
        // The file is saved as an INI section [过滤] with the kind as the key; the lines are joined
        // with ';' and a trailing ';', with the E| line first.
        QCOMPARE(qs(cf::base::readTextFile(file).value_or("")), QStringLiteral("[过滤]\r\n常用指标=E|0-1;K|和数值:0,1;\r\n"));
        QCOMPARE(f.messages().back(), QStringLiteral("用户定义过滤条件保存成功!"));

        f.press("btnClear");
        f.dialogs.files.push_back(cf::app::FileDialogAnswer{file, 0});
        // Loading the same file after Clear restores the line and, from E|0-1, ticks the
        // tolerance.
        f.press("btnLoad");
        QCOMPARE(f.lines(), QStringList({"K|和数值:0,1"}));
        QVERIFY(f.get<QCheckBox>("chkCanErr")->isChecked());

        f.dialogs.files.push_back(cf::app::FileDialogAnswer{f.dir / "gone.flt", 0});
        f.press("btnLoad");
        // A missing file shows the format error and leaves the current lines as they were.
        QCOMPARE(f.messages().back(), QStringLiteral("对不起，打开文件失败！\r\n文件格式错误或文件已损坏！"));
        QCOMPARE(f.lines(), QStringList({"K|和数值:0,1"}));
    }

    // EditSettings runs the dialog modally, so the dialog is driven from a zero-delay timer that
    // fires inside its event loop.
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
            // Clearing and then leaving by Close cancels, so EditSettings returns false and the
            // caller's text stays as it was before the clear.
            click(*dialog, "btnClear");
            click(*dialog, "btnClose");
        });
        QVERIFY(!cf::ui::EditSettings("常用指标", settings, context, nullptr));
        QCOMPARE(qs(settings), QStringLiteral("K|和数值:1\r\n"));
        // An unknown name has no dialog.
        QVERIFY(!cf::ui::hasFilterDialog("不是过滤"));
    }
};

// The moc include is needed because the Q_OBJECT class is defined in this .cpp.
QTEST_MAIN(FilterDialogChainTest)
#include "filter_dialog_chain_test.moc"
