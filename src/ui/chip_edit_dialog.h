#pragma once
// TfrmChipEdit: a compound bet edited in the three position selectors (with
// their own buttons), "确 定" / "取 消". The opener sets the caption, may
// preset a media text and reads back the three selections joined by ",".

#include <QDialog>

#include <string>
#include <string_view>

#include "core/bets/digit_selection.h"

class QVBoxLayout;

namespace cf::ui {

class TfraChipCode;

class TfrmChipEdit : public QDialog {
    Q_OBJECT
public:
    explicit TfrmChipEdit(QWidget* parent = nullptr);
    TfrmChipEdit(bets::RandomInt random, QWidget* parent);

    // False, changing nothing, when the text is empty or not three groups.
    bool setMedia(std::string_view media);
    std::string media() const;

protected:
    TfraChipCode* chipCode() const { return chipCode_; }
    // Above the selector, and between it and the buttons.
    QVBoxLayout* topLayout() const { return top_; }
    QVBoxLayout* bottomLayout() const { return bottom_; }

private:
    TfraChipCode* chipCode_ = nullptr;
    QVBoxLayout* top_ = nullptr;
    QVBoxLayout* bottom_ = nullptr;
};

}  // namespace cf::ui
