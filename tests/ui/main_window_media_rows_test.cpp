// The media rows of the main window's advanced tabs: each opens its kind's
// dialog, a condition set there filters the bet set, and a saved plan
// brings the rows back.

#include <QCheckBox>
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

#include <functional>

#include "support/main_window_program.h"
#include "support/temp_dir.h"
#include "ui/bet_list_view.h"
#include "ui/chip_code_frame.h"
#include "ui/main_window.h"

namespace {

void click(QWidget* parent, const QString& name) {
    auto* button = parent->findChild<QPushButton*>(name);
    QVERIFY2(button, qPrintable(name));
    QTest::mouseClick(button, Qt::LeftButton);
}

// Ticks the row, clicks its edit button and runs `use` on the dialog it opens.
void editRow(cf::test::MainWindowProgram& p, int row, const std::function<void(QDialog*)>& use) {
    p.window->findChild<QCheckBox*>(QStringLiteral("chkSupFlt%1").arg(row))->setChecked(true);
    QTimer::singleShot(0, [use] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        use(dialog);
    });
    // The row's tab need not be the one shown.
    auto* button = p.window->findChild<QPushButton*>(QStringLiteral("btnSupFlt%1").arg(row));
    QVERIFY(button);
    button->click();
}

QString rowText(cf::test::MainWindowProgram& p, int row) {
    return p.window->findChild<QLineEdit*>(QStringLiteral("edtSupFlt%1").arg(row))->text();
}

// Adds the selections as a condition line of a selector dialog and confirms.
void addSelections(QDialog* dialog, const cf::bets::Selections& selections) {
    auto* selector = dialog->findChild<cf::ui::TfraChipCode*>();
    QVERIFY(selector);
    selector->setSelections(selections);
    click(dialog, "btnAdd");
    click(dialog, "btnOk");
}

}  // namespace

class MainWindowMediaRowsTest : public QObject {
    Q_OBJECT
private slots:
    void eachMediaRowOpensItsKindsDialog() {
        cf::test::TempDir home;
        cf::test::MainWindowProgram p(home.path());
        const std::pair<int, const char*> rows[] = {{6, "交集滤除"},  {10, "超级对比"}, {14, "交集保留"},
                                                    {18, "超级媒体"}, {20, "平均命中"}, {30, "超级分布"}};
        for (const auto& [row, name] : rows) {
            QString title;
            bool conditionList = false;
            editRow(p, row, [&](QDialog* dialog) {
                title = dialog->windowTitle();
                conditionList = dialog->findChild<QListWidget*>("lstFilter") != nullptr;
                dialog->reject();
            });
            QCOMPARE(title, QString::fromUtf8(name));
            QVERIFY2(conditionList, name);
        }
    }

    void mediaRowsFilterAndComeBackWithThePlan() {
        cf::test::TempDir home;
        cf::test::MainWindowProgram p(home.path());
        p.window->selector()->setSelections({"0123456789", "0123456789", "0123456789"});
        p.window->command(QStringLiteral("投注"))->trigger();

        // 交集保留 keeps the codes the compound bet covers: 1, any, 3 or 4.
        editRow(p, 14, [](QDialog* dialog) { addSelections(dialog, {"1", "0123456789", "34"}); });
        QCOMPARE(rowText(p, 14), QStringLiteral("1,0123456789,34;"));
        // 交集滤除 then removes the codes 1x3 for x in 0-4.
        editRow(p, 6, [](QDialog* dialog) { addSelections(dialog, {"1", "01234", "3"}); });
        p.window->command(QStringLiteral("过滤"))->trigger();
        QCOMPARE(p.window->betList()->rowCount(), 15);

        const auto plan = home.path() / "media.3dp";
        p.dialogs.files.push_back(cf::app::FileDialogAnswer{plan, 0});
        p.window->command(QStringLiteral("保存投注方案"))->trigger();
        for (int row : {6, 14}) {
            p.window->findChild<QCheckBox*>(QStringLiteral("chkSupFlt%1").arg(row))->setChecked(false);
            p.window->findChild<QLineEdit*>(QStringLiteral("edtSupFlt%1").arg(row))->clear();
        }
        p.dialogs.files.push_back(cf::app::FileDialogAnswer{plan, 0});
        p.window->command(QStringLiteral("调出投注方案"))->trigger();
        QVERIFY(p.window->findChild<QCheckBox*>("chkSupFlt14")->isChecked());
        QCOMPARE(rowText(p, 14), QStringLiteral("1,0123456789,34;"));
        QCOMPARE(rowText(p, 6), QStringLiteral("1,01234,3;"));
        QStringList shown;
        editRow(p, 6, [&shown](QDialog* dialog) {
            auto* list = dialog->findChild<QListWidget*>("lstFilter");
            for (int i = 0; i < list->count(); ++i) shown << list->item(i)->text();
            click(dialog, "btnClose");
        });
        QCOMPARE(shown, QStringList{QStringLiteral("1,01234,3")});
    }
};

QTEST_MAIN(MainWindowMediaRowsTest)
#include "main_window_media_rows_test.moc"
