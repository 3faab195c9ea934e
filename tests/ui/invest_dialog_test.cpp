#include <QComboBox>
#include <QFileInfo>
#include <QHeaderView>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableView>
#include <QtTest>

#include "support/fake_dialogs.h"
#include "support/temp_dir.h"
#include "ui/invest_dialog.h"
#include "ui/qt_text.h"

using cf::ui::qs;

namespace {

const char* const kPlays[] = {"zx", "z3", "z6"};
const char* const kPlayRadios[] = {"radZx", "radZ3", "radZ6"};
const char* const kPlayFields[] = {"Dx", "Z3", "Z6"};
const char* const kTargetRadios[] = {"radAllGet", "radHalfGet", "radGainMoney"};

// One set of inputs, given to the dialog's fields and to codefilter-cli plan.
struct Inputs {
    QString issues = "20";
    int play = 0;
    int bets = 100, start = 1, prize = 980;
    int mode = 2;
    QString yield = "10", firstYield = "10", laterYield = "10", gain = "100";
    int topIssues = 10;

    QStringList cliArguments() const {
        return {"plan",         "--issues",      issues,     "--play",        kPlays[play],
                "--mode",       QString::number(mode),       "--bets",        QString::number(bets),
                "--start",      QString::number(start),      "--prize",       QString::number(prize),
                "--yield",      yield,           "--top-issues", QString::number(topIssues),
                "--first-yield", firstYield,     "--later-yield", laterYield,  "--gain", gain};
    }
};

}  // namespace

class InvestDialogTest : public QObject {
    Q_OBJECT

    template <typename T>
    static T* child(QWidget& dialog, const QString& name) {
        auto* widget = dialog.findChild<T*>(name);
        if (widget == nullptr) qFatal("no widget %s", qPrintable(name));
        return widget;
    }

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

    // The table as the user sees it: one line per row, cells joined by tabs.
    static QStringList shownRows(QWidget& d) {
        const QAbstractItemModel* model = child<QTableView>(d, "SG")->model();
        QStringList rows;
        for (int r = 0; r < model->rowCount(); ++r) {
            QStringList cells;
            for (int c = 0; c < model->columnCount(); ++c) cells << model->index(r, c).data().toString();
            rows << cells.join('\t');
        }
        return rows;
    }

