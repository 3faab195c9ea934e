/*
 * Exercises the plan calculator dialog TfrmInvest: its start-up values and lists, which inputs the
 * play and target radios enable, and the plan table that btnExec builds. It also covers the
 * refusal of unfit or non-numeric input, the optional home-page link and the export of the table.
 * Inputs holds one full set of field values and enter() writes them into the widgets by object
 * name. shownRows() reads the SG view's model back as text, so each case is compared as whole
 * display lines. Messages and file prompts go to a FakeDialogs recorder, which also hands out
 * canned save-file answers.
 */
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableView>
#include <QtTest>

#include "app/invest_form.h"
#include "support/fake_dialogs.h"
#include "support/temp_dir.h"
#include "ui/invest_dialog.h"
#include "ui/qt_text.h"

using cf::ui::qs;

namespace {

// Parallel arrays indexed by Inputs::play: the radio names, and the infix of that play's spin
// boxes edt<infix>Count, Mul and Bonus.
const char* const kPlayRadios[] = {"radZx", "radZ3", "radZ6"};
const char* const kPlayFields[] = {"Dx", "Z3", "Z6"};
// Indexed by Inputs::mode. Mode 0 uses the whole-plan yield, 1 the split yield over topIssues, and
// 2 the fixed gain, as the field groups checked later show.
const char* const kTargetRadios[] = {"radAllGet", "radHalfGet", "radGainMoney"};

// One set of inputs for the dialog's fields.
struct Inputs {
    // Typed into the editable cbxIssue; this is the number of rows the plan has.
    QString issues = "20";
    int play = 0;
    // Each bet costs 2, since 100 bets at 1倍 cost 200元. start is the lowest multiple the plan may
    // use, and prize is the payout at multiple 1.
    int bets = 100, start = 1, prize = 980;
    int mode = 2;
    // Percent texts for the whole-plan yield, the first topIssues issues and the later issues, and
    // the fixed gain in yuan; all are combo box texts.
    QString yield = "10", firstYield = "10", laterYield = "10", gain = "100";
    int topIssues = 10;
};

}  // namespace

class InvestDialogTest : public QObject {
    Q_OBJECT

    template <typename T>
    static T* child(QWidget& dialog, const QString& name) {
        // Stops the whole run naming the widget, so a renamed widget is reported at once rather
        // than as a null dereference.
        auto* widget = dialog.findChild<T*>(name);
        if (widget == nullptr) qFatal("no widget %s", qPrintable(name));
        return widget;
    }

    // Every field is set, whatever the mode, so one dialog can run case after case without earlier
    // values leaking in.
    static void enter(QWidget& d, const Inputs& in) {
        child<QComboBox>(d, "cbxIssue")->setCurrentText(in.issues);
        child<QRadioButton>(d, kPlayRadios[in.play])->click();
        const QString p = kPlayFields[in.play];
        child<QSpinBox>(d, "edt" + p + "Count")->setValue(in.bets);
        child<QSpinBox>(d, "edt" + p + "Mul")->setValue(in.start);
        child<QSpinBox>(d, "edt" + p + "Bonus")->setValue(in.prize);
        child<QRadioButton>(d, kTargetRadios[in.mode])->click();
        child<QComboBox>(d, "cbxAllGet")->setCurrentText(in.yield);
        child<QSpinBox>(d, "edtTopIssue")->setValue(in.topIssues);
        child<QComboBox>(d, "cbxOneHalf")->setCurrentText(in.firstYield);
        child<QComboBox>(d, "cbxTwoHalf")->setCurrentText(in.laterYield);
        child<QComboBox>(d, "cbxGainMoney")->setCurrentText(in.gain);
    }

