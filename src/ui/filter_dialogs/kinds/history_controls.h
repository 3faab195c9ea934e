#pragma once
// Small pieces the history filter dialogs share: named lists, labelled rows
// and the counts 0 to 3 of the "how many positions" kinds.

#include <QStringList>

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "ui/filter_dialogs/key_value_dialog.h"

class QComboBox;
class QWidget;

namespace cf::ui {

// The keep/remove choice under "[过滤操作]" with its default and remove caption.
ChoiceOptions choiceOptions(bool removeByDefault, const QString& remove = ChoiceOptions{}.remove);
QStringList textList(std::span<const std::string_view> texts);
std::vector<Choice> choiceList(std::span<const std::string_view> texts);
QComboBox* namedComboBox(const char* name, const QStringList& items, QWidget* parent);
// `label`, the field and an optional text after it, in one row.
QWidget* labelledRow(const QString& label, QWidget* field, QWidget* parent, const QString& after = {});
// The decimal texts of `from` to `to`, zero-padded to `width` characters.
std::vector<std::string> numberTexts(int from, int to, int width = 1);
// "0" to "3": how many of a code's positions qualify.
std::vector<std::string> positionCounts();

}  // namespace cf::ui
