#pragma once
// Small pieces the filter dialogs build their controls from.

#include <QStringList>

#include <functional>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "core/number/indicator_context.h"

class QBoxLayout;
class QComboBox;
class QVBoxLayout;
class QWidget;

namespace cf::ui {

QStringList textList(std::span<const std::string_view> texts);
QComboBox* namedComboBox(const char* name, const QStringList& items, QWidget* parent);
// `label`, the field and an optional text after it, in one row.
QWidget* labelledRow(const QString& label, QWidget* field, QWidget* parent, const QString& after = {});
// A combo box named `name`, after its label in a row of `layout`.
QComboBox* addLabelledCombo(QBoxLayout* layout, const char* name, const QString& label, QWidget* parent);
// A column of named buttons, each running its action when clicked, with a
// stretch under them.
struct ColumnButton {
    const char* name;
    QString text;
    std::function<void()> action;
};
QVBoxLayout* buttonColumn(std::initializer_list<ColumnButton> buttons, QWidget* parent);
// Selects the entry shown as `text`; none when it is not offered.
void selectText(QComboBox* box, std::string_view text);

// cbxIssue: the draws up to and including the selected issue, newest first,
// shown as 70120-012, the first chosen.
QComboBox* issueComboBox(const number::IndicatorContext& ctx, QWidget* parent);
// The chosen draw's stored issue and its result ("" while undrawn).
std::string chosenIssue(const QComboBox* box);
std::string chosenResult(const QComboBox* box);

}  // namespace cf::ui