    // The table as the user sees it: one line per row, cells joined by blanks.
    static QStringList shownRows(QWidget& d) {
        // Reads the model rather than the view, so hidden or narrow columns still appear in the
        // text.
        const QAbstractItemModel* model = child<QTableView>(d, "SG")->model();
        QStringList rows;
        for (int r = 0; r < model->rowCount(); ++r) {
            QStringList cells;
            for (int c = 0; c < model->columnCount(); ++c) cells << model->index(r, c).data().toString();
            rows << cells.join(' ');
        }
        return rows;
    }

private slots:
    void opensWithTheDefaultsTheListsAndTheHeader() {
        cf::test::FakeDialogs dialogs;
        cf::ui::TfrmInvest d(QStringLiteral("倍投计算器"), nullptr, &dialogs);
        QCOMPARE(d.windowTitle(), QStringLiteral("倍投计算器"));
        auto* issues = child<QComboBox>(d, "cbxIssue");
        // 51 entries, the last of which is "50"; the dialog opens with "20" selected.
        QCOMPARE(issues->count(), 51);
        QCOMPARE(issues->itemText(50), QStringLiteral("50"));
        QCOMPARE(issues->currentText(), QStringLiteral("20"));
        auto* yields = child<QComboBox>(d, "cbxOneHalf");
        QCOMPARE(yields->count(), 20);
        // The yield list is not sorted: entry 15 is 150 and entry 16 is 120.
        QCOMPARE(yields->itemText(15), QStringLiteral("150"));
        QCOMPARE(yields->itemText(16), QStringLiteral("120"));
        QCOMPARE(child<QComboBox>(d, "cbxGainMoney")->currentText(), QStringLiteral("100"));
        QVERIFY(child<QRadioButton>(d, "radZx")->isChecked());
        QVERIFY(child<QRadioButton>(d, "radGainMoney")->isChecked());
        QCOMPARE(child<QSpinBox>(d, "edtZ3Count")->value(), 30);
        QCOMPARE(child<QSpinBox>(d, "edtZ6Bonus")->value(), 160);
        QCOMPARE(child<QSpinBox>(d, "edtDxBonus")->maximum(), 100000);

        auto* view = child<QTableView>(d, "SG");
        // The table stays empty until btnExec runs, but it already has its seven column headers.
        QCOMPARE(view->model()->rowCount(), 0);
        QStringList header;
        for (int c = 0; c < view->model()->columnCount(); ++c) {
            header << view->model()->headerData(c, Qt::Horizontal).toString();
        }
        QCOMPARE(header.join(' '), QStringLiteral("期数 投入倍数 本期投入 累计投入 本期收益 累计收益 收益率"));
    }

    void onlyTheSelectedPlayTypeAndTargetFieldsAreEnabled() {
        cf::test::FakeDialogs dialogs;
        cf::ui::TfrmInvest d(QStringLiteral("3D倍投计算器"), nullptr, &dialogs);
        auto enabled = [&](const char* name) { return child<QWidget>(d, name)->isEnabled(); };
        // Starts from play 2 so the switch away from the default radZx is what gets checked.
        for (int play : {2, 1, 0}) {
            child<QRadioButton>(d, kPlayRadios[play])->click();
            for (int other = 0; other < 3; ++other) {
                for (const char* field : {"Count", "Mul", "Bonus"}) {
                    const QString name = QString("edt") + kPlayFields[other] + field;
                    // Only the chosen play's three spin boxes are enabled.
                    QCOMPARE(enabled(qPrintable(name)), other == play);
                }
            }
        }
        // Field groups indexed like kTargetRadios; only the chosen mode's group is enabled.
        const QStringList fields[] = {{"cbxAllGet"}, {"edtTopIssue", "cbxOneHalf", "cbxTwoHalf"}, {"cbxGainMoney"}};
        for (int mode : {0, 1, 2}) {
            child<QRadioButton>(d, kTargetRadios[mode])->click();
            for (int other = 0; other < 3; ++other) {
                for (const QString& name : fields[other]) QCOMPARE(enabled(qPrintable(name)), other == mode);
            }
        }
    }

