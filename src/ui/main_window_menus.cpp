// The main window's menus, tool bar and command table.

#include <QAction>
#include <QActionGroup>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>

#include "core/bets/code_conversions.h"
#include "core/bets/recent_draws.h"
#include "ui/bet_list_view.h"
#include "ui/chip_code_frame.h"
#include "ui/draw_maintenance_dialog.h"
#include "ui/draw_update_dialog.h"
#include "ui/main_window.h"
#include "ui/qt_text.h"
#include "ui/stat_analyse_window.h"

namespace cf::ui {

// Adds one menu item and registers it in commands_ under its text with every '&' removed. For
// example, "历史数据校验(&H)" is stored as "历史数据校验(H)", and "复制(&C)\tCtrl+C" keeps its tab and label
// part as "复制(C)\tCtrl+C". The command(...) lookups further down must use that stripped text
// exactly.
QAction* MainWindow::addCommand(QMenu* menu, const QString& text, const QKeySequence& key, std::function<void()> work) {
    auto* action = menu->addAction(text);
    if (!key.isEmpty()) {
        // The key is also added to the window itself. That way the shortcut fires whenever the
        // window is active, even while the menu holding the action is not open. Items given no key
        // get no shortcut; any "\tCtrl+…" in their text is only a label.
        action->setShortcut(key);
        action->setShortcutContext(Qt::WindowShortcut);
        addAction(action);
    }
    // The work function is moved into the slot, and the triggered flag is ignored, so checkable
    // items run the same work whether they are checked or unchecked.
    connect(action, &QAction::triggered, this, [work = std::move(work)] { work(); });
    commands_.emplace(QString(text).remove('&'), action);
    return action;
}

// Commands whose work comes with a later part of the program: present, disabled.
QAction* MainWindow::addInert(QMenu* menu, const QString& text) {
    // It gets no slot at all: the item only shows its text and is registered so it can be looked
    // up like any other command.
    auto* action = menu->addAction(text);
    action->setEnabled(false);
    commands_.emplace(QString(text).remove('&'), action);
    return action;
}

// Builds the bet menu, owned by the window. It is not put on the menu bar here; buildMenus keeps
// it in betMenu_.
QMenu* MainWindow::betMenu() {
    auto* menu = new QMenu(QStringLiteral("投注操作"), this);
    // Ctrl+O and Ctrl+S belong to the plan commands; here they are labels only.
    addCommand(menu, QStringLiteral("调出投注设置\tCtrl+O"), {}, [this] {
        // The steps are only refreshed when loading reports success, so a cancelled or failed load
        // leaves the screen as it was.
        if (session_.loadBetSettings()) refreshStepOne();
    });
    addCommand(menu, QStringLiteral("保存投注设置\tCtrl+S"), {}, [this] { session_.saveBetSettings(); });
    menu->addSeparator();
    // Ctrl+A here is a live window shortcut. The result menu's "全选 … Ctrl+A" is only a label, so
    // the key applies the quick choice to all positions instead of selecting list rows.
    addCommand(menu, QStringLiteral("全　选"), QKeySequence(Qt::CTRL | Qt::Key_A), [this] { selector_->applyQuickToAll(bets::kQuickAll); });
    addCommand(menu, QStringLiteral("清　除"), QKeySequence(Qt::CTRL | Qt::Key_I), [this] { selector_->applyQuickToAll(bets::kQuickClear); });
    addCommand(menu, QStringLiteral("机　选"), QKeySequence(Qt::CTRL | Qt::Key_R), [this] { selector_->applyQuickToAll(bets::kQuickRandom); });
    menu->addSeparator();
    addCommand(menu, QStringLiteral("倍投计算"), {}, [this] { openCalculator(); });
    return menu;
}

QMenu* MainWindow::filterMenu() {
    auto* menu = new QMenu(QStringLiteral("过滤操作"), this);
    // Ticking the panel does not redraw anything by itself; refreshFilters is what brings the view
    // into line with the panel.
    addCommand(menu, QStringLiteral("全部选择"), {}, [this] { session_.panel().tickAll(true); refreshFilters(); });
    addCommand(menu, QStringLiteral("全部清除"), {}, [this] { session_.panel().tickAll(false); refreshFilters(); });
    menu->addSeparator();
    addCommand(menu, QStringLiteral("调出过滤设置"), {}, [this] {
        if (session_.loadFilterSettings()) refreshFilters();
    });
    addCommand(menu, QStringLiteral("保存过滤设置"), {}, [this] { session_.saveFilterSettings(); });
    menu->addSeparator();
    // Each entry becomes one command that opens the validation in that mode.
    const std::pair<const char*, app::ValidateMode> validations[] = {{"过滤前校验", app::ValidateMode::BeforeFilter},
                                                                      {"被滤除注校验", app::ValidateMode::Removed},
                                                                      {"单注校验", app::ValidateMode::Single},
                                                                      {"历史数据校验(&H)", app::ValidateMode::History}};
    for (const auto& [text, mode] : validations) {
        // mode is copied through an init-capture because a structured binding cannot be captured
        // directly before C++20. The lambda then holds its own mode after the loop variable is
        // gone.
        addCommand(menu, QString::fromUtf8(text), {}, [this, mode = mode] { openValidation(mode); });
    }
    // This calls the same openBatchFilter as the "批量方案过滤(X)" command on the 投注过滤 menu.
    addCommand(menu, QStringLiteral("批量过滤"), {}, [this] { openBatchFilter(); });
    addCommand(menu, QStringLiteral("过滤插件管理"), {}, [this] { openPluginManager(); });
    return menu;
}

QMenu* MainWindow::resultMenu() {
    auto* menu = new QMenu(QStringLiteral("结果操作"), this);
    // The lambdas below capture this reference. They rely on session_.list() naming the same
    // object for as long as these commands exist.
    auto& list = session_.list();
    addCommand(menu, QStringLiteral("调出投注结果"), {}, [this] { listCommand([this] { return session_.loadBetResult(); }); });
    addCommand(menu, QStringLiteral("保存投注结果"), {}, [this] { session_.saveBetResult(); });
    addCommand(menu, QStringLiteral("打印投注结果"), {}, [this] { openPrint(); });
    auto* send = menu->addMenu(QStringLiteral("将投注结果发送到"));
    // Both send entries call the same sendBetResultTo, with no argument telling them apart.
    addCommand(send, QStringLiteral("发送到3.5 软盘 (A) "), {}, [this] { session_.sendBetResultTo(); });
    addCommand(send, QStringLiteral("指定文件夹"), {}, [this] { session_.sendBetResultTo(); });
    addCommand(menu, QStringLiteral("合并投注"), {}, [this] { openMergeBets(); });
    menu->addSeparator();
    addCommand(menu, QStringLiteral("复制(&C)\tCtrl+C"), {}, [this] { list_->copySelection(); });
    addCommand(menu, QStringLiteral("全选(&S)\tCtrl+A"), {}, [this] { list_->selectAll(); });
    // The selected rows are read when the command runs, not when the menu is built. Ctrl+X in the
    // text is a label only; the live Ctrl+X is 退出系统.
    addCommand(menu, QStringLiteral("删除选中注\tCtrl+X"), {}, [this, &list] { listCommand([&] { return list.deleteRows(list_->selectedRows()); }); });
    addCommand(menu, QStringLiteral("删除重复投注结果(&R)"), {}, [this, &list] { listCommand([&] { return list.removeDuplicates(); }); });
    addCommand(menu, QStringLiteral("清空投注结果"), {}, [this, &list] { listCommand([&] { return list.clear(); }); });
    menu->addSeparator();
    addCommand(menu, QStringLiteral("添加投注号码(&A)"), {}, [this] { openAddCodes(); });
    addCommand(menu, QStringLiteral("投注号码替换(&P)"), {}, [this] { openReplaceDigits(); });
    addCommand(menu, QStringLiteral("随机选注"), {}, [this] { openRandomSelection(); });
    addCommand(menu, QStringLiteral("27注校验选注"), {}, [this] { openCheck27(); });
    addCommand(menu, QStringLiteral("绝对保留投注"), {}, [this] { openAbsoluteKeep(); });
    addCommand(menu, QStringLiteral("投注结果统计"), {}, [this] { openResultAnalysis(); });
    menu->addSeparator();
    auto* quick = menu->addMenu(QStringLiteral("快速过滤"));
    const std::pair<const char*, bets::Shape> shapes[] = {
        {"滤除豹子号码(&B)", bets::Shape::Leopard}, {"滤除组三号码(&T)", bets::Shape::Group3}, {"滤除组六号码(&X)", bets::Shape::Group6}};
    // This produces three commands, one per shape, each holding its own copy of the shape.
    for (const auto& [text, shape] : shapes) {
        addCommand(quick, QString::fromUtf8(text), {}, [this, &list, shape = shape] { listCommand([&] { return list.removeShape(shape); }); });
    }
    // This produces three commands, "滤除前10期开奖号码", "滤除前50期开奖号码" and "滤除前100期开奖号码". Each counts back
    // n draws from the issue selected at the time it runs.
    for (int n : {10, 50, 100}) {
        addCommand(quick, QStringLiteral("滤除前%1期开奖号码").arg(n), {}, [this, &list, n] {
            // The recent-draw source is rebuilt from the current indicators on each run, so a
            // change of issue or data is picked up.
            bets::HistoryRecentDraws recent(session_.indicators());
            listCommand([&] { return list.removeRecentDraws(recent, session_.indicators().selectedIssue, n); });
        });
    }
    addCommand(menu, QStringLiteral("投注结果取补集(&P)"), {}, [this, &list] { listCommand([&] { return list.complement(); }); });
    addCommand(menu, QStringLiteral("投注号码加１[+1]"), {}, [this, &list] { listCommand([&] { return list.shift(+1); }); });
    addCommand(menu, QStringLiteral("投注号码减１[-1]"), {}, [this, &list] { listCommand([&] { return list.shift(-1); }); });
    menu->addSeparator();
    auto* ascending = addCommand(menu, QStringLiteral("升序排序(&A)"), {}, [this, &list] { listCommand([&] { return list.sortAscending(); }); });
    auto* descending = addCommand(menu, QStringLiteral("降序排序(&D)"), {}, [this, &list] { listCommand([&] { return list.sortDescending(); }); });
    // A QActionGroup is exclusive by default, so checking one sort order unchecks the other.
    // Ascending is marked at start.
    auto* order = new QActionGroup(menu);
    for (auto* a : {ascending, descending}) {
        a->setCheckable(true);
        order->addAction(a);
    }
    ascending->setChecked(true);
    menu->addSeparator();
    const std::pair<const char*, app::Conversion> conversions[] = {
        {"组６转单注", app::Conversion::Group6ToStraight}, {"组３转单注", app::Conversion::Group3ToStraight},
        {"单注转组６", app::Conversion::StraightToGroup6}, {"单注转组３", app::Conversion::StraightToGroup3}};
    // Each conversion is copied into the lambda as c, for the same structured-binding reason as
    // the validation loop.
    for (const auto& [text, conversion] : conversions) {
        addCommand(menu, QString::fromUtf8(text), {}, [this, &list, c = conversion] { listCommand([&] { return list.convert(c); }); });
    }
    return menu;
}

// The three submenus are built first so that their commands are in commands_ before the
// command(...) lookups below reuse them. buildToolBar also looks commands up, so it has to run
// after this.
void MainWindow::buildMenus() {
    betMenu_ = betMenu();
    filterMenu_ = filterMenu();
    resultMenu_ = resultMenu();
    auto* bar = menuBar();

    auto* update = bar->addMenu(QStringLiteral("数据更新(&U)"));
    addCommand(update, QStringLiteral("开奖数据更新"), {}, [this] {
        // The update and maintenance dialogs dereference db_, so these two commands need a
        // database to be open when they are triggered.
        TfrmDataUpdate dialog(*db_, session_.config(), session_.folder(), dialogs_, session_.clock(), this);
        openDrawDialog(dialog);
    });
    addCommand(update, QStringLiteral("数据维护"), {}, [this] {
        TfrmLotteryData dialog(*db_, dialogs_, session_.clock(), session_.programFolder(), this);
        openDrawDialog(dialog);
    });
    addCommand(update, QStringLiteral("软件在线升级"), {}, [this] { checkForUpdate(app::UpdateCheckKind::Manual); });

    auto* bets = bar->addMenu(QStringLiteral("投注过滤(&T)"));
    // These are the live Ctrl+O and Ctrl+S; the bet menu only shows them as labels.
    addCommand(bets, QStringLiteral("调出投注方案"), QKeySequence(Qt::CTRL | Qt::Key_O), [this] {
        if (session_.loadPlan()) refreshAll();
    });
    addCommand(bets, QStringLiteral("保存投注方案"), QKeySequence(Qt::CTRL | Qt::Key_S), [this] {
        // The selector's current choices are copied into the session before saving, so the plan
        // holds what is on screen. 投注 does the same before betting.
        session_.selections = selector_->selections();
        session_.savePlan();
    });
    // The same QAction object is reused, so it appears in both menus and its enabled state is
    // shared between them.
    bets->addAction(command(QStringLiteral("调出投注结果")));
    bets->addAction(command(QStringLiteral("保存投注结果")));
    bets->addSeparator();
    addCommand(bets, QStringLiteral("投注"), QKeySequence(Qt::Key_F5), [this] {
        session_.selections = selector_->selections();
        session_.bet();
        showBetSet();
    });
    addCommand(bets, QStringLiteral("打印"), QKeySequence(Qt::Key_F7), [this] { openPrint(); });
    bets->addAction(command(QStringLiteral("倍投计算")));
    addCommand(bets, QStringLiteral("智能荐号"), {}, [this] { openRecommendation(); });
    bets->addAction(command(QStringLiteral("合并投注")));
    auto* result = bets->addMenu(QStringLiteral("投注结果"));
    result->addAction(command(QStringLiteral("发送到3.5 软盘 (A) ")));
    result->addAction(command(QStringLiteral("指定文件夹")));
    addCommand(result, QStringLiteral("投注结果排序"), {}, [this] { listCommand([this] { return session_.list().toggleSort(); }); });
    bets->addSeparator();
    addCommand(bets, QStringLiteral("过滤"), QKeySequence(Qt::Key_F6), [this] {
        session_.filter();
        showBetSet();
    });
    addCommand(bets, QStringLiteral("过滤恢复"), QKeySequence(Qt::CTRL | Qt::Key_Z), [this] {
        listCommand([this] { return session_.list().undo(); });
    })->setEnabled(false);
    addCommand(bets, QStringLiteral("滤除结果查看"), {}, [this] { openFilteredOut(); });
    addCommand(bets, QStringLiteral("批量方案过滤(X&)"), {}, [this] { openBatchFilter(); });
    addCommand(bets, QStringLiteral("全部清除"), {}, [this] {
        // When clearAll reports false, nothing is refreshed.
        if (!session_.clearAll()) return;
        refreshStepOne();
        refreshList();
    });

    auto* query = bar->addMenu(QStringLiteral("查询分析(&Z)"));
    addCommand(query, QStringLiteral("中奖查询"), QKeySequence(Qt::Key_F3), [this] { openShotQuery(); });
    addCommand(query, QStringLiteral("查询统计"), {}, [this] { openQueryStats(); });
    addCommand(query, QStringLiteral("图形走势"), {}, [this] { openChart(kCommonTrendChart); });
    addCommand(query, QStringLiteral("过滤助手"), {}, [this] { openFilterAssistant(); });
    addCommand(query, QStringLiteral("图表统计"), {}, [this] { openStatPages(0); });

    auto* system = bar->addMenu(QStringLiteral("系统(&S)"));
    addCommand(system, QStringLiteral("过滤插件管理"), QKeySequence(Qt::CTRL | Qt::Key_F2), [this] { openPluginManager(); });
    addCommand(system, QStringLiteral("系统设置"), {}, [this] { openSettings(); });
    system->addSeparator();
    addCommand(system, QStringLiteral("记事本"), {}, [this] { openNotepad(); });
    addCommand(system, QStringLiteral("计算器"), {}, [this] { openCalculatorProgram(); });
    system->addSeparator();
    // Ctrl+X is bound to exiting the program, not to the result menu's "删除选中注" label.
    addCommand(system, QStringLiteral("退出系统"), QKeySequence(Qt::CTRL | Qt::Key_X), [this] { close(); });

    // A top-level menu with no items, shown disabled.
    bar->addMenu(QStringLiteral("购买彩票"))->setEnabled(false);

    auto* help = bar->addMenu(QStringLiteral("使用帮助(&H)"));
    addCommand(help, QStringLiteral("帮助"), QKeySequence(Qt::Key_F1), [this] { openHelp(); });
    // The two help entries are inert: they are registered, disabled and connected to nothing.
    for (const char* text : {"公司主页", "衡码星论坛"}) addInert(help, QString::fromUtf8(text));
    addCommand(help, QStringLiteral("关于 ..."), {}, [this] {
        // The window title, converted to UTF-8, heads the text, and a CRLF separates it from the
        // fixed description.
        dialogs_.information(utf8(windowTitle()) + "\r\n三位数彩票选号、过滤与投注计划工具。");
    });
}

// The toolbar is fixed in place and shows text only. Its buttons are the menu's own actions,
// looked up by their stripped text, so each button triggers and enables exactly like its menu
// item. 会员登录 and 在线代购 are disabled actions with no slot.
void MainWindow::buildToolBar() {
    auto* tools = addToolBar(QStringLiteral("工具栏"));
    tools->setMovable(false);
    tools->setToolButtonStyle(Qt::ToolButtonTextOnly);
    tools->addAction(command(QStringLiteral("倍投计算")));
    for (const char* text : {"图形走势", "查询统计", "开奖数据更新", "数据维护"}) tools->addAction(command(QString::fromUtf8(text)));
    auto* member = tools->addAction(QStringLiteral("会员登录"));
    member->setEnabled(false);
    auto* buy = tools->addAction(QStringLiteral("在线代购"));
    buy->setEnabled(false);
    tools->addAction(command(QStringLiteral("退出系统")));
}

}  // namespace cf::ui
