/*
 * Edits the assistant settings that are read from config when the dialog is built. Range length
 * and line width are edited through spin boxes, and the line and background colours through colour
 * panels given the stored colours. settings() copies settings_ and overlays the two spin values.
 * accept writes that result and leaves the dialog open when the write fails.
 */
#include "ui/assistants/stat_param_set_dialog.h"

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

// The range is set before the value, so QSpinBox clamps a stored value into low..high; for
// example, a stored width of 9 shows as 5.
QSpinBox* spinField(const char* name, int low, int high, int value, QWidget* parent) {
    auto* field = new QSpinBox(parent);
    field->setObjectName(QString::fromLatin1(name));
    field->setRange(low, high);
    field->setValue(value);
    return field;
}

}  // namespace

TfrmStatParamSet::TfrmStatParamSet(base::TExtIniFile& config, app::Dialogs& dialogs, QWidget* parent)
    : QDialog(parent), config_(config), dialogs_(dialogs),
      settings_(app::readAssistantSettings(config, app::assistantDialogDefaults())) {
    setObjectName("frmStatParamSet");
    setWindowTitle(QStringLiteral("参数设置"));
    auto* layout = new QVBoxLayout(this);

    auto* issue = new QHBoxLayout;
    edtIssue_ = spinField("edtStatIssue", 1, 5000, settings_.rangeLength, this);
    issue->addWidget(new QLabel(QStringLiteral("彩票默认统计期数："), this));
    issue->addWidget(edtIssue_);
    layout->addLayout(issue);

    auto* chart = new QGroupBox(QStringLiteral("走势图表(&S)"), this);
    auto* grid = new QGridLayout(chart);
    edtLineWidth_ = spinField("edtLineWidth", 1, 5, settings_.lineWidth, chart);
    grid->addWidget(new QLabel(QStringLiteral("线条粗细："), chart), 0, 0);
    grid->addWidget(edtLineWidth_, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("线条颜色："), chart), 1, 0);
    grid->addWidget(colourPanel("pnlLineColor", settings_.lineColour, chart), 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("图案底色："), chart), 2, 0);
    grid->addWidget(colourPanel("pnlBgColor", settings_.background, chart), 2, 1);
    layout->addWidget(chart);

    layout->addLayout(okCancelRow(this));
}

// Only the two spin values come from the widgets; the colours are taken from settings_ as it
// stands.
app::AssistantSettings TfrmStatParamSet::settings() const {
    app::AssistantSettings s = settings_;
    s.rangeLength = edtIssue_->value();
    s.lineWidth = edtLineWidth_->value();
    return s;
}

void TfrmStatParamSet::accept() {
    // QDialog::accept is reached only after a successful write; on failure the error is shown and
    // the dialog stays open with its edits.
    if (const auto status = app::writeAssistantSettings(config_, settings()); !status) {
        dialogs_.error(status.message());
        return;
    }
    QDialog::accept();
}

}  // namespace cf::ui
