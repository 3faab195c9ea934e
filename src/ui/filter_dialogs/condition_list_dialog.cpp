/*
 * Builds the shared condition list dialog on the base support form: an editor column that each
 * kind fills, a button column and the list column, all inserted above the base page's content. The
 * list widget only mirrors ConditionList. Every edit goes to ConditionList first and refreshList
 * then redraws the widget. Selections made in the widget are copied back, and refreshing_ stops
 * the redraw from echoing into ConditionList. The kinds supply BuildCondition and ShowCondition,
 * through which lines pass between the controls and the list.
 */
#include "ui/filter_dialogs/condition_list_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "ui/condition_list_view.h"
#include "ui/list_edit_buttons.h"
#include "ui/qt_text.h"

namespace cf::ui {

namespace {

constexpr std::string_view kNoConditions = "过滤条件不能为空，请先设置过滤条件！";
constexpr std::string_view kAddConditions = "请添加过滤条件!";

// The settings text without its first line when that is the "E|" line.
std::string withoutOwnTolerance(std::string settings) {
    // For "E|x\nA\nB" this gives "A\nB", and a text that is only the E| line gives an empty text.
    if (!settings.starts_with("E|")) return settings;
    const size_t end = settings.find('\n');
    return end == std::string::npos ? std::string() : settings.substr(end + 1);
}

}  // namespace

TFltSupForm::TFltSupForm(const app::FilterDialogContext& context, int helpContext, QWidget* parent)
    : TFltBaseSupForm(context, helpContext, parent) {
    auto* row = new QHBoxLayout;
    editorColumn_ = new QVBoxLayout;
    editorLayout_ = new QVBoxLayout;
    // The kind's layout takes the spare height of its column, so widgets added to the column
    // directly sit below it.
    editorColumn_->addLayout(editorLayout_, 1);
    row->addLayout(editorColumn_, 3);
    row->addWidget(createButtonColumn());
    row->addWidget(createListColumn(), 2);
    // Index 0 puts the three columns above whatever the base page already holds.
    pageLayout()->insertLayout(0, row, 1);
    setAssistantButtons(true, false);
    refreshList();
}

QWidget* TFltSupForm::createButtonColumn() {
    const ListEditButtons list = createListEditButtons(this);
    QWidget* box = list.column;
    buttonColumn_ = list.layout;
    btnReplace_ = list.replace;
    btnMissStat_ = namedButton("btnMissStat", QStringLiteral("遗漏统计"), box);
    // Each assistant button is enabled only when the context has that assistant; its visibility is
    // set separately by setAssistantButtons.
    btnMissStat_->setEnabled(static_cast<bool>(context().assistants.missStat));
    btnToleranceAssistant_ = namedButton("btnErrAssistant", QStringLiteral("容错助手"), box);
    btnToleranceAssistant_->setEnabled(static_cast<bool>(context().assistants.tolerance));
    connect(list.add, &QPushButton::clicked, this, &TFltSupForm::addLine);
    connect(btnReplace_, &QPushButton::clicked, this, &TFltSupForm::replaceLine);
    connect(list.remove, &QPushButton::clicked, this, &TFltSupForm::deleteLines);
    connect(list.clear, &QPushButton::clicked, this, &TFltSupForm::clearLines);
    connect(btnMissStat_, &QPushButton::clicked, this, &TFltSupForm::openMissStatistics);
    connect(btnToleranceAssistant_, &QPushButton::clicked, this, &TFltSupForm::openToleranceAssistant);
    buttonColumn_->addSpacing(12);
    buttonColumn_->addWidget(btnMissStat_);
    buttonColumn_->addWidget(btnToleranceAssistant_);
    buttonColumn_->addStretch();
    return box;
}

QWidget* TFltSupForm::createListColumn() {
    auto* box = new QWidget(this);
    auto* column = listColumn_ = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    lstFilter_ = new QListWidget(box);
    lstFilter_->setObjectName(QStringLiteral("lstFilter"));
    // Extended selection lets one delete remove several lines, and a double click also deletes.
    lstFilter_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lblFltCountInfo_ = new QLabel(box);
    lblFltCountInfo_->setObjectName(QStringLiteral("lblFltCountInfo"));
    note_ = new QLabel(QStringLiteral("注：符合以上条件的投注将被滤除"), box);
    note_->setObjectName(QStringLiteral("lblNote"));
    column->addWidget(lstFilter_, 1);
    column->addWidget(lblFltCountInfo_);
    column->addWidget(note_);
    connect(lstFilter_, &QListWidget::itemSelectionChanged, this, &TFltSupForm::selectionChanged);
    connect(lstFilter_, &QListWidget::itemDoubleClicked, this, &TFltSupForm::deleteLines);
    return box;
}

void TFltSupForm::setNote(const QString& note) {
    note_->setText(note);
    // An empty note hides the label instead of leaving a blank row.
    note_->setVisible(!note.isEmpty());
}

void TFltSupForm::setListWidthFor(const QString& sample) {
    const int scrollBar = lstFilter_->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    // The width is the sample's text width plus the scroll bar, the frame on both sides and a
    // small margin.
    lstFilter_->setMinimumWidth(lstFilter_->fontMetrics().horizontalAdvance(sample) + scrollBar +
                                2 * lstFilter_->frameWidth() + 8);
}

void TFltSupForm::addUnderList(QWidget* widget) {
    // The widget is reparented to the list column's own widget before it joins that layout.
    widget->setParent(listColumn_->parentWidget());
    listColumn_->addWidget(widget);
}

void TFltSupForm::appendLines(const std::vector<std::string>& lines) {
    // When nothing was read, the selection stays as it is and the list is not redrawn.
    if (lines.empty()) return;
    std::vector<std::string> all = ConditionList.lines();
    all.insert(all.end(), lines.begin(), lines.end());
    ConditionList.setLines(std::move(all));
    // With three lines listed and two read, index 4, the last line read, becomes current.
    ConditionList.select(static_cast<int>(ConditionList.lines().size()) - 1);
    refreshList();
}

void TFltSupForm::setAssistantButtons(bool missStatistics, bool toleranceAssistant) {
    btnMissStat_->setVisible(missStatistics);
    btnToleranceAssistant_->setVisible(toleranceAssistant);
}

// The count of added buttons moves the insert index forward: the first goes to 5 and the second to
// 6, so they keep their order.
QPushButton* TFltSupForm::addColumnButton(const char* name, const QString& text) {
    auto* button = namedButton(name, text, buttonColumn_->parentWidget());
    // After the stretch and the four list buttons.
    buttonColumn_->insertWidget(5 + columnButtons_++, button);
    return button;
}

QPushButton* TFltSupForm::addAllButton(std::function<std::vector<std::string>()> lines) {
    QPushButton* button = addColumnButton("btnAll", QStringLiteral("全部=>>"));
    connect(button, &QPushButton::clicked, this, [this, lines = std::move(lines)] {
        // Lines already listed are skipped, and the list is redrawn once after the loop.
        for (const std::string& line : lines()) ConditionList.addUnlessListed(line);
        refreshList();
    });
    return button;
}

QPushButton* TFltSupForm::addLaterButton(const char* name, const QString& text, QWidget* parent) {
    QPushButton* button = namedButton(name, text, parent);
    // Nothing is connected, so the button does nothing.
    button->setEnabled(false);
    return button;
}

void TFltSupForm::openMissStatistics() {
    const std::string settings = GetSettingsText();
    // Without any settings text there is nothing to count, so the user is told and no assistant is
    // called.
    if (settings.empty()) {
        context().dialogs.information(kNoConditions);
        return;
    }
    if (const auto& missStat = context().assistants.missStat) missStat(utf8(windowTitle()), settings);
}

// The assistant judges the conditions alone; the range it answers becomes
// the dialog's own tolerance.
void TFltSupForm::openToleranceAssistant() {
    const auto& tolerance = context().assistants.tolerance;
    if (!tolerance) return;
    if (ConditionList.lines().empty()) {
        context().dialogs.information(kAddConditions);
        return;
    }
    // The tolerance changes only when the answer parses and yields bounds; otherwise the dialog
    // stays as it was.
    const auto answer = app::parseAssistantAnswer(tolerance(utf8(windowTitle()), withoutOwnTolerance(GetSettingsText())));
    if (const auto bounds = answer ? app::answerBounds(*answer) : std::nullopt)
        showOwnTolerance(bounds->first, bounds->second);
}

void TFltSupForm::SetConditionLines(const std::vector<std::string>& lines) {
    ConditionList.setLines(lines);
    refreshList();
}

void TFltSupForm::addLine() {
    // The list is redrawn only when add returns true.
    if (ConditionList.add(BuildCondition(), context().dialogs)) refreshList();
}

void TFltSupForm::replaceLine() {
    ConditionList.replace(BuildCondition(), context().dialogs);
    refreshList();
}

void TFltSupForm::deleteLines() {
    ConditionList.deleteSelected();
    refreshList();
    // After deleting, the line that is now current, if there is one, is shown in the editing
    // controls.
    if (ConditionList.current() >= 0) ShowCondition(ConditionList.lines()[static_cast<size_t>(ConditionList.current())]);
}

void TFltSupForm::clearLines() {
    ConditionList.clear();
    refreshList();
}

void TFltSupForm::selectionChanged() {
    // refreshList rewrites the widget, which fires this signal; copying that half-built selection
    // back would overwrite ConditionList's own.
    if (refreshing_) return;
    takeListSelection(*lstFilter_, ConditionList);
    const int current = ConditionList.current();
    if (current >= 0) ShowCondition(ConditionList.lines()[static_cast<size_t>(current)]);
    showCurrentLine();
}

void TFltSupForm::showCurrentLine() {
    btnReplace_->setEnabled(ConditionList.current() >= 0);
    lblFltCountInfo_->setText(qs(ConditionList.countInfo()));
}

void TFltSupForm::refreshList() {
    refreshing_ = true;
    showConditionList(*lstFilter_, ConditionList);
    refreshing_ = false;
    // This is called after the guard drops, because the selection signals fired during the redraw
    // were ignored.
    showCurrentLine();
}

}  // namespace cf::ui
