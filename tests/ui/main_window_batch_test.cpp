// The main window's batch commands: both menu entries open the batch filter
// window, whose run replaces the bet list; "滤除结果查看" then lists the
// removed codes and 回收 brings the chosen ones back into the list.

#include <QComboBox>
#include <QLabel>
#include <QtTest>

#include "base/gbk.h"
#include "support/main_window_program.h"
#include "support/qt_find.h"
#include "support/temp_dir.h"
#include "ui/batch_flt_window.h"
#include "ui/bet_list_view.h"
#include "ui/chip_code_frame.h"
#include "ui/filter_tz_window.h"
#include "ui/main_window.h"

using namespace cf;

class MainWindowBatchTest : public QObject {
    Q_OBJECT
private slots:
    void bothEntriesOpenTheBatchWindow() {
        test::TempDir home;
        test::MainWindowProgram p(home.path());
        for (const char* entry : {"批量过滤", "批量方案过滤(X)"}) {
            QString title;
            test::onNextModal<ui::TfrmBatchFlt>([&title](ui::TfrmBatchFlt& window) {
                title = window.windowTitle();
                window.reject();
            });
            p.window->command(QString::fromUtf8(entry))->trigger();
            QCOMPARE(title, QStringLiteral("批量方案过滤"));
        }
    }

    void batchRunThenReclaimFromTheFilteredOutView() {
        test::TempDir home;
        test::MainWindowProgram p(home.path());
        p.window->command(QStringLiteral("滤除结果查看"))->trigger();
        QCOMPARE(p.dialogs.shown.back().text, std::string("请执行过滤操作。"));

        p.window->selector()->setSelections({"0123456789", "0123456789", "0123456789"});
        p.window->command(QStringLiteral("投注"))->trigger();
        const auto plan = home / "sum.flt";
        test::writeBytes(plan, base::utf8ToGbk("[过滤]\r\n常规过滤=和数值:0-9;\r\n"));
        p.dialogs.fileSets.push_back({{plan}, 0});
        test::onNextModal<ui::TfrmBatchFlt>([](ui::TfrmBatchFlt& window) {
            test::click(window, "btnAdd");
            test::click(window, "btnRun");
            window.reject();
        });
        p.window->command(QStringLiteral("批量过滤"))->trigger();
        QCOMPARE(p.window->betList()->rowCount(), 220);  // codes with a digit sum of 0 to 9

        // 9xx: of the hundred only 900 has a sum up to 9.
        p.dialogs.answers.push_back(true);
        QString total;
        test::onNextModal<ui::TfrmFilterTZ>([&total](ui::TfrmFilterTZ& view) {
            total = test::child<QLabel>(view, "lblTotal")->text();
            test::child<QComboBox>(view, "cbbHun")->setCurrentText(QStringLiteral("9"));
            test::click(view, "btnQuery");
            test::click(view, "btnReclaim");
            view.reject();
        });
        p.window->command(QStringLiteral("滤除结果查看"))->trigger();
        QCOMPARE(total, QStringLiteral("780"));
        QCOMPARE(p.window->betList()->rowCount(), 220 + 99);
    }
};

QTEST_MAIN(MainWindowBatchTest)
#include "main_window_batch_test.moc"
