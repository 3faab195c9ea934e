#pragma once
// TfrmAddChip "添加投注号码": codes picked in the three position selectors are
// collected in lstChipCode and "添加到投注结果栏" appends them to the working
// bet file. The dialog always closes with OK through that button, so the
// opener reloads the bet set from the working file after exec() == Accepted.

#include <QDialog>

#include <filesystem>

#include "app/dialogs.h"
#include "core/bets/code_conversions.h"
#include "core/bets/digit_selection.h"

class QCheckBox;
class QLabel;
class QListWidget;

namespace cf::ui {

class TfraChipCode;

class TfrmAddChip : public QDialog {
    Q_OBJECT
public:
    TfrmAddChip(app::Dialogs& dialogs, std::filesystem::path workingFile, QWidget* parent = nullptr);
    TfrmAddChip(app::Dialogs& dialogs, std::filesystem::path workingFile, bets::RandomInt random, QWidget* parent);

    bets::CodeList codes() const;

private:
    bets::CodeList selectedCodes() const;
    void setCodes(const bets::CodeList& codes);
    void appendCodes();
    void replaceCodes();
    void deleteCode();
    void clearCodes();
    void showCount();
    void addToResult();

    app::Dialogs& dialogs_;
    std::filesystem::path workingFile_;
    TfraChipCode* chipCode_ = nullptr;
    QListWidget* lstChipCode_ = nullptr;
    QLabel* lblCount_ = nullptr;
    QCheckBox* chkDelRepeat_ = nullptr;
};

}  // namespace cf::ui
