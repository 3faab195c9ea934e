/*
 * Adds a media-name combo box above the three position selectors and a count label below them to
 * the chip edit dialog. The names are listed from the database when one is given. The count label
 * is redrawn on every selectionsChanged from the selector frame, and once at construction so it is
 * right before the first change.
 */
#include "ui/chip_media_dialog.h"

#include <QComboBox>
#include <QLabel>
#include <QVBoxLayout>

#include "app/filter_dialogs/media_text.h"
#include "data/dm_3d.h"
#include "ui/chip_code_frame.h"
#include "ui/filter_dialogs/dialog_controls.h"
#include "ui/qt_text.h"
#include "ui/random_source.h"

namespace cf::ui {

TfrmChipMedia::TfrmChipMedia(data::Tdm3D* database, QWidget* parent)
    : TfrmChipMedia(database, randomSource(), parent) {}

TfrmChipMedia::TfrmChipMedia(data::Tdm3D* database, bets::RandomInt random, QWidget* parent)
    : TfrmChipEdit(std::move(random), parent) {
    setWindowTitle(QStringLiteral("媒体投主编辑"));
    cbxMTName_ = new QComboBox(this);
    cbxMTName_->setObjectName(QStringLiteral("cbxMTName"));
    cbxMTName_->setEditable(true);
    cbxMTName_->setInsertPolicy(QComboBox::NoInsert);
    cbxMTName_->setMinimumWidth(200);
    // Without a database the list stays empty, but the box is editable, so a name can still be
    // typed.
    if (database)
        for (const std::string& name : database->MediaNames()) cbxMTName_->addItem(qs(name));
    // Adding the first item makes it current in an editable box, so the edit text is cleared and
    // no listed name starts out chosen.
    cbxMTName_->setEditText({});
    topLayout()->addWidget(labelledRow(QStringLiteral("媒体名称："), cbxMTName_, this));
    lblChipCount_ = new QLabel(this);
    lblChipCount_->setObjectName(QStringLiteral("lblChipCount"));
    bottomLayout()->addWidget(lblChipCount_);
    connect(chipCode(), &TfraChipCode::selectionsChanged, this, &TfrmChipMedia::refreshCount);
    refreshCount();
}

std::string TfrmChipMedia::mediaName() const { return utf8(cbxMTName_->currentText()); }

void TfrmChipMedia::showFixedName(const std::string& name) {
    cbxMTName_->setEditText(qs(name));
    cbxMTName_->setEnabled(false);
}

int TfrmChipMedia::straightCount() const { return app::straightCount(chipCode()->selections()); }

void TfrmChipMedia::refreshCount() {
    const auto s = chipCode()->selections();
    // Digits are summed over the three positions: {1,2}, {3} and {4,5,6} give 6. The bet count
    // comes from app::straightCount.
    const auto digits = s[0].size() + s[1].size() + s[2].size();
    lblChipCount_->setText(
        QStringLiteral("您选择了 %1 个号码 ，  共 %2 注").arg(digits).arg(app::straightCount(s)));
}

}  // namespace cf::ui
