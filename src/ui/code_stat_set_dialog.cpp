/*
 * Edits a copy of the chart settings read from the config. The colour panels write straight into
 * the fields of settings_, while the draw count and the link-line tick are read from their widgets
 * only when settings() is called. accept() writes the combined values back and closes only when
 * the write succeeds.
 */
#include "ui/code_stat_set_dialog.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "ui/colour_panel.h"
#include "ui/ok_cancel_row.h"

namespace cf::ui {

namespace {

// Upper bound of the default draws spin box.
constexpr int kMaxDraws = 10000;

}  // namespace

TfrmCodeStatSet::TfrmCodeStatSet(base::TExtIniFile& config, app::Dialogs& dialogs, QWidget* parent)
    : QDialog(parent), config_(config), dialogs_(dialogs),
      settings_(app::readChartSettings(config, app::chartDialogDefaults())) {
    setObjectName("frmCodeStatSet");
    setWindowTitle(QStringLiteral("参数设置"));
    auto* layout = new QVBoxLayout(this);

    auto* groups = new QGroupBox(QStringLiteral("分组背景颜色"), this);
    auto* groupGrid = new QGridLayout(groups);
    // Five label-and-panel pairs fill each grid row: group index i goes to row i/5, columns
    // 2*(i%5) and the next one, so index 7 lands on row 1, columns 4 and 5.
    for (int i = 0; i < app::kChartGroupColours; ++i) {
        const QByteArray name = "pnlGpColor" + QByteArray::number(i + 1);
        groupGrid->addWidget(new QLabel(QStringLiteral("第%1组：").arg(i + 1), groups), i / 5, (i % 5) * 2);
        // A reference into the member settings_, which lives as long as the dialog and so outlives
        // every panel made here.
        auto& colour = settings_.groups[static_cast<std::size_t>(i)];
        groupGrid->addWidget(colourPanel(name.constData(), colour, this), i / 5, (i % 5) * 2 + 1);
    }
    layout->addWidget(groups);

    auto* other = new QGridLayout;
    other->addWidget(new QLabel(QStringLiteral("默认统计期数："), this), 0, 0);
    edtIssue_ = new QSpinBox(this);
    edtIssue_->setObjectName("edtCodeStatIssue");
    edtIssue_->setRange(1, kMaxDraws);
    edtIssue_->setValue(settings_.draws);
    other->addWidget(edtIssue_, 0, 1);
    // Pointers into settings_, so each panel edits its own line colour.
    const std::pair<const char*, analysis::ChartColour*> lines[] = {{"选中行颜色：", &settings_.selectedRow},
                                                                     {"分隔线颜色：", &settings_.splitLine},
                                                                     {"连线颜色：", &settings_.linkLine}};
    const char* names[] = {"pnlSelLineColor", "pnlSplitLineColor", "pnlLinkLineColor"};
    for (int i = 0; i < 3; ++i) {
        other->addWidget(new QLabel(QString::fromUtf8(lines[i].first), this), i + 1, 0);
        other->addWidget(colourPanel(names[i], *lines[i].second, this), i + 1, 1);
    }
    chkLinkLine_ = new QCheckBox(QStringLiteral("是否显示号码连线"), this);
    chkLinkLine_->setObjectName("chkShowLinkLine");
    chkLinkLine_->setChecked(settings_.showLinkLine);
    other->addWidget(chkLinkLine_, 4, 0, 1, 2);
    layout->addLayout(other);

    layout->addLayout(okCancelRow(this));
}

app::ChartSettings TfrmCodeStatSet::settings() const {
    // Starts from the copy so colours chosen through the panels are kept, then overlays the two
    // values held only in widgets.
    app::ChartSettings s = settings_;
    s.draws = edtIssue_->value();
    s.showLinkLine = chkLinkLine_->isChecked();
    return s;
}

void TfrmCodeStatSet::accept() {
    // On a failed write the error is shown and the dialog stays open with the user's choices
    // intact.
    if (const auto status = app::writeChartSettings(config_, settings()); !status) {
        dialogs_.error(status.message());
        return;
    }
    QDialog::accept();
}

}  // namespace cf::ui
