#pragma once
// The layout most filter dialogs share: a condition body made of a key
// (one or more parts) and the ticked values of a value selection frame,
// the fields of the kind's codec in that order (key ":" values, e.g.
// 和数值:1,2,3 or 最大数|H:9). Each part is a control of the kind (an item
// list, a position list, tick boxes, a choice) that reads and shows its
// field; changing a part can refill the values.

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "ui/filter_dialogs/assistant_button.h"
#include "ui/filter_dialogs/keep_remove_dialog.h"
#include "ui/filter_dialogs/val_sel_frame.h"

class QComboBox;

namespace cf::ui {

struct KeyPart {
    QWidget* widget = nullptr;
    // Nothing when the part describes no key. Called on every refill, so it
    // shows no message: what a record may not hold the kind's codec says.
    std::function<std::optional<std::string>()> read;
    std::function<void(const std::string&)> show;
};

// A list of choices, each shown with its text and stored as its key text
// (the same text unless given apart). Showing a text that is not offered
// leaves the list without a selection.
struct Choice {
    QString shown;
    std::string stored;
};
std::vector<Choice> choices(const std::vector<std::string>& texts);
std::vector<Choice> choices(std::span<const std::string_view> texts);

class KeyValueDialog : public TFltSupBaseForm {
    Q_OBJECT
public:
    KeyValueDialog(const app::FilterDialogContext& context, int helpContext, std::string_view kind,
                   const ChoiceOptions& choice, QWidget* parent = nullptr);

protected:
    // The key parts, then the ticked values.
    std::optional<filters::BodyFields> conditionFields() override;
    void showConditionFields(const filters::BodyFields& fields) override;

    using ValuesOf = std::function<std::vector<std::string>(const std::vector<std::string>& key)>;

    // A labelled combo box part; changing it refills the values.
    QComboBox* addComboPart(const char* name, const QString& label, std::vector<Choice> list);
    void addPart(KeyPart part);
    // The frame of values; `valuesOf` gets the key parts as they stand.
    TfraValSel* addValues(const QString& title, TfraValSel::Mode mode, int columns, ValuesOf valuesOf);
    // Refills the frame from the parts (all unticked).
    void refillValues();
    // "过滤助手" under the controls, asking the range assistant about the item
    // `itemOf` makes of the key parts; `use` takes the answer.
    using ItemOf = std::function<std::string(const std::vector<std::string>& key)>;
    void addRangeAssistant(ItemOf itemOf, AnswerUse use, std::string note = {});
    // Ticks exactly the values from the answer's minimum to its maximum when
    // both are numbers.
    void tickAnswer(const app::AssistantAnswer& answer);
    AnswerUse ticksAnswer() {
        return [this](const app::AssistantAnswer& answer) { tickAnswer(answer); };
    }
    // The parts as they stand; nothing when one describes no key.
    std::optional<std::vector<std::string>> keyParts() const;
    TfraValSel* values() const { return values_; }
    QVBoxLayout* controls() const { return editorLayout(); }

private:
    std::vector<KeyPart> parts_;
    TfraValSel* values_ = nullptr;
    ValuesOf valuesOf_;
};

}  // namespace cf::ui
