#pragma once
// TfrmAbsKeepForm "绝对保留投注": the list of bets every filtering run puts
// back, edited from the three position selectors. The list is read from the
// working file when the dialog is first shown and written to it, expanded,
// whenever the dialog closes; "保存" and "调出" use files of the user's.
// The opener has nothing to reload: the filtering run reads the file.

#include <QDialog>

#include <filesystem>

#include "app/dialogs.h"
#include "app/filter_dialogs/condition_list.h"
#include "base/ext_ini_file.h"
#include "core/bets/digit_selection.h"

class QLabel;
class QListWidget;
class QPushButton;

namespace cf::ui {

class TfraChipCode;

inline constexpr const char* kAbsKeepFileFilter =
    "时时彩投注结果(*.3dc)|*.3dc|文本文件(*.Txt)|*.Txt|所有文件(*.*)|*.*";

struct AbsKeepContext {
    app::Dialogs& dialogs;
    base::TExtIniFile& config;
    std::filesystem::path listFile;    // "~AbsKeepChip.dat" in the program folder
    std::filesystem::path userFolder;  // where "保存" and "调出" start
};

class TfrmAbsKeepForm : public QDialog {
    Q_OBJECT
public:
    explicit TfrmAbsKeepForm(AbsKeepContext context, QWidget* parent = nullptr);
    TfrmAbsKeepForm(AbsKeepContext context, bets::RandomInt random, QWidget* parent);

    const std::vector<std::string>& items() const { return list_.lines(); }
    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QWidget* createPage();
    std::string selectedItem();
    void addItem();
    void replaceItem();
    void deleteItems();
    void clearItems();
    void save();
    void load();
    void setItems(std::vector<std::string> items);
    void selectionChanged();
    void refreshList();

    AbsKeepContext context_;
    app::ConditionList list_;
    bool loaded_ = false;
    bool refreshing_ = false;
    TfraChipCode* chipCode_ = nullptr;
    QListWidget* lstFilter_ = nullptr;
    QLabel* lblCount_ = nullptr;
};

}  // namespace cf::ui
