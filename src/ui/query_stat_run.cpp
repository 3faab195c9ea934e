// The window's behaviour: showing, tab change, tree clicks, the three
// queries, saving and copying.

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableView>
#include <QTreeWidget>

#include <algorithm>

#include "analysis/follow_stats.h"
#include "analysis/miss_stats.h"
#include "analysis/stats_text_export.h"
#include "app/file_chooser.h"
#include "app/query_stat_grid.h"
#include "core/number/value_list.h"
#include "data/lot_func.h"
#include "ui/filter_dialogs/val_sel_frame.h"
#include "ui/hour_glass.h"
#include "ui/qt_text.h"
#include "ui/query_stat_dialog.h"
#include "ui/query_stat_model.h"

namespace cf::ui {

namespace {

// Caption set on every tab change. Follow statistics set no caption of their own, so this text
// stays on that tab.
constexpr std::string_view kWelcome = "欢迎使用衡码星系列软件";
constexpr int kMissGridColumns = analysis::kMissColumnCount - 1;  // the empty indicator column left out
// Width of the title-only follow grid shown when no leaf is selected.
constexpr int kFollowGridColumns = 3;

// Converts the issue as displayed in the box into its stored form, which scope and the export file
// name both use.
std::string storedIssue(const QComboBox& box) {
    return data::T3DLotFunc::StoredIssue(utf8(box.currentText().trimmed()));
}

// An unticked filter gives nullopt, while a ticked but empty one still passes an empty string.
std::optional<std::string> filterText(const QCheckBox& on, const QLineEdit& text) {
    if (!on.isChecked()) return std::nullopt;
    return utf8(text.text().trimmed());
}

}  // namespace

// Every showing refills the issue boxes from the context's current history and selected issue. The
// item list is filled only the first time, and then the current tab's query runs.
void TfrmQueryStat::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    fillIssues();
    if (cbxCommItem_->count() == 0) fillCommItems();
    runQuery();
}

void TfrmQueryStat::fillIssues() {
    // The listed issues depend on the issue selected in the main window, and defaultRange picks
    // the initial min and max from them.
    const auto issues = analysis::rangeIssues(context_.history, context_.selectedIssue);
    const auto range = analysis::defaultRange(issues);
    // Both boxes get the same list and are cleared first, so repeated showings do not pile up
    // entries.
    for (auto* box : {cbxIssueMin_, cbxIssueMax_}) {
        box->clear();
        for (const auto& issue : issues) box->addItem(qs(issue));
    }
    cbxIssueMin_->setCurrentText(qs(range.min));
    cbxIssueMax_->setCurrentText(qs(range.max));
}

void TfrmQueryStat::fillCommItems() {
    for (auto item : analysis::commonItems()) cbxCommItem_->addItem(qs(item));
    // Index 0 is chosen and the change handler is called directly, so the value selector is loaded
    // for the first item.
    cbxCommItem_->setCurrentIndex(0);
    cbxCommItemChange();
}

void TfrmQueryStat::cbxCommItemChange() {
    // The value selector lists the values of the indicator named by the item text.
    fraValSel_->setValues(number::IndicatorValueList(utf8(cbxCommItem_->currentText())));
}

void TfrmQueryStat::pcQueryStatChange(int tab) {
    setCaption(kWelcome);
    if (tab != Common) {
        QTreeWidget* items = tree(static_cast<Tab>(tab));
        // On a tree tab the first group becomes current and expanded. selectedLeaf maps a group to
        // its first child, so that leaf's statistics run.
        QTreeWidgetItem* group = items->topLevelItem(0);
        if (group != nullptr) {
            items->setCurrentItem(group);
            group->setExpanded(true);
        }
    }
    // The follow grid sorts on row 2; the common and miss grids sort on row 1.
    model_->setSortRow(tab == Follow ? 2 : 1);
    btnQueryClick();
}

