#pragma once
// TKjDataStatForm: the window "图表统计分析". A page chosen from the list on
// the left is built over the issue range at the top, written to
// "Soft/~temp.htm" and shown in the browser, from where it is printed or
// saved; "生成网页" writes every page into "Soft/www/". Not modal; it frees
// itself when closed.

#include <QDialog>

#include <memory>

#include "app/dialogs.h"
#include "app/stat_page_files.h"
#include "base/ext_ini_file.h"
#include "base/program_folder.h"

class QComboBox;
class QTextBrowser;
class QTreeWidget;
class QTreeWidgetItem;

namespace cf::data {
class Tdm3D;
}

namespace cf::ui {

class TKjDataStatForm : public QDialog {
    Q_OBJECT
public:
    // Loads the draws of the database's game; the range starts at the
    // configured number of issues before the newest.
    TKjDataStatForm(const data::Tdm3D& db, const base::ProgramFolder& folder, base::TExtIniFile& config,
                    app::Dialogs& dialogs, QWidget* parent);
    ~TKjDataStatForm() override;

    // Builds the page of the kind and shows it; false for a number that is
    // no page kind or when the page cannot be written.
    bool BuildPage(int kind);
    // Writes every page into "Soft/www/" and tells the user.
    app::GeneratedPages GeneratePages();

    int kind() const { return kind_; }
    const app::StatPageFiles& pages() const { return *pages_; }

private:
    QWidget* rangeBar();
    QTreeWidget* pageList();
    void fillRange(int issueCount);
    void itemChosen(QTreeWidgetItem* item);
    void selectItem(int kind);
    void showPage(const std::filesystem::path& file);
    void refresh();
    void print();
    void save();

    base::TExtIniFile& config_;
    app::Dialogs& dialogs_;
    std::unique_ptr<app::StatPageFiles> pages_;
    int kind_ = 0;
    QComboBox* cbxLower_ = nullptr;
    QComboBox* cbxUpper_ = nullptr;
    QTreeWidget* tvStat_ = nullptr;
    QTextBrowser* browser_ = nullptr;
};

// Opens a new statistics window over the database, on page `kind` when it
// is not 0.
TKjDataStatForm* openStatPages(const data::Tdm3D& db, const base::ProgramFolder& folder, base::TExtIniFile& config,
                               app::Dialogs& dialogs, QWidget* parent, int kind = 0);

}  // namespace cf::ui
