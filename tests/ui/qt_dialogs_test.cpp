// The Qt file dialog behind the dialogs interface: what its type list shows
// and which files each type lets through.

#include <QComboBox>
#include <QFileDialog>
#include <QRegularExpression>
#include <QtTest>

#include "app/file_chooser.h"
#include "support/temp_dir.h"
#include "ui/qt_dialogs.h"
#include "ui/qt_text.h"

namespace {

// The patterns of a Qt name filter: the words in its last brackets.
QStringList patternsOf(const QString& filter) {
    // Takes the text between the last '(' and the final character, which must be ')'. For
    // "文本文件(*.Txt)" open is 4 and size is 11, so mid(5, 5) gives "*.Txt". A filter holding several
    // patterns is split on spaces.
    const qsizetype open = filter.lastIndexOf('(');
    return filter.mid(open + 1, filter.size() - open - 2).split(' ', Qt::SkipEmptyParts);
}

// As native dialogs match: case-sensitively.
bool letsThrough(const QString& filter, const QString& name) {
    for (const QString& pattern : patternsOf(filter)) {
        // wildcardToRegularExpression anchors the pattern to the whole name, so "a.txt.bak" fails
        // "*.txt". The match stays case-sensitive, so letting "a.txt" through a "*.Txt" type
        // depends only on the patterns nameFilter writes.
        const QRegularExpression glob(QRegularExpression::wildcardToRegularExpression(pattern));
        if (glob.match(name).hasMatch()) return true;
    }
    return false;
}

}  // namespace

class QtDialogsTest : public QObject {
    Q_OBJECT
private slots:
    void eachTypeShowsItsMaskOnceAndLetsEveryLetterCaseThrough() {
        // Pairs of label|mask give three types: 0 the text files, 1 the .3dc results, 2 all files.
        const auto types = cf::app::parseFileTypes("文本文件(*.Txt)|*.Txt|时时彩投注结果(*.3dc)|*.3dc|所有文件(*.*)|*.*");
        QStringList filters;
        for (const auto& type : types) filters << cf::ui::nameFilter(type);
        struct Case {
            const char* name;
            int type;
            bool shown;
        };
        // Each case is a file name, the index of the type in filters, and whether that type must
        // let the name through. Names are given in mixed letter case, against a mask of another
        // type, with an extra extension, and under *.*.
        const Case cases[] = {
            {"a.Txt", 0, true},  {"a.txt", 0, true},  {"A.TXT", 0, true}, {"a.tXt", 0, true},
            {"a.3dc", 0, false}, {"a.3DC", 1, true},  {"a.3Dc", 1, true}, {"a.Txt", 1, false},
            {"a.txt.bak", 0, false}, {"a.3dc", 2, true},
        };
        for (const auto& c : cases) {
            QVERIFY2(letsThrough(filters[c.type], c.name) == c.shown, c.name);
        }
    }

    // The dialog lists the labels only, starts on the remembered type and
    // answers with the type the user picked.
    void theDialogListsTheLabelsAndAnswersThePickedType() {
        cf::test::TempDir dir;
        cf::test::writeBytes(dir / "a.TXT", "");
        cf::app::FileDialogRequest request;
        request.folder = dir.path();
        request.types = cf::app::parseFileTypes("文本文件(*.Txt)|*.Txt|时时彩投注结果(*.3dc)|*.3dc|所有文件(*.*)|*.*");
        request.typeIndex = 1;
        QStringList labels;
        int startIndex = -1;
        // openFile runs the dialog's own modal loop, so the user's part is scripted from a zero
        // timer that fires once that loop is running. A failing QVERIFY only returns from the
        // lambda.
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            auto* types = dialog->findChild<QComboBox*>("fileTypeCombo");
            QVERIFY(types);
            for (int i = 0; i < types->count(); ++i) labels << types->itemText(i);
            startIndex = types->currentIndex();
            // setCurrentIndex alone does not emit activated, so the signal is sent by hand, as a
            // user's pick would send it.
            types->setCurrentIndex(0);
            emit types->activated(0);
            dialog->selectFile(cf::ui::qpath(dir / "a.TXT"));
            QMetaObject::invokeMethod(dialog, "accept");
        });
        cf::ui::QtDialogs dialogs(nullptr);
        const auto answer = dialogs.openFile(request);
        QCOMPARE(labels, (QStringList{"文本文件(*.Txt)", "时时彩投注结果(*.3dc)", "所有文件(*.*)"}));
        QCOMPARE(startIndex, 1);
        QVERIFY(answer);
        QCOMPARE(answer->file, dir / "a.TXT");
        // The answer carries the type picked in the dialog, 0, not the 1 it started on.
        QCOMPARE(answer->typeIndex, 0);
    }

    // The open dialog for several files gives every file picked.
    void openingSeveralGivesEveryFile() {
        cf::test::TempDir dir;
        cf::test::writeBytes(dir / "a.txt", "");
        cf::test::writeBytes(dir / "b.txt", "");
        cf::app::FileDialogRequest request;
        request.folder = dir.path();
        request.types = cf::app::parseFileTypes("文本文件(*.txt)|*.txt");
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            QCOMPARE(dialog->fileMode(), QFileDialog::ExistingFiles);
            // A quoted, space-separated list in the name box picks several files in ExistingFiles
            // mode; the answer keeps them in this order.
            dialog->selectFile(QStringLiteral("\"a.txt\" \"b.txt\""));
            QMetaObject::invokeMethod(dialog, "accept");
        });
        cf::ui::QtDialogs dialogs(nullptr);
        const auto answer = dialogs.openFiles(request);
        QVERIFY(answer);
        QCOMPARE(answer->files, (std::vector<std::filesystem::path>{dir / "a.txt", dir / "b.txt"}));
    }
};

QTEST_MAIN(QtDialogsTest)
#include "qt_dialogs_test.moc"
