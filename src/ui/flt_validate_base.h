#pragma once
// TfrmFltValidateBase: the window "过滤校验" shared by the single-settings and
// the batch validation. Four tabs choose where the validated lines come from;
// the report is shown in a browser under them, with print, preview and save.

#include <QDialog>

#include <filesystem>
#include <string>
#include <vector>

#include "analysis/validation_report.h"
#include "app/clock.h"
#include "app/dialogs.h"
#include "app/progress.h"
#include "app/validation_lines.h"
#include "base/ext_ini_file.h"
#include "core/number/indicator_context.h"

class QCheckBox;
class QLineEdit;
class QProgressBar;
class QSpinBox;
class QStackedWidget;
class QTabWidget;
class QTextBrowser;
class QVBoxLayout;

namespace cf::data {
class Tdm3D;
}

namespace cf::ui {

// What a validation window works with; the main window holds all of it.
struct ValidationServices {
    app::Dialogs& dialogs;
    base::TExtIniFile& config;
    std::filesystem::path programFolder;
    const number::IndicatorContext& indicators;
    app::Progress& progress;
    const app::Clock& clock;
    data::Tdm3D* db = nullptr;  // the draw data window of "历史"; disabled without
};

class TfrmFltValidateBase : public QDialog {
    Q_OBJECT
public:
    // `objectName` is the window's INI section ("frmFltValidate").
    TfrmFltValidateBase(const char* objectName, ValidationServices services, QWidget* parent);

    // Gathers the lines of `mode`, builds the report and shows it.
    void runValidation(app::ValidateMode mode);
    // The report last shown (UTF-8 markup); empty before the first.
    const std::string& reportMarkup() const { return markup_; }
    std::filesystem::path reportFile() const;

    void done(int result) override;

protected:
    // Builds the report of the loaded lines.
    virtual analysis::ReportResult buildReport(const std::vector<std::string>& lines, bool showAll) = 0;

    ValidationServices& services() { return services_; }
    // A tab of its own with the view it shows in place of the report.
    void addTab(QWidget* page, const QString& caption, QWidget* resultView);
    analysis::ValidationRun validationRun() const;

private:
    QWidget* singlePage();
    QWidget* modePage(app::ValidateMode mode, QWidget* explanation);
    QLayout* bottomButtons();
    QString tabCaption(app::ValidateMode mode) const;

    // The code field's text when it holds a whole code, else empty.
    std::string readSingleCode() const;
    void pickSingleCode();
    void showReport(const std::string& markup);

    void print();
    void preview();
    void save();

    ValidationServices services_;
    filters::InvalidFilterQuestion ask_;
    filters::FilterContext context_;
    std::string markup_;

    QTabWidget* tabs_ = nullptr;
    QLineEdit* edtAChip_ = nullptr;
    QCheckBox* chkValidateAll_ = nullptr;
    QSpinBox* edtIssue_ = nullptr;
    QStackedWidget* results_ = nullptr;  // the report, or a tab's own view
    QTextBrowser* web1_ = nullptr;
    QProgressBar* prgValidate_ = nullptr;
};

}  // namespace cf::ui
