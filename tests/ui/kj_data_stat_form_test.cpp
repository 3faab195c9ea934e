// The window "图表统计分析" over a small draw database: the page list and the
// default range when it opens, a chosen page written to Soft/~temp.htm and
// shown, saving it, all pages written by "生成网页", and its two openers
// (the main window's "图表统计" and the 号码生克 dialog's "历史统计").

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QTextBrowser>
#include <QTextTable>
#include <QTreeWidget>
#include <QtTest>

#include <cstdio>
#include <memory>
#include <vector>

#include "app/config_keys.h"
#include "app/stat_templates.h"
#include "data/dm_3d.h"
#include "support/fake_dialogs.h"
#include "support/main_window_program.h"
#include "support/qt_find.h"
#include "support/temp_dir.h"
#include "ui/filter_dialogs/filter_dialog_registry.h"
#include "ui/kj_data_stat_form.h"
#include "ui/main_window.h"
#include "ui/qt_text.h"

namespace {

using cf::test::child;
using cf::test::click;
using cf::ui::qpath;
using cf::ui::qs;
using cf::ui::TKjDataStatForm;

// 40 draws, one a day from 2024-01-01; issue 24001 to 24040.
QString issue(int n) { return QStringLiteral("240%1").arg(n, 2, 10, QLatin1Char('0')); }

// Member order matters: the temp home comes first, then the program folder in it, then its config
// and draw database, so each is built from the ones above.
struct DrawFolder {
    cf::test::TempDir home;
    cf::base::ProgramFolder folder{home.path()};
    cf::base::TExtIniFile config{folder.path("sschmx.ini")};
    cf::test::FakeDialogs dialogs;
    cf::data::Tdm3D db{folder, 1};

    DrawFolder() {
        db.InTransaction([&] {
            for (int n = 1; n <= 40; ++n) {
                char time[32];
                // Draws 1 to 31 fall in the first month and 32 to 40 on days 1 to 9 of the next.
                std::snprintf(time, sizeof time, "2024-%02d-%02d 20:30:00", n <= 31 ? 1 : 2, n <= 31 ? n : n - 31);
                // 100 + (37n mod 900) is always three digits; for example n=25 gives 100+25=125.
                // Since 37 and 900 share no factor, all 40 codes differ.
                const std::string code = std::to_string(100 + (n * 37) % 900);
                // A failed insert returns false, which stops the loop and is handed to
                // InTransaction.
                if (!db.InsertDraw(1, cf::ui::utf8(issue(n)), time, code)) return false;
            }
            return true;
        });
        // The page templates are copied from the source tree; a failure stops the run with its
        // message.
        const auto installed = cf::app::installStatTemplates(folder, std::filesystem::path(CF_SOURCE_DIR) / "share/mod");
        if (!installed) qFatal("%s", installed.message().c_str());
    }
    std::filesystem::path pageFile() const { return folder.path("Soft/~temp.htm"); }
    // Kind 0 is what the main window passes; the pair dialog asks for 31.
    TKjDataStatForm* open(int kind = 0) {
        return cf::ui::openStatPages(db, folder, config, dialogs, nullptr, kind);
    }
};

QTreeWidgetItem* pageItem(QTreeWidget* list, const QString& caption) {
    const auto found = list->findItems(caption, Qt::MatchExactly | Qt::MatchRecursive);
    // Searches every level for an exact caption and stops the run unless exactly one page matches.
    if (found.size() != 1) qFatal("no single page %s", qPrintable(caption));
    return found.front();
}

// Whether some table cell of the shown page has this background and text colour.
bool showsCellLook(const QTextDocument& page, const QColor& background, const QColor& text) {
    for (QTextBlock block = page.begin(); block.isValid(); block = block.next()) {
        const QTextCursor at(block);
        const QTextTable* table = at.currentTable();
        // Skips blocks outside tables and blocks with no first fragment to take a text colour
        // from.
        if (table == nullptr || !block.begin().fragment().isValid()) continue;
        if (table->cellAt(at).format().background().color() == background &&
            block.begin().fragment().charFormat().foreground().color() == text)
            return true;
    }
    return false;
}

}  // namespace

class KjDataStatFormTest : public QObject {
    Q_OBJECT
private slots:
    void opensWithTheGroupsAndTheDefaultRange() {
        DrawFolder f;
        // A QPointer so the test can watch the form delete itself on close.
        QPointer<TKjDataStatForm> form = f.open();
        QCOMPARE(form->windowTitle(), QStringLiteral("图表统计分析"));
        QVERIFY(!form->isModal());
        auto* list = child<QTreeWidget>(*form, "tvStat");
        QCOMPARE(list->topLevelItemCount(), 3);
        const QStringList groups{"常规数据统计", "遗漏值统计", "号码生克统计"};
        // 8+5+3 pages make the 16 files written by 生成网页.
        const QList<int> sizes{8, 5, 3};
        for (int g = 0; g < 3; ++g) {
            QCOMPARE(list->topLevelItem(g)->text(0), groups[g]);
            QCOMPARE(list->topLevelItem(g)->childCount(), sizes[g]);
            // Only the first group opens expanded.
            QCOMPARE(list->topLevelItem(g)->isExpanded(), g == 0);
        }
        QCOMPARE(pageItem(list, "奇偶|大小|质合遗漏")->parent()->text(0), groups[1]);
        auto* lower = child<QComboBox>(*form, "cbxLower");
        auto* upper = child<QComboBox>(*form, "cbxUpper");
        QCOMPARE(lower->count(), 40);
        QCOMPARE(lower->itemText(0), issue(1));
        QCOMPARE(lower->currentText(), issue(10));  // 30 before the newest
        QCOMPARE(upper->currentText(), issue(40));
        QCOMPARE(child<QLabel>(*form, "stbStat")->text(), QStringLiteral("欢迎您使用衡码星系列软件"));
        QVERIFY(child<QTextBrowser>(*form, "wbStat")->toPlainText().isEmpty());
        QVERIFY(!std::filesystem::exists(f.pageFile()));

        // "刷新" before a page was chosen does nothing.
        click(*form, "btnRefresh");
        QVERIFY(!std::filesystem::exists(f.pageFile()));

        // The window frees itself when closed.
        form->close();
        QTRY_VERIFY(form.isNull());

        // With the count set to 5, the lower bound becomes issue 35 (40−5), just as the default of
        // 30 gave issue 10.
        cf::app::setKey(f.config, cf::app::config::kStatIssueCount, 5);
        std::unique_ptr<TKjDataStatForm> shorter(f.open());
        QCOMPARE(child<QComboBox>(*shorter, "cbxLower")->currentText(), issue(35));
        QVERIFY(f.dialogs.shown.empty());
    }

