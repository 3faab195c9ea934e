// The bet tools opened from the main window's menus: each works on the bet
// set and the list shows what it left in the working file.

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include "support/fake_dialogs.h"
#include "support/main_window_program.h"
#include "support/qt_find.h"
#include "support/temp_dir.h"
#include "ui/abs_keep_dialog.h"
#include "ui/add_chip_dialog.h"
#include "ui/bet_list_view.h"
#include "ui/check_select_chip_dialog.h"
#include "ui/chip_code_replace_dialog.h"
#include "ui/merge_bets_dialog.h"
#include "ui/rand_select_dialog.h"
#include "ui/result_analysis_dialog.h"
#include "ui/vouch_dialog.h"

namespace {

using cf::test::child;
using cf::test::click;

// Ten draws with ids 260101001 to 260101010, an empty third field, and times from 10:10 to 10:19.
// The zero pad is dropped at i = 9, so "10" keeps the id nine digits long.
std::vector<cf::number::Draw> draws() {
    const char* codes[] = {"123", "456", "789", "111", "905", "372", "648", "210", "555", "087"};
    std::vector<cf::number::Draw> out;
    for (int i = 0; i < 10; ++i)
        out.push_back({"2601010" + std::string(i < 9 ? "0" : "") + std::to_string(i + 1), codes[i], "",
                       "2026-01-01 10:" + std::to_string(10 + i) + ":00"});
    return out;
}

// The main window over ten draws, with a bet set of its own.
struct Program {
    // home is declared first so its path exists when program is built; the four members after
    // program are references into it.
    cf::test::TempDir home;
    cf::test::MainWindowProgram program{home.path(), draws()};
    cf::test::FakeDialogs& dialogs = program.dialogs;
    cf::base::TExtIniFile& config = program.config;
    cf::app::MainSession& session = program.session;
    std::unique_ptr<cf::ui::MainWindow>& window = program.window;

    // The bet set is seeded straight into the session list, without using the window.
    explicit Program(const cf::bets::CodeList& bets) { session.list().takeCodes(bets); }
    void run(const char* command) { window->command(QString::fromUtf8(command))->trigger(); }
    QStringList listed() const {
        auto* list = window->findChild<cf::ui::BetListView*>();
        QStringList out;
        // Spaces are removed so a row shown as "1 2 3" compares as "123".
        for (int row = 0; row < list->rowCount(); ++row) out << list->item(row, 1)->text().remove(' ');
        return out;
    }
};

// Rejects the next modal of type Dialog, so the tool opens and closes without applying anything.
template <class Dialog>
void closeNext() {
    cf::test::onNextModal<Dialog>([](Dialog& d) { static_cast<QDialog&>(d).reject(); });
}

}  // namespace

class MainWindowToolsTest : public QObject {
    Q_OBJECT
private slots:
    void recommendationBecomesTheBetSet() {
        Program p({});
        qsizetype recommended = 0;
        cf::test::onNextModal<cf::ui::TfrmVouch>([&](cf::ui::TfrmVouch& d) {
            child<QCheckBox>(d, "chk1")->setChecked(true);
            click(d, "btnExec");
            // The count is taken after btnExec and before btnChip, which sends these codes to the
            // bet set.
            recommended = static_cast<qsizetype>(d.codes().size());
            click(d, "btnChip");
        });
        p.run("智能荐号");
        QVERIFY(recommended > 0);
        QCOMPARE(p.listed().size(), recommended);
    }

    void mergeKeepsTheBetsInTheCountRange() {
        // 456 appears twice and 123 once; a minimum count of 2 keeps only 456, and it appears once
        // in the result.
        Program p({"456", "123", "456"});
        cf::test::onNextModal<cf::ui::TfrmAllInOne>([](cf::ui::TfrmAllInOne& d) {
            click(d, "btnCurrent");
            click(d, "btnMerge");
            child<QComboBox>(d, "cbxMin")->setCurrentText("2");
            click(d, "btnReturn");
        });
        p.run("合并投注");
        QCOMPARE(p.listed(), QStringList{"456"});
    }

    void replacingADigitRewritesTheList() {
        Program p({"151", "515"});
        cf::test::onNextModal<cf::ui::TfrmChipCodeReplace>([](cf::ui::TfrmChipCodeReplace& d) {
            // With these indexes the middle 5 of 151 becomes 6, while 515, whose middle digit is
            // 1, is left as it was.
            child<QComboBox>(d, "cbxPosition")->setCurrentIndex(2);
            child<QComboBox>(d, "cbxSource")->setCurrentIndex(5);
            child<QComboBox>(d, "cbxTarget")->setCurrentIndex(6);
            click(d, "btnOK");
        });
        p.run("投注号码替换(P)");
        QCOMPARE(p.listed(), (QStringList{"161", "515"}));
    }

    void replacingNeedsABetSet() {
        Program p({});
        p.run("投注号码替换(P)");
        QCOMPARE(p.dialogs.shown.back().text, std::string("投注结果为空，请先投注后再执行此操作！"));
    }

    void randomSelectionShowsTheKeptBets() {
        Program p({"001", "002", "003", "004", "005", "006"});
        cf::test::onNextModal<cf::ui::TfrmRandSelect>([](cf::ui::TfrmRandSelect& d) {
            child<QLineEdit>(d, "edtMoney1")->setText("6");
            child<QRadioButton>(d, "rdbJiShu")->setChecked(true);
            click(d, "btnStart");
            click(d, "btnClose");
        });
        p.run("随机选注");
        // From six bets and an entry of 6 with rdbJiShu chosen, the result keeps 001, 003 and 005.
        QCOMPARE(p.listed(), (QStringList{"001", "003", "005"}));
    }

    void theOtherToolsOpenAndLeaveTheSetAlone() {
        Program p({"123", "456"});
        closeNext<cf::ui::TfrmAddChip>();
        p.run("添加投注号码(A)");
        closeNext<cf::ui::TfrmCheckSelectChip>();
        p.run("27注校验选注");
        closeNext<cf::ui::TfrmAbsKeepForm>();
        p.run("绝对保留投注");
        closeNext<cf::ui::TFrmResultAnalysis>();
        p.run("投注结果统计");
        // The check reads the session's own bet result, not the list widget, after all four tools
        // were opened and closed.
        QCOMPARE(p.session.chip().result().codes(), (cf::bets::CodeList{"123", "456"}));
    }
};

QTEST_MAIN(MainWindowToolsTest)
#include "main_window_tools_test.moc"
