#pragma once
// TFltSupBaseForm: a condition list dialog whose lines start with "D|"
// (remove the codes that match) or "K|" (keep only them), chosen with the
// radio buttons "保留" and "滤除　符合条件的投注". The kinds map their controls
// to the fields of the body after those two characters and back; the kind's
// codec writes and reads the body and refuses, with its message, a record
// the kind may not write.
//
// By default the choice sits under "[过滤操作]", removing is chosen and the
// list's note is hidden; dialogs with radio buttons of their own give their
// captions, default and note instead.

#include <optional>

#include "core/filters/codecs/condition_codec.h"
#include "ui/filter_dialogs/condition_list_dialog.h"

class QGroupBox;
class QRadioButton;

namespace cf::ui {

struct ChoiceOptions {
    QString title = QStringLiteral("[过滤操作]");
    QString keep = QStringLiteral("保留");
    QString remove = QStringLiteral("滤除　符合条件的投注");
    bool removeByDefault = true;
    QString note;  // the list's note; empty hides it
};

// The choice under `title`, the list's note hidden.
ChoiceOptions baseChoice(bool removeByDefault = true, const QString& remove = ChoiceOptions{}.remove,
                         const QString& title = ChoiceOptions{}.title);
// A dialog's own radio buttons: keep chosen first unless told, the list's
// note shown.
ChoiceOptions ownChoice(const QString& title, bool removeByDefault = false, const QString& remove = ChoiceOptions{}.remove);

class TFltSupBaseForm : public TFltSupForm {
    Q_OBJECT
public:
    // `kind`: the filter's display name, whose codec writes and reads the lines.
    TFltSupBaseForm(const app::FilterDialogContext& context, int helpContext, std::string_view kind,
                    const ChoiceOptions& choice = {}, QWidget* parent = nullptr);

    std::string BuildCondition() override;
    void ShowCondition(const std::string& line) override;
    // Empty when the controls describe no body, or one the codec refuses
    // (its message then shown).
    std::string BuildConditionBody();
    void ShowConditionBody(const std::string& body);

protected:
    // The fields the controls describe; nothing when they describe none.
    virtual std::optional<filters::BodyFields> conditionFields() = 0;
    // Every field of the codec's format is there, empty when the body lacks it.
    virtual void showConditionFields(const filters::BodyFields& fields) = 0;

private:
    const filters::ConditionCodec& codec_;
    QRadioButton* rdbKeep_ = nullptr;
    QRadioButton* rdbRemove_ = nullptr;
};

}  // namespace cf::ui
