#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include "support/fake_dialogs.h"
#include "ui/input_dialog.h"
#include "ui/qt_text.h"

using cf::ui::qs;

class InputDialogTest : public QObject {
    Q_OBJECT

    static QLineEdit* edit(QWidget& d) { return d.findChild<QLineEdit*>("Edit1"); }

    // A shown dialog holding a text.
    struct Entry {
        // Declared before dialog, so it is built first and destroyed last; the dialog is given its
        // address.
        cf::test::FakeDialogs dialogs;
        cf::ui::TfrmInput dialog{nullptr, &dialogs};
        explicit Entry(const QString& text) {
            // Shown before the text is set, so that isVisible() in outcome() can later tell
            // whether accepting hid it.
            dialog.show();
            edit(dialog)->setText(text);
        }
        // "open" or "accepted <text>", then each message shown.
        QString outcome() const {
            // A hidden dialog counts as accepted; the confirmed 112,3,4 row reads "accepted
            // 12,3,4" here.
            QStringList lines{dialog.isVisible() ? QStringLiteral("open") : "accepted " + qs(dialog.accepted())};
            // Messages are appended in the order the recorder received them, each as kind and
            // text.
            for (const auto& s : dialogs.shown) lines << qs(s.kind) + ": " + qs(s.text);
            return lines.join(" | ");
        }
    };

private slots:
    // Columns: the text and cursor before Return, the expected text and cursor after it, and the
    // folded outcome.
    void enterInsertsACommaOrConfirms_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("cursor");
        QTest::addColumn<QString>("after");
        QTest::addColumn<int>("cursorAfter");
        QTest::addColumn<QString>("outcome");
        const QString malformed = "open | information: 您输入的投注复式不正确，请重新输入！";
        // The rows show that only commas decide what Return does. With fewer than two commas it
        // inserts one at the cursor, so 12 with the cursor at 1 becomes 1,2 with the cursor at 2.
        // The bar in 12,3|4 does not count as a comma.
        QTest::newRow("end") << "12" << 2 << "12," << 3 << "open";
        QTest::newRow("middle") << "12" << 1 << "1,2" << 2 << "open";
        QTest::newRow("one comma") << "1,2" << 3 << "1,2," << 4 << "open";
        QTest::newRow("separators") << "12,3|4" << 6 << "12,3|4," << 7 << "open";
        // With two commas Return confirms instead, and the accepted text drops the repeated 1
        // inside the first part.
        QTest::newRow("confirms") << "112,3,4" << 7 << "112,3,4" << 7 << "accepted 12,3,4";
        // Confirming first turns - and | into commas in the edit. 1,2,3-4 then has four parts, so
        // the dialog stays open with the malformed message and the cursor does not move.
        QTest::newRow("dash becomes comma") << "1,2,3-4" << 7 << "1,2,3,4" << 7 << malformed;
        QTest::newRow("bar becomes comma") << "1,2|3,4" << 0 << "1,2,3,4" << 0 << malformed;
    }
    void enterInsertsACommaOrConfirms() {
        QFETCH(QString, text);
        QFETCH(int, cursor);
        Entry entry(text);
        // Entry's setText leaves the cursor at the end, so the row's position is applied
        // afterwards.
        edit(entry.dialog)->setCursorPosition(cursor);
        QTest::keyClick(edit(entry.dialog), Qt::Key_Return);
        QTEST(edit(entry.dialog)->text(), "after");
        QTEST(edit(entry.dialog)->cursorPosition(), "cursorAfter");
        QTEST(entry.outcome(), "outcome");
    }

    // Enter here is the keypad key. Trace: 12 gives "12,", then 3 gives "12,3,", then 456 has two
    // commas in front of it, so the third Enter accepts.
    void typingWithEnterBuildsTheEntry() {
        Entry entry("");
        for (const char* part : {"12", "3", "456"}) {
            QTest::keyClicks(edit(entry.dialog), part);
            QTest::keyClick(edit(entry.dialog), Qt::Key_Enter);
        }
        QCOMPARE(entry.dialog.result(), int(QDialog::Accepted));
        QCOMPARE(entry.outcome(), QStringLiteral("accepted 12,3,456"));
    }

    // Clicking OK never inserts commas; it only checks the trimmed text.
    void confirmingChecksTheTrimmedText_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("outcome");
        const QString empty = "open | information: 请输入媒体推荐投注！";
        // Empty and all-blank texts both give the message held in empty.
        QTest::newRow("empty") << "" << empty;
        QTest::newRow("blanks") << "   " << empty;
        QTest::newRow("three digits") << " 358 " << "accepted 358";
        // A repeated digit inside one part is dropped: 1223 is accepted as 123.
        QTest::newRow("all positions") << "1223" << "accepted 123";
        QTest::newRow("two parts") << "1,2" << "open | information: 您输入的投注复式不正确，请重新输入！";
        // Repeats across different parts are kept unchanged.
        QTest::newRow("three parts") << "1,1,2" << "accepted 1,1,2";
    }
    void confirmingChecksTheTrimmedText() {
        QFETCH(QString, text);
        Entry entry(text);
        entry.dialog.findChild<QPushButton*>("btnOK")->click();
        QTEST(entry.outcome(), "outcome");
    }

    // ask() blocks in a modal loop, so the answer is queued first. The zero-delay timer fires
    // inside that loop and finds the dialog through activeModalWidget().
    void askGivesTheAcceptedTextOrNothing() {
        cf::test::FakeDialogs dialogs;
        QTimer::singleShot(0, [] {
            auto* d = QApplication::activeModalWidget();
            QTest::keyClicks(edit(*d), "9,8,7");
            QTest::keyClick(edit(*d), Qt::Key_Return);
        });
        QCOMPARE(cf::ui::TfrmInput::ask(nullptr, &dialogs), std::optional<std::string>("9,8,7"));

        // This time text is typed but Cancel is clicked, so ask() must give nullopt.
        QTimer::singleShot(0, [] {
            QTest::keyClicks(edit(*QApplication::activeModalWidget()), "123");
            QApplication::activeModalWidget()->findChild<QPushButton*>("btnCancel")->click();
        });
        QCOMPARE(cf::ui::TfrmInput::ask(nullptr, &dialogs), std::nullopt);
        // Neither round may show a message.
        QVERIFY(dialogs.shown.empty());
    }
};

// Creates the application object and runs each private slot in turn.
QTEST_MAIN(InputDialogTest)
#include "input_dialog_test.moc"
