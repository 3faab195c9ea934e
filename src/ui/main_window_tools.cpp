// The main window's bet tools: the smart recommendation and the seven tools
// on the bet set. The tools rewrite the working bet file; the window then
// reads its bet set from there again.

#include "ui/main_window.h"

#include <algorithm>

#include "ui/abs_keep_dialog.h"
#include "ui/add_chip_dialog.h"
#include "ui/bet_list_view.h"
#include "ui/check_select_chip_dialog.h"
#include "ui/chip_code_replace_dialog.h"
#include "ui/merge_bets_dialog.h"
#include "ui/rand_select_dialog.h"
#include "ui/random_source.h"
#include "ui/result_analysis_dialog.h"
#include "ui/vouch_dialog.h"

namespace cf::ui {

namespace {

// Shown instead of the replace dialog when the bet result holds no bets.
constexpr std::string_view kNoBetsToReplace = "投注结果为空，请先投注后再执行此操作！";

}  // namespace

// Rereads the working bet file through listCommand. Every tool that may have written that file
// calls this afterwards.
void MainWindow::reloadBetResult() {
    listCommand([this] { return session_.list().reloadWorkingFile(); });
}

void MainWindow::openRecommendation() {
    // Only an accepted dialog hands its codes to the list; on cancel the bet set is left as it is.
    TfrmVouch dialog({session_.indicators(), dialogs_, session_.config(), session_.programFolder(),
                      session_.programSettings().userFolder, session_.gameName()},
                     this);
    if (dialog.exec() != QDialog::Accepted) return;
    listCommand([&] { return session_.list().takeCodes(dialog.codes()); });
}

void MainWindow::openMergeBets() {
    // The reload runs however the dialog closes: 返回投注 writes the working file before accepting,
    // and the other ways leave it unchanged.
    TfrmAllInOne dialog(dialogs_, session_.config(), session_.chip().result().files(), session_.progress(), this);
    dialog.exec();
    reloadBetResult();
}

void MainWindow::openRandomSelection() {
    // The reload is tied to the dialog's signal, so the list follows each change while the dialog
    // is still open, not only when it closes.
    TfrmRandSelect dialog(dialogs_, session_.config(), session_.folder(), randomSource(), this);
    connect(&dialog, &TfrmRandSelect::betResultChanged, this, &MainWindow::reloadBetResult);
    dialog.exec();
}

void MainWindow::openCheck27() {
    const app::FilterDialogContext context = filterDialogContext();
    const auto& set = session_.chip().result();
    TfrmCheckSelectChip dialog(context, session_.progress(), set.files(), set.codes(), this);
    dialog.exec();
    // Reloads only when the dialog reports a result. Otherwise the working file is taken as
    // unchanged.
    if (dialog.Result()) reloadBetResult();
}

void MainWindow::openAbsoluteKeep() {
    // The dialog gets the absKeep file, not the current bet file, so no reload follows.
    TfrmAbsKeepForm dialog({dialogs_, session_.config(), session_.chip().result().files().absKeep,
                            session_.programSettings().userFolder},
                           this);
    dialog.exec();
}

void MainWindow::openAddCodes() {
    TfrmAddChip dialog(dialogs_, session_.chip().result().files().current, this);
    if (dialog.exec() == QDialog::Accepted) reloadBetResult();
}

void MainWindow::openReplaceDigits() {
    if (session_.chip().result().empty()) {
        dialogs_.captionedInformation(kNoBetsToReplace, "系统提示");
        return;
    }
    // The dialog gets the selected span as its lowest and highest row. For example, rows {7, 3, 5}
    // give 3 and 7; with no selection both are −1.
    const std::vector<int> rows = list_->selectedRows();
    const int first = rows.empty() ? -1 : *std::min_element(rows.begin(), rows.end());
    const int last = rows.empty() ? -1 : *std::max_element(rows.begin(), rows.end());
    TfrmChipCodeReplace dialog(dialogs_, session_.chip().result().files().current, first, last, this);
    if (dialog.exec() == QDialog::Accepted) reloadBetResult();
}

void MainWindow::openResultAnalysis() {
    // The analysis only reads the codes, so nothing is reloaded.
    TFrmResultAnalysis dialog(session_.chip().result().codes(), session_.chip().PlayTypeText(), this);
    dialog.exec();
}

}  // namespace cf::ui
