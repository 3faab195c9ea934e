/*
 * A dialog that holds one TfraChipCode between two empty vertical layouts, with 确 定 accepting and
 * 取 消 rejecting. setMedia parses media text into the frame's selections, and media() turns them
 * back into text through the app helpers.
 */
#include "ui/chip_edit_dialog.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/filter_dialogs/media_text.h"
#include "ui/chip_code_frame.h"
#include "ui/filter_dialogs/filter_dialog_frame.h"
#include "ui/random_source.h"

namespace cf::ui {

// Delegates with randomSource() as the frame's random source.
TfrmChipEdit::TfrmChipEdit(QWidget* parent) : TfrmChipEdit(randomSource(), parent) {}

TfrmChipEdit::TfrmChipEdit(bets::RandomInt random, QWidget* parent) : QDialog(parent) {
    auto* column = new QVBoxLayout(this);
    top_ = new QVBoxLayout;
    bottom_ = new QVBoxLayout;
    chipCode_ = new TfraChipCode(std::move(random), this);
    chipCode_->setObjectName(QStringLiteral("fraChipCode"));
    auto* buttons = new QHBoxLayout;
    auto* ok = namedButton("btnOk", QStringLiteral("确 定"), this);
    auto* cancel = namedButton("btnCancel", QStringLiteral("取 消"), this);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    column->addLayout(top_);
    column->addWidget(chipCode_);
    column->addLayout(bottom_);
    column->addLayout(buttons);
}

bool TfrmChipEdit::setMedia(std::string_view media) {
    const auto selections = app::selectionsOfMedia(media);
    // Text that does not parse returns false and leaves the frame's selections unchanged.
    if (!selections) return false;
    chipCode_->setSelections(*selections);
    return true;
}

std::string TfrmChipEdit::media() const { return app::mediaOfSelections(chipCode_->selections()); }

}  // namespace cf::ui