    static QStringList cliRows(const Inputs& in, int expectedStatus) {
        QProcess cli;
        cli.start(CF_CLI_PATH, in.cliArguments());
        if (!cli.waitForFinished(10000) || cli.exitCode() != expectedStatus) {
            qWarning("codefilter-cli %s: status %d, %s", qPrintable(in.cliArguments().join(' ')), cli.exitCode(),
                     cli.readAllStandardError().constData());
            return {"codefilter-cli failed"};
        }
        return QString::fromUtf8(cli.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    }

private slots:
    void opensWithTheDefaultsTheListsAndTheHeader() {
        cf::test::FakeDialogs dialogs;
        cf::ui::TfrmInvest d(QStringLiteral("倍投计算嚣"), nullptr, &dialogs);
        QCOMPARE(d.windowTitle(), QStringLiteral("倍投计算嚣"));
        auto* issues = child<QComboBox>(d, "cbxIssue");
        QCOMPARE(issues->count(), 51);
        QCOMPARE(issues->itemText(50), QStringLiteral("50"));
        QCOMPARE(issues->currentText(), QStringLiteral("20"));
        auto* yields = child<QComboBox>(d, "cbxOneHalf");
        QCOMPARE(yields->count(), 20);
        QCOMPARE(yields->itemText(15), QStringLiteral("150"));
        QCOMPARE(yields->itemText(16), QStringLiteral("120"));
        QCOMPARE(child<QComboBox>(d, "cbxGainMoney")->currentText(), QStringLiteral("100"));
        QVERIFY(child<QRadioButton>(d, "radZx")->isChecked());
        QVERIFY(child<QRadioButton>(d, "radGainMoney")->isChecked());
        QCOMPARE(child<QSpinBox>(d, "edtZ3Count")->value(), 30);
        QCOMPARE(child<QSpinBox>(d, "edtZ6Bonus")->value(), 160);
        QCOMPARE(child<QSpinBox>(d, "edtDxBonus")->maximum(), 100000);

        auto* view = child<QTableView>(d, "SG");
        QCOMPARE(view->model()->rowCount(), 0);
        QStringList header;
        for (int c = 0; c < view->model()->columnCount(); ++c) {
            header << view->model()->headerData(c, Qt::Horizontal).toString();
        }
        QCOMPARE(header.join(' '), QStringLiteral("期数 投入倍数 本期投入 累计投入 本期收益 累计收益 收益率"));
    }

    void onlyTheSelectedPlayTypeAndTargetFieldsAreEnabled() {
        cf::test::FakeDialogs dialogs;
        cf::ui::TfrmInvest d(QStringLiteral("3D倍投计算嚣"), nullptr, &dialogs);
        auto enabled = [&](const char* name) { return child<QWidget>(d, name)->isEnabled(); };
        for (int play : {2, 1, 0}) {
            child<QRadioButton>(d, kPlayRadios[play])->click();
            for (int other = 0; other < 3; ++other) {
                for (const char* field : {"Count", "Mul", "Bonus"}) {
                    const QString name = QString("edt") + kPlayFields[other] + field;
                    QCOMPARE(enabled(qPrintable(name)), other == play);
                }
            }
        }
        const QStringList fields[] = {{"cbxAllGet"}, {"edtTopIssue", "cbxOneHalf", "cbxTwoHalf"}, {"cbxGainMoney"}};
        for (int mode : {0, 1, 2}) {
            child<QRadioButton>(d, kTargetRadios[mode])->click();
            for (int other = 0; other < 3; ++other) {
                for (const QString& name : fields[other]) QCOMPARE(enabled(qPrintable(name)), other == mode);
            }
        }
    }

    void showsTheSameTableAsTheCommandLineUnderBothCaptions_data() {
        QTest::addColumn<QString>("caption");
        for (const char* caption : {"倍投计算嚣", "3D倍投计算嚣"}) QTest::newRow(caption) << QString::fromUtf8(caption);
    }
    void showsTheSameTableAsTheCommandLineUnderBothCaptions() {
        QFETCH(QString, caption);
        QVERIFY2(QFileInfo::exists(CF_CLI_PATH), "build codefilter-cli first");
        Inputs defaults;
        Inputs groupThree{"30", 1, 30, 1, 320, 0, "15"};
        Inputs split{"25", 2, 30, 3, 160, 1};
        split.firstYield = "30";
        split.topIssues = 5;
        Inputs high{"50", 0, 20, 7, 980, 2};
        high.gain = "500";
        Inputs unfit{"20", 0, 1, 1, 3, 2};

        cf::test::FakeDialogs dialogs;
        cf::ui::TfrmInvest d(caption, nullptr, &dialogs);
        for (const Inputs& in : {defaults, groupThree, split, high, unfit}) {
            enter(d, in);
            const std::size_t shownBefore = dialogs.shown.size();
            child<QPushButton>(d, "btnExec")->click();
            const bool fits = dialogs.shown.size() == shownBefore;
            QCOMPARE(shownRows(d), cliRows(in, fits ? 0 : 1));
        }
        QCOMPARE(shownRows(d).size(), 9);
        QCOMPARE(dialogs.shown.size(), size_t{1});
        QCOMPARE(qs(dialogs.shown[0].text), QStringLiteral("对不起，该方案不适合倍投！"));
        QCOMPARE(QString::fromStdString(dialogs.shown[0].kind), QStringLiteral("information"));
    }

    void aTextThatIsNotAWholeNumberKeepsTheTable() {
        cf::test::FakeDialogs dialogs;
        cf::ui::TfrmInvest d(QStringLiteral("倍投计算嚣"), nullptr, &dialogs);
        child<QPushButton>(d, "btnExec")->click();
        const QStringList before = shownRows(d);
        QCOMPARE(before.size(), 20);
        child<QComboBox>(d, "cbxGainMoney")->setCurrentText(QStringLiteral("1百"));
        child<QPushButton>(d, "btnExec")->click();
        QCOMPARE(shownRows(d), before);
        QCOMPARE(qs(dialogs.shown.at(0).text), QStringLiteral("累计收益“1百”不是有效的整数！"));
    }

    void savesTheShownTable() {
        cf::test::TempDir dir;
        cf::test::FakeDialogs dialogs;
        dialogs.files.push_back(cf::app::FileDialogAnswer{dir / "plan", 0});
        cf::ui::TfrmInvest d(QStringLiteral("3D倍投计算嚣"), nullptr, &dialogs);
        child<QPushButton>(d, "btnExec")->click();
        child<QPushButton>(d, "btnExport")->click();
        QCOMPARE(qs(dialogs.fileRequests.at(0).proposedName), QStringLiteral("3D倍投方案"));
        const std::string text = cf::test::readBytes(dir / "plan.txt");
        QVERIFY(text.find("390.00%\r\n") != std::string::npos);
        QVERIFY(dialogs.shown.empty());
    }
};

QTEST_MAIN(InvestDialogTest)
#include "invest_dialog_test.moc"
