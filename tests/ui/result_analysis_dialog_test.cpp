// TFrmResultAnalysis ("投注结果分析"): the range fields, the three bar charts
// and the status texts.

#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>
#include <QtTest>

#include "support/qt_find.h"
#include "ui/result_analysis_dialog.h"

using cf::test::child;
using cf::test::click;

namespace {

// Reads the five status labels in one fixed order (group six, group three, leopard, count,
// amount), so a single comparison checks them all.
QStringList statusTexts(QWidget& dialog) {
    QStringList texts;
    for (const char* name : {"lblGroup6", "lblGroup3", "lblLeopard", "lblCount", "lblAmount"})
        texts << child<QLabel>(dialog, name)->text();
    return texts;
}

// Reads every value of the first bar set of the first series in the named chart view. It assumes
// that series exists and is a bar series.
QList<qreal> bars(QWidget& dialog, const char* chart) {
    auto* series = qobject_cast<QBarSeries*>(child<QChartView>(dialog, chart)->chart()->series().at(0));
    QList<qreal> values;
    for (int i = 0; i < series->barSets().at(0)->count(); ++i) values << series->barSets().at(0)->at(i);
    return values;
}

}  // namespace

class ResultAnalysisDialogTest : public QObject {
    Q_OBJECT

private slots:
    void countsARangeOfTheBets() {
        cf::ui::TFrmResultAnalysis dialog({"111", "122", "123", "456"}, "单选投注");
        QCOMPARE(child<QLabel>(dialog, "lblPlayType")->text(), QStringLiteral("投注类型：单选投注"));
        auto* first = child<QSpinBox>(dialog, "edtFirst");
        auto* last = child<QSpinBox>(dialog, "edtLast");
        // With four bets, the last field starts at the bet count, 4. The first field stays
        // disabled until range mode is chosen.
        QCOMPARE(last->value(), 4);
        QVERIFY(!first->isEnabled());
        child<QRadioButton>(dialog, "rdbRange")->click();
        QVERIFY(first->isEnabled() && last->isEnabled());
        first->setValue(2);
        last->setValue(3);
        // Range 2..3 takes "122" and "123". "123" is group six and "122" is group three, which
        // gives 2 bets and an amount of 4. Hundreds 1 and 1 put 2 on bar 1; ones 2 and 3 put 1
        // each on bars 2 and 3.
        click(dialog, "btnCount");
        QCOMPARE(statusTexts(dialog), (QStringList{"组六号码：1注", "组三号码：1注", "豹子号码：0注", "投注数量：2",
                                                   "投注金额：4"}));
        QCOMPARE(bars(dialog, "chtHundreds"), (QList<qreal>{0, 2, 0, 0, 0, 0, 0, 0, 0, 0}));
        QCOMPARE(bars(dialog, "chtOnes"), (QList<qreal>{0, 0, 1, 1, 0, 0, 0, 0, 0, 0}));
        QCOMPARE(child<QChartView>(dialog, "chtTens")->chart()->title(), QStringLiteral("十位号码出现次数"));

        child<QRadioButton>(dialog, "rdbAll")->click();
        // All four bets: "123" and "456" are group six, "122" is group three and "111" is a
        // leopard. That makes 4 bets and an amount of 8.
        click(dialog, "btnCount");
        QCOMPARE(statusTexts(dialog), (QStringList{"组六号码：2注", "组三号码：1注", "豹子号码：1注", "投注数量：4",
                                                   "投注金额：8"}));
        // With CF_ANALYSIS_SHOT set to a file path, the shown dialog is saved there as a picture;
        // without it this step is skipped.
        if (const QByteArray shot = qgetenv("CF_ANALYSIS_SHOT"); !shot.isEmpty()) {
            dialog.show();
            dialog.grab().save(QString::fromLocal8Bit(shot));
        }
    }
};

QTEST_MAIN(ResultAnalysisDialogTest)
#include "result_analysis_dialog_test.moc"
