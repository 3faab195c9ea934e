#pragma once
// TfrmChipMedia ("媒体投主编辑"): a named media, its name from the media table
// or typed ("媒体名称："), its compound bet in the three position selectors,
// and how many digits and straight codes the bet holds.

#include <string>

#include "ui/chip_edit_dialog.h"

class QComboBox;
class QLabel;

namespace cf::data {
class Tdm3D;
}

namespace cf::ui {

class TfrmChipMedia : public TfrmChipEdit {
    Q_OBJECT
public:
    // The names come from `database`; none without one.
    explicit TfrmChipMedia(data::Tdm3D* database, QWidget* parent = nullptr);
    TfrmChipMedia(data::Tdm3D* database, bets::RandomInt random, QWidget* parent);

    std::string mediaName() const;
    // Shows `name`, which the user cannot change (editing a listed media).
    void showFixedName(const std::string& name);
    // The straight codes of the selection.
    int straightCount() const;

private:
    void refreshCount();

    QComboBox* cbxMTName_ = nullptr;
    QLabel* lblChipCount_ = nullptr;
};

}  // namespace cf::ui
