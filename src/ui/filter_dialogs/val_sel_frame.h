#pragma once
// TfraValSel: the value selection frame of the editing dialogs. A check
// list chkValue of values in columns; in range mode the pickers cbxMin "－"
// cbxMax ("[范围选择]") tick exactly the values between them; in character
// mode cbxMin offers "*" and the digits and ticks every value containing the
// chosen one; in list mode there are no pickers. "全选", "全清", "反选"
// ("[精确选择]") work in every mode unless hidden.

#include <QGroupBox>

#include <string>
#include <string_view>
#include <vector>

#include "app/filter_dialogs/value_selection.h"

class QComboBox;
class QListWidget;
class QListWidgetItem;
class QWidget;

namespace cf::ui {

class TfraValSel : public QGroupBox {
    Q_OBJECT
public:
    enum class Mode { Range, Character, List };

    TfraValSel(const QString& title, Mode mode, int columns, QWidget* parent = nullptr);

    // One value per entry; the pickers offer them too, the first chosen.
    void setValues(const std::vector<std::string>& values);
    // The ticked values joined by ",".
    std::string text() const { return selection_.text(); }
    // Ticks exactly the listed values.
    void setText(std::string_view text);
    // Ticks exactly the values from `min` to `max` (an assistant's answer).
    void tickRange(std::string_view min, std::string_view max);
    void setButtonsVisible(bool visible);
    // For lists that offer only "全选" and "全清".
    void setInvertVisible(bool visible);
    // The check list's object name, "chkValue" unless a dialog names it.
    void setListName(const QString& name);
    const app::ValueSelection& selection() const { return selection_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* createPickers(Mode mode);
    QWidget* createButtons();
    void pickerChosen();
    void itemChanged(QListWidgetItem* item);
    void showTicks();
    void fitColumns();

    app::ValueSelection selection_;
    int columns_;
    Mode mode_;
    QListWidget* chkValue_ = nullptr;
    QComboBox* cbxMin_ = nullptr;
    QComboBox* cbxMax_ = nullptr;
    QWidget* buttons_ = nullptr;
    QWidget* invert_ = nullptr;
    bool showing_ = false;
};

}  // namespace cf::ui
