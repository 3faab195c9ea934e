#pragma once
// TfrmBatchFlt "批量方案过滤": the list of plan files with their ticks and
// the batch tolerance, kept in ".3db" files and "LastBat.tmp", running the
// batch filtering over the bet set or opening its validation.

#include <QDialog>

#include <filesystem>
#include <functional>

#include "app/batch_plan_file.h"
#include "app/dialogs.h"
#include "app/progress.h"
#include "base/ext_ini_file.h"
#include "core/bets/working_files.h"
#include "core/filters/filter_context.h"

class QCheckBox;
class QLabel;
class QListWidget;
class QSpinBox;

namespace cf::ui {

using BatchValidation = std::function<void(std::vector<analysis::TFltProjectSet>, analysis::BatchTolerance)>;

struct BatchFltContext {
    app::Dialogs& dialogs;
    base::TExtIniFile& config;
    app::Progress& progress;
    const filters::FilterContext& filters;
    std::filesystem::path programFolder;  // "LastBat.tmp", the working files
    std::string selectedIssue;            // the default name of "保存设置"
    BatchValidation validate;             // "过滤校验" with a usable plan array
};

class TfrmBatchFlt : public QDialog {
    Q_OBJECT
public:
    explicit TfrmBatchFlt(BatchFltContext context, QWidget* parent = nullptr);

    app::BatchPlanList planList() const;
    void setPlanList(const app::BatchPlanList& list);
    void runBatch();
    void done(int result) override;

signals:
    // The batch run got as far as its end: the bet set is read again.
    void betSetChanged();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QWidget* createPage();
    void addFiles();
    void deleteFiles();
    void deleteAll();
    void moveSelected(int step);
    void flipTicks();
    void loadList();
    void saveList();
    void validate();
    void refreshCount();
    std::filesystem::path lastBatchFile() const;

    BatchFltContext context_;
    bool loaded_ = false;
    QListWidget* lstFileList_ = nullptr;
    QLabel* lblFileCount_ = nullptr;
    QCheckBox* chkCanErr_ = nullptr;
    QSpinBox* edtCanErr1_ = nullptr;
    QSpinBox* edtCanErr2_ = nullptr;
};

}  // namespace cf::ui
