/*
 * Builds the keep-or-remove radio choice on top of the condition-list dialog and turns it into the
 * first character of each condition line. BuildCondition asks the subclass for fields, lets the
 * kind's codec check and encode them, and prefixes the choice; ShowCondition reverses this. The
 * two helpers prepare ChoiceOptions for the default choice and for dialogs with radio buttons of
 * their own.
 */
#include "ui/filter_dialogs/keep_remove_dialog.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/filters/codecs/kind_codecs.h"

namespace cf::ui {

// The note is left empty, which hides the list's note.
ChoiceOptions baseChoice(bool removeByDefault, const QString& remove, const QString& title) {
    ChoiceOptions choice;
    choice.title = title;
    choice.remove = remove;
    choice.removeByDefault = removeByDefault;
    return choice;
}

// The fixed note says that bets matching the conditions are filtered out.
ChoiceOptions ownChoice(const QString& title, bool removeByDefault, const QString& remove) {
    ChoiceOptions choice = baseChoice(removeByDefault, remove, title);
    choice.note = QStringLiteral("注：符合以上条件的投注将被滤除");
    return choice;
}

TFltSupBaseForm::TFltSupBaseForm(const app::FilterDialogContext& context, int helpContext,
                                 std::string_view kind, const ChoiceOptions& choice, QWidget* parent)
    : TFltSupForm(context, helpContext, parent), codec_(filters::kindCodec(kind)) {
    auto* group = new QGroupBox(choice.title, this);
    auto* row = new QHBoxLayout(group);
    rdbKeep_ = new QRadioButton(choice.keep, group);
    rdbKeep_->setObjectName(QStringLiteral("rdbKeep"));
    rdbRemove_ = new QRadioButton(choice.remove, group);
    rdbRemove_->setObjectName(QStringLiteral("rdbRemove"));
    row->addWidget(rdbKeep_);
    row->addWidget(rdbRemove_);
    (choice.removeByDefault ? rdbRemove_ : rdbKeep_)->setChecked(true);
    editorColumn()->addWidget(group);
    setNote(choice.note);
}

std::string TFltSupBaseForm::BuildCondition() {
    const std::string body = BuildConditionBody();
    // An empty body produces no line at all, whichever radio button is chosen.
    if (body.empty()) return {};
    return filters::conditionLine(rdbRemove_->isChecked(), body);
}

void TFltSupBaseForm::ShowCondition(const std::string& line) {
    (!line.empty() && line.front() == 'D' ? rdbRemove_ : rdbKeep_)->setChecked(true);
    // Drops the two-character prefix, so "K|和数值:1" shows the body "和数值:1"; lines of two characters
    // or fewer give an empty body.
    ShowConditionBody(line.size() > 2 ? line.substr(2) : std::string());
}

std::string TFltSupBaseForm::BuildConditionBody() {
    const auto fields = conditionFields();
    if (!fields) return {};
    // A message from checkBuild means the codec refuses these fields; it is shown and no line is
    // built.
    if (const auto broken = codec_.checkBuild(*fields)) {
        context().dialogs.information(*broken);
        return {};
    }
    return codec_.encodeBody(*fields);
}

void TFltSupBaseForm::ShowConditionBody(const std::string& body) { showConditionFields(codec_.fieldsOf(body)); }

}  // namespace cf::ui