void TfrmQueryStat::btnQueryClick() {
    const HourGlass hourGlass;
    // The grid is emptied before running, so a failed scope leaves it blank instead of showing old
    // results. The hourglass lasts for the whole query.
    model_->setTable({}, *grid_);
    runQuery();
}

void TfrmQueryStat::treeClick(Tab tab, QTreeWidgetItem* item) {
    if (item == nullptr) return;
    item->setExpanded(true);
    // Clicking a group moves the current item to its first child, so a group click runs that leaf.
    if (item->childCount() > 0) tree(tab)->setCurrentItem(item->child(0));
    const HourGlass hourGlass;
    runQuery();
}

void TfrmQueryStat::selectLeaf(Tab tab, int id) {
    // Leaf ids sit in column 0's UserRole, and only the children of top-level items are searched.
    // An unknown id only switches the tab.
    if (pcQueryStat_->currentIndex() != tab) pcQueryStat_->setCurrentIndex(tab);
    QTreeWidget* items = tree(tab);
    for (int g = 0; g < items->topLevelItemCount(); ++g) {
        QTreeWidgetItem* group = items->topLevelItem(g);
        for (int l = 0; l < group->childCount(); ++l) {
            if (group->child(l)->data(0, Qt::UserRole).toInt() != id) continue;
            items->setCurrentItem(group->child(l));
            treeClick(tab, group->child(l));
            return;
        }
    }
}

const analysis::StatsLeaf* TfrmQueryStat::selectedLeaf(Tab tab) const {
    const QTreeWidgetItem* item = tree(tab)->currentItem();
    if (item != nullptr && item->childCount() > 0) item = item->child(0);  // a group runs its first item
    if (item == nullptr) return nullptr;
    const auto which = tab == Miss ? analysis::StatsTree::Miss : analysis::StatsTree::Follow;
    return analysis::findStatsLeaf(which, item->data(0, Qt::UserRole).toInt());
}

void TfrmQueryStat::runQuery() {
    // Any index other than Common or Miss, including -1, runs follow statistics.
    switch (pcQueryStat_->currentIndex()) {
        case Common: return runCommonQuery();
        case Miss: return runMissStats();
        default: return runFollowStats();
    }
}

std::optional<analysis::StatsScope> TfrmQueryStat::scope() {
    // The max turns -1 (no selection) into 0, the first code source.
    const auto source = static_cast<analysis::CodeSource>(std::max(0, cbxCodeType_->currentIndex()));
    auto made = analysis::makeScope(context_.history, {storedIssue(*cbxIssueMin_), storedIssue(*cbxIssueMax_)},
                                    source);
    // On failure the message goes to both the caption and a dialog, and every caller then returns
    // without touching the grid.
    if (made.status) return made.scope;
    setCaption(made.status.message());
    dialogs_.information(made.status.message());
    return std::nullopt;
}

analysis::CommonConditions TfrmQueryStat::conditions() const {
    analysis::CommonConditions c;
    c.fixOn = grpFix_->isChecked();
    c.matchOn = grpMatch_->isChecked();
    // All three positions are read even when their group is unchecked; the on flags tell the query
    // which parts apply.
    for (std::size_t p = 0; p < 3; ++p) {
        c.fixPositions[p] = chkFix_[p]->isChecked();
        c.fixClasses[p] = utf8(cbxFix_[p]->currentText());
        c.fixRelations[p] = analysis::relationOf(utf8(cbxOper_[p]->currentText()));
        c.matchPositions[p] = chkMatch_[p]->isChecked();
        c.matchTexts[p] = utf8(edtMatch_[p]->text());
        c.bankers[p] = utf8(cbxDan_[p]->currentText());
    }
    c.commonOn = grpComm_->isChecked();
    c.item = utf8(cbxCommItem_->currentText());
    const auto& selection = fraValSel_->selection();
    // Only ticked values are passed, in the selector's list order.
    for (std::size_t i = 0; i < selection.values().size(); ++i) {
        if (selection.isTicked(i)) c.values.push_back(selection.values()[i]);
    }
    c.bankerOn = grpDan_->isChecked();
    c.missOn = grpMiss_->isChecked();
    c.missMin = edtMissMin_->value();
    c.missMax = edtMissMax_->value();
    return c;
}

