// The trend chart view driven as a user would: every chart of the catalogue
// painted over a small draw database, too few draws, the prediction row and
// its user rows, the scale, saving the picture, the settings dialog, and the
// ways the main window and the filter dialogs open the view. With
// CF_CHART_SHOTS set to a folder, every chart is saved there as a picture.

#include <QAction>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QtTest>

#include <cstdio>
#include <filesystem>

#include "analysis/chart_catalogue.h"
#include "app/chart_settings.h"
#include "data/dm_3d.h"
#include "support/fake_dialogs.h"
#include "support/list_history.h"
#include "support/main_window_program.h"
#include "support/qt_find.h"
#include "support/temp_dir.h"
#include "ui/chart_panel.h"
#include "ui/chip_code_frame.h"
#include "ui/code_stat_set_dialog.h"
#include "ui/filter_dialogs/filter_dialog_registry.h"
#include "ui/sel_num_frame.h"
#include "ui/stat_analyse_window.h"

namespace {

using Shown = cf::test::FakeDialogs::Shown;
using cf::test::child;
using cf::ui::ChartPanel;
using cf::ui::TfrmStatAnalyse;

// The stored issue of the i-th draw (0 = oldest): 84 a day from 2025-01-01.
std::string issueOf(int i) {
    char issue[16];
    std::snprintf(issue, sizeof issue, "2501%02d%03d", 1 + i / 84, 1 + i % 84);
    return issue;
}

// A code sequence that repeats no pattern the charts would hide.
std::string codeOf(int i, unsigned salt) {
    const unsigned value = (static_cast<unsigned>(i) * 7919u + salt * 104729u) * 2654435761u >> 7;
    char code[4];
    std::snprintf(code, sizeof code, "%03u", value % 1000);
    return code;
}

// A program folder whose draw database holds `draws` draws of game 1 with
// their trial numbers.
struct Workspace {
    explicit Workspace(int draws) {
        for (int i = 0; i < draws; ++i) {
            const std::string issue = issueOf(i);
            char start[32];
            std::snprintf(start, sizeof start, "2025-01-%02d %02d:%02d:00", 1 + i / 84, 9 + i % 84 / 6, i % 6 * 10);
            db.InsertDraw(1, issue, start, codeOf(i, 1));
            db.ExecCommand("UPDATE LotteryIssue SET Try = ?1 WHERE Issue = ?2", {codeOf(i, 2), issue});
        }
    }
    cf::ui::StatAnalyseContext context() {
        return {config, dialogs, progress, home.path(), 1, "江西时时彩", &db, nullptr};
    }

