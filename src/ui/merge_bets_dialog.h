#pragma once
// TfrmAllInOne: the dialog "合并投注". Bets of several bet files (and of the
// working bet result) are collected in the left list, counted into the right
// grid, and those occurring a chosen number of times replace the working bet
// result. The caller reloads its bet result from "~CurTZ.3d" after the dialog
// closes, however it closes.

#include <QDialog>

#include <optional>
#include <vector>

#include "app/dialogs.h"
#include "app/progress.h"
#include "base/ext_ini_file.h"
#include "core/bets/working_files.h"
#include "tools/merge_bets.h"

class QComboBox;
class QTableWidget;
class QTreeWidget;

namespace cf::ui {

class TfrmAllInOne : public QDialog {
    Q_OBJECT
public:
    TfrmAllInOne(app::Dialogs& dialogs, base::TExtIniFile& config, bets::WorkingFiles files, app::Progress& progress,
                 QWidget* parent = nullptr);

    // The bets of a file appended to the left list, as "添加" does after its dialog.
    void addEntries(const std::vector<tools::MergeEntry>& entries);

private:
    QWidget* createLists();
    QLayout* createButtons();
    void addFile();
    void addWorkingSet();
    void clear();
    void merge();
    void returnBets();
    void save();
    // The count range; nothing (after saying why) when a bound is not a whole number.
    std::optional<tools::CountRange> countRange();

    app::Dialogs& dialogs_;
    base::TExtIniFile& config_;
    bets::WorkingFiles files_;
    app::Progress& progress_;
    std::vector<tools::MergeEntry> entries_;
    std::vector<tools::MergeRow> rows_;

    QTreeWidget* lstResult_ = nullptr;
    QTableWidget* sgrdResult_ = nullptr;
    QComboBox* cbxMin_ = nullptr;
    QComboBox* cbxMax_ = nullptr;
};

}  // namespace cf::ui
