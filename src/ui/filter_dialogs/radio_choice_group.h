#pragma once
// A group of radio buttons choosing one stored text of a condition body
// ("R" or "S", "H" or "C", "2D" or "1D", a class value ...). Showing a text
// that no button stores chooses the last button, the "anything else" of
// most bodies, or leaves the choice as it is.

#include <QGroupBox>

#include <string>
#include <vector>

#include "ui/filter_dialogs/key_value_dialog.h"

class QRadioButton;

namespace cf::ui {

struct RadioOption {
    const char* name;  // object name
    QString shown;
    std::string stored;
};

class RadioChoiceGroup : public QGroupBox {
    Q_OBJECT
public:
    enum class OtherText { ChoosesLast, KeepsChoice };

    RadioChoiceGroup(const QString& title, std::vector<RadioOption> options, size_t chosen, QWidget* parent,
                     OtherText other = OtherText::ChoosesLast);

    std::string stored() const;
    void showStored(const std::string& stored);
    // The group as a part of a key-and-values body.
    KeyPart keyPart();

signals:
    void changed();

private:
    std::vector<RadioOption> options_;
    std::vector<QRadioButton*> buttons_;
    OtherText other_;
};

}  // namespace cf::ui