    // The first eleven rows of the defaults and the two 组六 rows are the
    // calculator's worked examples; the others were worked out apart from the
    // program, with exact fractions for the yields.
    void showsThePlanUnderBothCaptions_data() {
        QTest::addColumn<QString>("caption");
        // Pins both caption constants to their texts before they are used as row data.
        QCOMPARE(qs(cf::app::kInvestCaption), QStringLiteral("倍投计算器"));
        QCOMPARE(qs(cf::app::kPlannerCaption), QStringLiteral("3D倍投计算器"));
        // One data row per caption, named by the caption itself; the same plans must come out
        // under either.
        for (const auto caption : {cf::app::kInvestCaption, cf::app::kPlannerCaption})
            QTest::newRow(std::string(caption).c_str()) << qs(caption);
    }
    void showsThePlanUnderBothCaptions() {
        QFETCH(QString, caption);
        // Aggregate order is issues, play, bets, start, prize, mode: 10 issues of play 2 with 30
        // bets, at least 3倍, prize 160, split mode.
        Inputs split{"10", 2, 30, 3, 160, 1};
        split.firstYield = "30";
        split.topIssues = 5;
        // Play 0 with 20 bets from 7倍 and prize 980 in gain mode. Row 1 gives 7×40=280元 spent and
        // 7×980=6860元 returned, a gain of 6580, above 5000.
        Inputs raised{"12", 0, 20, 7, 980, 2};
        raised.gain = "5000";
        // Each row takes the least multiple, not under start, whose cumulative gain reaches the
        // target. In the defaults, row 5 at 2倍 gives 1200 spent and 1960 returned, so 760. At 1倍
        // it would give 1000 spent against 980, below 100. Row 1's yield is 780/200 = 390.00%.
        const struct {
            const char* name;
            Inputs in;
            QStringList rows;
        } cases[] = {
            {"defaults: 直选, gain 100", Inputs{}, {
                "1 1倍 200元 200元 980元 780元 390.00%",
                "2 1倍 200元 400元 980元 580元 145.00%",
                "3 1倍 200元 600元 980元 380元 63.33%",
                "4 1倍 200元 800元 980元 180元 22.50%",
                "5 2倍 400元 1200元 1960元 760元 63.33%",
                "6 2倍 400元 1600元 1960元 360元 22.50%",
                "7 3倍 600元 2200元 2940元 740元 33.64%",
                "8 3倍 600元 2800元 2940元 140元 5.00%",
                "9 4倍 800元 3600元 3920元 320元 8.89%",
                "10 5倍 1000元 4600元 4900元 300元 6.52%",
                "11 7倍 1400元 6000元 6860元 860元 14.33%",
                "12 8倍 1600元 7600元 7840元 240元 3.16%",
                "13 10倍 2000元 9600元 9800元 200元 2.08%",
                "14 13倍 2600元 12200元 12740元 540元 4.43%",
                "15 16倍 3200元 15400元 15680元 280元 1.82%",
                "16 20倍 4000元 19400元 19600元 200元 1.03%",
                "17 25倍 5000元 24400元 24500元 100元 0.41%",
                "18 32倍 6400元 30800元 31360元 560元 1.82%",
                "19 40倍 8000元 38800元 39200元 400元 1.03%",
                "20 50倍 10000元 48800元 49000元 200元 0.41%"}},
            {"组三, whole-plan yield 15%", Inputs{"10", 1, 30, 1, 320, 0, "15"}, {
                "1 1倍 60元 60元 320元 260元 433.33%",
                "2 1倍 60元 120元 320元 200元 166.67%",
                "3 1倍 60元 180元 320元 140元 77.78%",
                "4 1倍 60元 240元 320元 80元 33.33%",
                "5 2倍 120元 360元 640元 280元 77.78%",
                "6 2倍 120元 480元 640元 160元 33.33%",
                "7 3倍 180元 660元 960元 300元 45.45%",
                "8 4倍 240元 900元 1280元 380元 42.22%",
                "9 5倍 300元 1200元 1600元 400元 33.33%",
                "10 6倍 360元 1560元 1920元 360元 23.08%"}},
            {"组六, split yield 30% for 5 issues, then 10%", split, {
                "1 3倍 180元 180元 480元 300元 166.67%",
                "2 3倍 180元 360元 480元 120元 33.33%",
                "3 6倍 360元 720元 960元 240元 33.33%",
                "4 12倍 720元 1440元 1920元 480元 33.33%",
                "5 23倍 1380元 2820元 3680元 860元 30.50%",
                "6 33倍 1980元 4800元 5280元 480元 10.00%",
                "7 57倍 3420元 8220元 9120元 900元 10.95%",
                "8 97倍 5820元 14040元 15520元 1480元 10.54%",
                "9 165倍 9900元 23940元 26400元 2460元 10.28%",
                "10 281倍 16860元 40800元 44960元 4160元 10.20%"}},
            {"直选 from 7倍, gain 5000", raised, {
                "1 7倍 280元 280元 6860元 6580元 2350.00%",
                "2 7倍 280元 560元 6860元 6300元 1125.00%",
                "3 7倍 280元 840元 6860元 6020元 716.67%",
                "4 7倍 280元 1120元 6860元 5740元 512.50%",
                "5 7倍 280元 1400元 6860元 5460元 390.00%",
                "6 7倍 280元 1680元 6860元 5180元 308.33%",
                "7 8倍 320元 2000元 7840元 5840元 292.00%",
                "8 8倍 320元 2320元 7840元 5520元 237.93%",
                "9 8倍 320元 2640元 7840元 5200元 196.97%",
                "10 9倍 360元 3000元 8820元 5820元 194.00%",
                "11 9倍 360元 3360元 8820元 5460元 162.50%",
                "12 9倍 360元 3720元 8820元 5100元 137.10%"}},
            {"组六 defaults", Inputs{"2", 2, 50, 1, 160, 2}, {
                "1 2倍 200元 200元 320元 120元 60.00%",
                "2 5倍 500元 700元 800元 100元 14.29%"}},
            {"unfit: the rows before the issue that misses", Inputs{"20", 0, 1, 1, 3, 2}, {
                "1 100倍 200元 200元 300元 100元 50.00%",
                "2 300倍 600元 800元 900元 100元 12.50%",
                "3 900倍 1800元 2600元 2700元 100元 3.85%",
                "4 2700倍 5400元 8000元 8100元 100元 1.25%",
                "5 8100倍 16200元 24200元 24300元 100元 0.41%",
                "6 24300倍 48600元 72800元 72900元 100元 0.14%",
                "7 72900倍 145800元 218600元 218700元 100元 0.05%",
                "8 218700倍 437400元 656000元 656100元 100元 0.02%",
                "9 656100倍 1312200元 1968200元 1968300元 100元 0.01%"}},
        };

        // One dialog serves every case, so each click rebuilds the table from the freshly entered
        // fields.
        cf::test::FakeDialogs dialogs;
        cf::ui::TfrmInvest d(caption, nullptr, &dialogs);
        for (const auto& c : cases) {
            enter(d, c.in);
            child<QPushButton>(d, "btnExec")->click();
            const QStringList shown = shownRows(d);
            // QCOMPARE on lists does not say which case failed, so the case name is logged first.
            if (shown != c.rows) qWarning("%s", c.name);
            QCOMPARE(shown, c.rows);
        }
        // Of the six cases, only the unfit one shows a message: its tenth issue is refused, and
        // the nine rows before it stay in the table.
        QCOMPARE(dialogs.shown.size(), size_t{1});
        QCOMPARE(qs(dialogs.shown[0].text), QStringLiteral("对不起，该方案不适合倍投！"));
        QCOMPARE(QString::fromStdString(dialogs.shown[0].kind), QStringLiteral("information"));
    }