    cf::test::TempDir home;
    cf::base::ProgramFolder folder{home.path()};
    cf::data::Tdm3D db{folder, 1};
    cf::base::TExtIniFile config{folder.path("sschmx.ini")};
    cf::test::FakeDialogs dialogs;
    cf::test::FakeProgress progress;
};

struct OpenWindow {
    explicit OpenWindow(Workspace& w) : window(w.context()) { window.show(); }
    ChartPanel& panel() { return *window.chartPanel(); }
    const cf::analysis::ChartModel& model() { return window.model(); }
    // A left click on the cells of a model row (the prediction row: the row count).
    void click(int row, int column) {
        const QRect cell = cf::ui::chartCellRect(panel().picture(), row, column, column);
        QTest::mouseClick(&panel(), Qt::LeftButton, {}, cell.center());
    }
    // Clicks the code cells of a row and types `text` and Enter into the field that opens.
    void type(int row, const char* text) {
        click(row, 5);
        QLineEdit* editor = panel().codeEditor();
        QVERIFY(editor->isVisible());
        editor->clear();
        QTest::keyClicks(editor, text);
        QTest::keyClick(editor, Qt::Key_Return);
        QVERIFY(!editor->isVisible());
    }
    TfrmStatAnalyse window;
};

int colourDistance(QRgb a, QRgb b) {
    return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
}

// The share of pixels that are not the white background.
double inked(const QImage& image) {
    qint64 count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (colourDistance(image.pixel(x, y), qRgb(255, 255, 255)) > 60) ++count;
    return static_cast<double>(count) / (static_cast<double>(image.width()) * image.height());
}

QRgb qtColour(cf::analysis::ChartColour c) { return qRgb(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

// The pixel inside the ball, below its text.
QRgb ballPixel(const QImage& image, ChartPanel& panel, int row, int column) {
    const QRect cell = cf::ui::chartCellRect(panel.picture(), row, column, column);
    const int below = panel.picture().geometry.ball / 2 - 3;
    return image.pixel(cell.center().x(), cell.center().y() + below);
}

// An in-memory history of `count` draws for the main window.
cf::test::ListHistory listHistory(int count) {
    std::vector<cf::number::Draw> draws;
    for (int i = 0; i < count; ++i) draws.push_back({issueOf(i), codeOf(i, 1), codeOf(i, 2), ""});
    return cf::test::ListHistory(std::move(draws));
}

}  // namespace

class StatAnalyseWindowTest : public QObject {
    Q_OBJECT
private slots:
    // Every chart shows something, and the balls of the trend charts sit
    // where the model puts them, in their colours.
    void everyChartIsPainted() {
        Workspace w(120);
        OpenWindow o(w);
        QVERIFY(w.dialogs.shown.empty());
        QCOMPARE(w.progress.texts.front(), std::string("正在读入历史数据，请稍等……"));
        QVERIFY(!w.progress.visible);
        const QString shots = qEnvironmentVariable("CF_CHART_SHOTS");
        QVERIFY(!cf::analysis::chartCatalogue().empty());
        for (const auto& chart : cf::analysis::chartCatalogue()) {
            const QByteArray id = QByteArray::number(chart.id);
            o.window.openChart(chart.id);
            QCOMPARE(o.window.chartId(), chart.id);
            const QImage image = o.panel().grab().toImage();
            if (!shots.isEmpty()) image.save(shots + "/chart_" + QString::number(chart.id) + ".png");
            QVERIFY2(inked(image) > 0.01, id.constData());
            if (chart.kind != cf::analysis::ChartKind::Trend) continue;
            QCOMPARE(o.model().rowCount(), 30);
            const int last = o.model().rowCount() - 1;
            QVERIFY2(!o.model().balls[static_cast<std::size_t>(last)].empty(), id.constData());
            for (const auto& ball : o.model().balls[static_cast<std::size_t>(last)])
                QVERIFY2(colourDistance(ballPixel(image, o.panel(), last, ball.column), qtColour(ball.colour)) < 40,
                         id.constData());
        }
    }

    // Fewer than 31 draws: the error box, and the chart shown before stays.
    void tooFewDrawsKeepThePreviousChart() {
        {
            Workspace w(30);
            OpenWindow o(w);
            QCOMPARE(w.dialogs.shown, (std::vector<Shown>{{"error", "您的数据太少，必须要有30期以上的数据才能正常统计"}}));
            QCOMPARE(w.dialogs.captions, std::vector<std::string>{"错误"});
        }
        Workspace w(40);
        OpenWindow o(w);
        o.window.openChart(11);
        QCOMPARE(o.model().rowCount(), 30);
        child<QComboBox>(o.window, "cbxStatType")->setCurrentIndex(1);  // 单期走势: 20 draws
        QCOMPARE(w.dialogs.shown.size(), std::size_t{1});
        QCOMPARE(o.model().rowCount(), 30);
        QCOMPARE(o.model().rows.back()->issue, issueOf(39));
        QVERIFY(inked(o.panel().grab().toImage()) > 0.01);
    }

    // Typing into the prediction row: two digits add nothing, three add a
    // user row charted like a draw; its issue cells delete it again; a
    // counted column of the prediction row marks the group and unmarks it.
    void predictionRow() {
        Workspace w(60);
        OpenWindow o(w);
        o.window.openChart(11);
        const int rows = o.model().rowCount();
        o.type(rows, "12");
        QCOMPARE(o.model().rowCount(), rows);
        o.type(rows, "123");
        QCOMPARE(o.model().rowCount(), rows + 1);
        const auto* user = o.model().rows.back();
        QVERIFY(user->userRow);
        QCOMPARE(user->code, std::string("123"));
        const auto& balls = o.model().balls.back();
        QVERIFY(std::any_of(balls.begin(), balls.end(), [](const auto& b) { return b.column == 11; }));

        o.type(rows, "456");  // the code cells of the user row edit it
        QCOMPARE(o.model().rowCount(), rows + 1);
        QCOMPARE(o.model().rows.back()->code, std::string("456"));

        o.click(rows + 1, 16);
        QCOMPARE(o.model().prediction.size(), std::size_t{1});
        QCOMPARE(o.model().prediction.front().column, 16);
        o.click(rows + 1, 16);
        QVERIFY(o.model().prediction.empty());

        o.click(rows, 1);
        QCOMPARE(o.model().rowCount(), rows);
        QVERIFY(!o.model().rows.back()->userRow);
    }

    // A click selects its row: painted in the selection colour over the whole width.
    void clickSelectsARow() {
        Workspace w(40);
        OpenWindow o(w);
        o.window.openChart(11);
        o.click(5, 1);
        const QImage image = o.panel().grab().toImage();
        const QRgb selected = qtColour(cf::app::defaultChartSettings().selectedRow);
        for (int column : {7, 12, 59}) {
            const QRect cell = cf::ui::chartCellRect(o.panel().picture(), 5, column, column);
            QCOMPARE(image.pixel(cell.left() + 3, cell.bottom() - 2), selected);
            const QRect above = cf::ui::chartCellRect(o.panel().picture(), 4, column, column);
            QVERIFY(image.pixel(above.left() + 3, above.bottom() - 2) != selected);
        }
    }

    // "-1倍" shrinks the cells to 19 pixels; the note panel gives the size in millimetres.
    void scaleAndSize() {
        Workspace w(40);
        OpenWindow o(w);
        o.window.openChart(11);
        QCOMPARE(o.panel().width(), 60 * 24);
        child<QComboBox>(o.window, "cbxScale")->setCurrentIndex(0);
        QCOMPARE(o.panel().width(), 60 * 19);
        QCOMPARE(child<QLabel>(o.window, "lblWidth")->text(), QString("宽：%1mm").arg(int(60 * 19 / 2.83)));
    }

    // A partition table installed as "Image/0N.bmp" is shown as it is.
    void installedPartitionTable() {
        Workspace w(40);
        std::filesystem::create_directory(w.home.path() / "Image");
        QImage table(300, 200, QImage::Format_RGB32);
        table.fill(Qt::darkCyan);
        QVERIFY(table.save(QString::fromStdString((w.home.path() / "Image" / "03.bmp").string())));
        OpenWindow o(w);
        o.window.openChart(63);
        QCOMPARE(o.panel().size(), QSize(300, 200));
        QCOMPARE(o.panel().grab().toImage().pixel(150, 100), QColor(Qt::darkCyan).rgb());
        o.window.openChart(64);  // not installed: drawn from the catalogue
        QVERIFY(o.panel().width() > 300);
    }

    // The picture is written in the chosen type; a write that fails says so.
    void savingThePicture() {
        Workspace w(40);
        OpenWindow o(w);
        o.window.openChart(11);
        const auto& types = [&] {
            w.dialogs.files.push_back(std::nullopt);
            cf::test::click(o.window, "btnSave");
            return w.dialogs.fileRequests.back().types;
        }();
        QStringList labels;
        for (const auto& t : types) labels << QString::fromStdString(t.description);
        QVERIFY(labels.contains("PNG文件(*.PNG)"));
        QVERIFY(labels.contains("BMP文件(*.BMP)"));
        QVERIFY(labels.filter("GIF").size() == 1);
        const int png = static_cast<int>(labels.indexOf("PNG文件(*.PNG)"));

        w.dialogs.files.push_back(cf::app::FileDialogAnswer{w.home.path() / "trend", png});
        cf::test::click(o.window, "btnSave");
        QImage saved(QString::fromStdString((w.home.path() / "trend.png").string()));
        QCOMPARE(saved.size(), o.panel().size());
        QCOMPARE(w.dialogs.shown.back(), (Shown{"information", "当前图形保存成功！"}));
        QCOMPARE(w.dialogs.captions.back(), std::string("提示"));

        w.dialogs.files.push_back(cf::app::FileDialogAnswer{w.home.path() / "missing" / "trend", png});
        cf::test::click(o.window, "btnSave");
        QCOMPARE(w.dialogs.shown.back().kind, std::string("error"));
    }

    // "确定(&O)" writes every key, the colours as picked in the colour dialog.
    void settingsDialogWritesTheKeys() {
        cf::test::TempDir home;
        cf::base::TExtIniFile config(home.path() / "sschmx.ini");
        cf::test::FakeDialogs dialogs;
        cf::ui::TfrmCodeStatSet dialog(config, dialogs);
        dialog.show();
        QCOMPARE(child<QSpinBox>(dialog, "edtCodeStatIssue")->value(), 50);
        child<QSpinBox>(dialog, "edtCodeStatIssue")->setValue(77);
        child<QCheckBox>(dialog, "chkShowLinkLine")->setChecked(false);
        cf::test::onNextModal<QColorDialog>([](QColorDialog& colours) {
            colours.setCurrentColor(QColor(0x12, 0x34, 0x56));
            colours.accept();
        });
        cf::test::click(dialog, "pnlGpColor3");
        cf::test::click(dialog, "btnOK");
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        const auto s = cf::app::readChartSettings(config);
        QCOMPARE(s.draws, 77);
        QVERIFY(!s.showLinkLine);
        QCOMPARE(s.groups[2], cf::analysis::ChartColour{0x563412});
        QCOMPARE(s.groups[0], cf::analysis::ChartColour{15793151});
        QCOMPARE(config.readInteger("SYSTEM", "LinkLineColor", -1), 0);
    }

    // "图形走势" opens chart 11 in one kept window; the position buttons open
    // 31, 41 and 51; a filter dialog's chart button opens its chart.
    void openedFromTheMainWindowAndTheFilterDialogs() {
        cf::test::TempDir home;
        cf::test::MainWindowProgram program(home.path(), listHistory(50).draws);
        auto& window = *program.window;
        auto& dialogs = program.dialogs;
        auto& session = program.session;
        auto& config = program.config;
        window.command(QStringLiteral("图形走势"))->trigger();
        auto* charts = window.findChild<TfrmStatAnalyse*>();
        QVERIFY(charts != nullptr);
        QVERIFY(charts->isVisible());
        QCOMPARE(charts->chartId(), 11);
        QCOMPARE(charts->model().rowCount(), 30);
        const char* positions[] = {"fraHun", "fraTen", "fraOne"};
        for (int p = 0; p < 3; ++p) {
            QTest::mouseClick(child<QPushButton>(*child<cf::ui::TFramSelNum>(window, positions[p]), "btnChart"),
                              Qt::LeftButton);
            QCOMPARE(charts->chartId(), 31 + 10 * p);
        }
        QCOMPARE(window.findChildren<TfrmStatAnalyse*>().size(), qsizetype{1});
        QVERIFY(dialogs.shown.empty());

        std::vector<int> opened;
        const cf::app::FilterDialogContext context{session.indicators(), dialogs, config, home.path(), {}, nullptr,
                                                   nullptr, [&](int id) { opened.push_back(id); }};
        for (const char* kind : {"相对大小", "特征过滤", "数据类型", "历史个数", "比例过滤"}) {
            auto dialog = cf::ui::createFilterDialog(kind, context, nullptr);
            auto* button = child<QPushButton>(*dialog, "btnChart");
            QVERIFY(button->isEnabled());
            button->click();
        }
        QCOMPARE(opened, (std::vector<int>{12, 13, 20, 114, 116}));
    }
};

QTEST_MAIN(StatAnalyseWindowTest)
#include "stat_analyse_window_test.moc"