    void choosingAPageWritesTheTempFileAndShowsIt() {
        DrawFolder f;
        std::unique_ptr<TKjDataStatForm> form(f.open());
        auto* list = child<QTreeWidget>(*form, "tvStat");
        list->setCurrentItem(pageItem(list, "百位与十位生克关系"));
        // Picking the list item selects page kind 31 and writes and shows the page at once.
        QCOMPARE(form->kind(), 31);
        QVERIFY(std::filesystem::exists(f.pageFile()));
        auto* browser = child<QTextBrowser>(*form, "wbStat");
        QCOMPARE(browser->source(), QUrl::fromLocalFile(qpath(f.pageFile())));
        // The GBK file is read through its charset declaration.
        QVERIFY2(browser->toPlainText().contains(QStringLiteral("衡码星系列软件")), qPrintable(browser->toPlainText()));

        // A new range applies to the next build; the same file is read anew.
        child<QComboBox>(*form, "cbxLower")->setCurrentText(issue(1));
        // The combo box updates the range as soon as it changes, without a rebuild.
        QCOMPARE(form->pages().lower(), cf::ui::utf8(issue(1)));
        // Clearing first proves that 刷新 reads the file again.
        browser->clear();
        click(*form, "btnRefresh");
        QVERIFY(browser->toPlainText().contains(QStringLiteral("衡码星系列软件")));

        // "保存" writes the page file as it stands.
        const auto saved = f.home / "saved.htm";
        f.dialogs.files.push_back(cf::app::FileDialogAnswer{saved, 0});
        click(*form, "btnSave");
        QCOMPARE(cf::test::readBytes(saved), cf::test::readBytes(f.pageFile()));

        // 19 is not a page kind, so BuildPage fails and the current kind stays.
        QVERIFY(!form->BuildPage(19));
        QCOMPARE(form->kind(), 31);
        QVERIFY(form->BuildPage(11));
        // A successful BuildPage also moves the list's selection to that page.
        QCOMPARE(list->currentItem()->text(0), QStringLiteral("常规走势统计"));
        // The cells' looks come from the style sheet ahead of the rows: grey
        // counters on pink, white hits on their colour.
        QVERIFY(showsCellLook(*browser->document(), QColor("#FFECEC"), QColor("#949392")));
        QVERIFY(showsCellLook(*browser->document(), QColor("#FF0000"), QColor("#FFFFFF")));
        QVERIFY(f.dialogs.shown.empty());
    }

    void generatingWritesSixteenPagesAndReports() {
        DrawFolder f;
        std::unique_ptr<TKjDataStatForm> form(f.open());
        click(*form, "btnMakeWeb");
        const auto www = f.folder.path("Soft/www");
        int files = 0;
        // Only .htm files are counted; each comparison adds 0 or 1.
        for (const auto& entry : std::filesystem::directory_iterator(www)) files += entry.path().extension() == ".htm";
        QCOMPARE(files, 16);
        QVERIFY(std::filesystem::exists(www / "HMX25.htm"));
        QCOMPARE(f.dialogs.shown.size(), std::size_t{1});
        // The count and the folder path are joined with CRLF pairs.
        QCOMPARE(qs(f.dialogs.shown[0].text), QStringLiteral("恭喜，开奖数据统计网页生成成功！\r\n\r\n网页数量：16\r\n保存路径：") + qpath(www));
    }

    void theMainWindowAndThePairDialogOpenIt() {
        DrawFolder f;
        cf::test::MainWindowProgram program(f.home.path());
        // The draw database is given to the window before the command that opens the form runs.
        program.window->setDrawDatabase(&f.db);
        program.window->command(QStringLiteral("图表统计"))->trigger();
        auto* form = program.window->findChild<TKjDataStatForm*>();
        QVERIFY(form != nullptr);
        QVERIFY(form->isVisible());
        QCOMPARE(form->kind(), 0);

        std::vector<int> opened;
        cf::number::IndicatorContext indicators;
        cf::app::FilterDialogContext context{indicators, f.dialogs, f.config, f.home.path()};
        auto unlinked = cf::ui::createFilterDialog("号码生克", context, nullptr);
        // Without an openStatPage callback in the context, 历史统计 is disabled.
        QVERIFY(!child<QPushButton>(*unlinked, "btnHisStat")->isEnabled());
        // The second dialog is created after the callback is set; clicking its button asks for
        // kind 31, the pair page.
        context.openStatPage = [&](int kind) { opened.push_back(kind); };
        auto linked = cf::ui::createFilterDialog("号码生克", context, nullptr);
        linked->show();
        click(*linked, "btnHisStat");
        QCOMPARE(opened, std::vector<int>{31});
    }
};

// Creates the application object and runs each private slot in turn.
QTEST_MAIN(KjDataStatFormTest)
#include "kj_data_stat_form_test.moc"