    void aTextThatIsNotAWholeNumberKeepsTheTable() {
        cf::test::FakeDialogs dialogs;
        cf::ui::TfrmInvest d(QStringLiteral("倍投计算器"), nullptr, &dialogs);
        // With the defaults this builds 20 rows, one per issue.
        child<QPushButton>(d, "btnExec")->click();
        const QStringList before = shownRows(d);
        QCOMPARE(before.size(), 20);
        child<QComboBox>(d, "cbxGainMoney")->setCurrentText(QStringLiteral("1百"));
        child<QPushButton>(d, "btnExec")->click();
        // A gain text that is not a whole number leaves the earlier table untouched and names the
        // text in the message.
        QCOMPARE(shownRows(d), before);
        QCOMPARE(qs(dialogs.shown.at(0).text), QStringLiteral("累计收益“1百”不是有效的整数！"));
    }

    // The bottom bar's link shows only with a configured address.
    void theHomePageLinkNeedsAnAddress() {
        cf::test::FakeDialogs dialogs;
        // Without a fourth argument the link label stays hidden, even once the dialog is shown.
        cf::ui::TfrmInvest none(QStringLiteral("3D倍投计算器"), nullptr, &dialogs);
        none.show();
        QVERIFY(!child<QLabel>(none, "lblLink")->isVisible());
        cf::ui::TfrmInvest linked(QStringLiteral("3D倍投计算器"), nullptr, &dialogs,
                                  QStringLiteral("https://plans.example/3d?a=1&b=2"));
        linked.show();
        auto* link = child<QLabel>(linked, "lblLink");
        QVERIFY(link->isVisible());
        QVERIFY(link->openExternalLinks());
        // The & in the address appears as &amp; inside href, so the label text is escaped HTML.
        QVERIFY2(link->text().contains(QStringLiteral("href=\"https://plans.example/3d?a=1&amp;b=2\"")),
                 qPrintable(link->text()));
    }

    void savesTheShownTable() {
        cf::test::TempDir dir;
        cf::test::FakeDialogs dialogs;
        // The canned answer has no extension; the dialog adds .txt, as the read below shows.
        dialogs.files.push_back(cf::app::FileDialogAnswer{dir / "plan", 0});
        cf::ui::TfrmInvest d(QStringLiteral("3D倍投计算器"), nullptr, &dialogs);
        child<QPushButton>(d, "btnExec")->click();
        child<QPushButton>(d, "btnExport")->click();
        // The proposed file name comes from the caption.
        QCOMPARE(qs(dialogs.fileRequests.at(0).proposedName), QStringLiteral("3D倍投方案"));
        const std::string text = cf::test::readBytes(dir / "plan.txt");
        // Rows are written with CRLF endings; the first default row ends in 390.00%.
        QVERIFY(text.find("390.00%\r\n") != std::string::npos);
        QCOMPARE(dialogs.shown.size(), size_t{1});
        QCOMPARE(QString::fromStdString(dialogs.shown[0].kind), QStringLiteral("information"));
        // The confirmation message ends with the full path of the written file.
        QVERIFY(dialogs.shown[0].text.ends_with((dir / "plan.txt").string()));
    }
};

// Creates the application object and runs each private slot in turn.
QTEST_MAIN(InvestDialogTest)
#include "invest_dialog_test.moc"