void TfrmQueryStat::runCommonQuery() {
    const auto walk = scope();
    if (!walk) return;
    const auto result = analysis::runCommonQuery(*walk, conditions());
    model_->setTable(app::commonQueryGrid(result), *grid_);
    setCaption(analysis::commonQueryCaption(result));
}

void TfrmQueryStat::runMissStats() {
    const auto walk = scope();
    if (!walk) return;
    const analysis::StatsLeaf* leaf = selectedLeaf(Miss);
    if (leaf == nullptr) {
        // With no leaf, the grid shows only the no-item title across the miss columns.
        model_->setTable(app::titleOnlyGrid(analysis::kStatsNoItem, kMissGridColumns), *grid_);
        return;
    }
    const analysis::MissFilters filters{filterText(*chkMissFilter_[0], *edtMissFilter_[0]),
                                        filterText(*chkMissFilter_[1], *edtMissFilter_[1]),
                                        filterText(*chkMissFilter_[2], *edtMissFilter_[2]),
                                        filterText(*chkMissFilter_[3], *edtMissFilter_[3])};
    const auto table = analysis::missTable(analysis::countMisses(*walk, leaf->item), filters);
    model_->setTable(app::missGrid(analysis::statsTitle(leaf->text, walk->range), leaf->item, table.rows), *grid_);
    setCaption(analysis::kMissNote);
    // The table is shown even when filtering reports a problem, and the message follows the
    // updated grid.
    if (!table.status) dialogs_.information(table.status.message());
}

void TfrmQueryStat::runFollowStats() {
    const auto walk = scope();
    if (!walk) return;
    const analysis::StatsLeaf* leaf = selectedLeaf(Follow);
    if (leaf == nullptr) {
        model_->setTable(app::titleOnlyGrid(analysis::kStatsNoItem, kFollowGridColumns), *grid_);
        return;
    }
    const auto follows = analysis::countFollows(*walk, leaf->item);
    // The follow-times filter is passed as a tick flag plus the trimmed text.
    model_->setTable(app::followGrid(analysis::statsTitle(leaf->text, walk->range), follows,
                                     chkFollowTimes_->isChecked(), utf8(edtFollowTimes_->text().trimmed())),
                     *grid_);
}

std::string TfrmQueryStat::exportTitle() const {
    const int tab = pcQueryStat_->currentIndex();
    // The title names the saved file and heads its contents. Tree tabs use the selected leaf's
    // text.
    if (tab == Common) return std::string(analysis::kCommonQueryTitle);
    const analysis::StatsLeaf* leaf = selectedLeaf(static_cast<Tab>(tab));
    return leaf ? std::string(leaf->text) : std::string(analysis::kStatsNoItem);
}

void TfrmQueryStat::btnExportClick() {
    const std::string title = exportTitle();
    // The suggested file name joins the title with the stored issue range.
    const std::string name =
        analysis::statsFileName(title, {storedIssue(*cbxIssueMin_), storedIssue(*cbxIssueMax_)});
    app::FileChooser chooser(dialogs_, config_);
    const auto file = chooser.ChooseSaveFile(app::kGridSaveTypes, std::nullopt, app::kGridSaveExtension, name);
    // When no file is chosen, nothing is saved.
    if (!file) return;
    // Saves the model's current table, so a sorted grid is saved in its sorted order.
    if (auto saved = app::saveQueryStatGrid(*file, model_->table(), title); !saved) dialogs_.error(saved.message());
}

// Puts the selection on the clipboard as tab-separated lines, one per row.
void TfrmQueryStat::N1Click() { QApplication::clipboard()->setText(selectedCellsText(*grid_)); }

}  // namespace cf::ui
