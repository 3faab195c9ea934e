#pragma once
// TfrmFilterTZ "过滤回收": the codes the last run removed, to select,
// delete, sort, print, save (".3df") and give back to the bet set (回收).
// The codes given back are collected until the view closes; the opener adds
// them to the bet set.

#include <QDialog>

#include <filesystem>
#include <string>
#include <vector>

#include "app/dialogs.h"
#include "base/ext_ini_file.h"
#include "core/bets/working_files.h"

class QComboBox;
class QLabel;
class QListWidget;
class QListWidgetItem;

namespace cf::ui {

struct FilterTZContext {
    app::Dialogs& dialogs;
    base::TExtIniFile& config;
    bets::WorkingFiles files;
    std::vector<std::string> filterMemo;  // one entry per filter of the main window
    std::filesystem::path userFolder;     // where "保 存" starts
};

class TfrmFilterTZ : public QDialog {
    Q_OBJECT
public:
    explicit TfrmFilterTZ(FilterTZContext context, QWidget* parent = nullptr);

    const std::vector<std::string>& reclaimed() const { return reclaimed_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* createQuery();
    std::vector<int> tickedRows() const;
    void removeRows(const std::vector<int>& rows, bool reclaim);
    void reclaim();
    void deleteTicked();
    void sortLines();
    void query();
    void untickAll();
    void print();
    void save();
    void refreshCounts();
    void layOutColumns(int columns);

    FilterTZContext context_;
    std::vector<std::string> reclaimed_;
    QListWidget* lstFilterTZ_ = nullptr;
    QLabel* lblTotal_ = nullptr;
    QLabel* lblSelect_ = nullptr;
    QComboBox* cbbHun_ = nullptr;
    QComboBox* cbbTen_ = nullptr;
    QComboBox* cbbOne_ = nullptr;
    std::vector<QWidget*> queryButtons_;
};

}  // namespace cf::ui
