#pragma once
// TFltSupForm: the condition list dialog. Left the kind's editing controls,
// in the middle the list buttons ("添加 =>", "替换 >= ", "删除 <=", "全删 <<"
// and the kind's own), right the list lstFilter with its count label and
// note. The kinds build a line from their controls and show a line in them.

#include <functional>
#include <string>
#include <vector>

#include "app/filter_dialogs/condition_list.h"
#include "ui/filter_dialogs/tolerance_dialog.h"

class QLabel;
class QListWidget;

namespace cf::ui {

class TFltSupForm : public TFltBaseSupForm {
    Q_OBJECT
public:
    TFltSupForm(const app::FilterDialogContext& context, int helpContext, QWidget* parent = nullptr);

    std::vector<std::string> GetConditionLines() const override { return ConditionList.lines(); }
    void SetConditionLines(const std::vector<std::string>& lines) override;

    // The line the controls describe; empty when they describe none (the
    // kind has then told the user why).
    virtual std::string BuildCondition() = 0;
    virtual void ShowCondition(const std::string& line) = 0;

    app::ConditionList ConditionList;

protected:
    // Where the kind puts its editing controls.
    QVBoxLayout* editorLayout() const { return editorLayout_; }
    QVBoxLayout* editorColumn() const { return editorColumn_; }
    void setNote(const QString& note);
    // The list is at least wide enough for lines like `sample`.
    void setListWidthFor(const QString& sample);
    // A row under the list and its note.
    void addUnderList(QWidget* widget);
    // Lines read from a file go after the listed ones; the last is selected.
    void appendLines(const std::vector<std::string>& lines);
    // "遗漏统计" is shown unless the kind hides it; "容错助手" hidden unless
    // shown. Each is enabled only when the context has its assistant.
    void setAssistantButtons(bool missStatistics, bool toleranceAssistant);
    // A button of the list column, under "全删 <<".
    QPushButton* addColumnButton(const char* name, const QString& text);
    // "全部=>>": adds every line `lines` gives that is not listed yet.
    QPushButton* addAllButton(std::function<std::vector<std::string>()> lines);
    // A button for a window that is not available yet: present, disabled.
    QPushButton* addLaterButton(const char* name, const QString& text, QWidget* parent);

private:
    QWidget* createButtonColumn();
    QWidget* createListColumn();
    void addLine();
    void replaceLine();
    void deleteLines();
    void clearLines();
    void openMissStatistics();
    void openToleranceAssistant();
    void selectionChanged();
    void refreshList();
    // "替换 >= " and the position label follow the current line.
    void showCurrentLine();

    QVBoxLayout* editorColumn_ = nullptr;
    QVBoxLayout* editorLayout_ = nullptr;
    QVBoxLayout* buttonColumn_ = nullptr;
    QVBoxLayout* listColumn_ = nullptr;
    int columnButtons_ = 0;
    QPushButton* btnReplace_ = nullptr;
    QPushButton* btnMissStat_ = nullptr;
    QPushButton* btnToleranceAssistant_ = nullptr;
    QListWidget* lstFilter_ = nullptr;
    QLabel* lblFltCountInfo_ = nullptr;
    QLabel* note_ = nullptr;
    bool refreshing_ = false;
};

}  // namespace cf::ui
