#pragma once
// One kind's editing dialog opened offscreen for a widget test: its controls
// by name, the usual moves on them, the messages it showed, and the filter
// of its kind judging codes with a settings text. Header-only: only the
// widget tests include it, so the support library stays free of Qt.

#include <QComboBox>
#include <QListWidget>
#include <QStringList>
#include <QtTest>

#include <memory>
#include <string>
#include <string_view>

#include "core/filters/filter_context.h"
#include "core/filters/filter_kinds.h"
#include "core/number/code.h"
#include "support/fake_dialogs.h"
#include "support/qt_find.h"
#include "support/temp_dir.h"
#include "ui/filter_dialogs/filter_dialog_registry.h"
#include "ui/filter_dialogs/condition_list_dialog.h"
#include "ui/qt_text.h"

namespace cf::test {

// Every entry's text, top to bottom.
inline QStringList itemTexts(const QListWidget& list) {
    QStringList out;
    for (int i = 0; i < list.count(); ++i) out << list.item(i)->text();
    return out;
}

struct FilterDialogFixture {
    std::string kind;
    TempDir dir;
    base::TExtIniFile config{dir / "sschmx.ini"};
    FakeDialogs dialogs;
    number::IndicatorContext indicators;  // its history must outlive the fixture
    app::FilterDialogContext context{indicators, dialogs, config, dir.path()};
    // Filters keep the address of what they were prepared with.
    filters::FilterContext run{indicators, dir.path()};
    std::unique_ptr<ui::TfrmFltBase> dialog;

    // The dialog of the kind `name`, captioned with it and shown, opened
    // with the assistants given.
    FilterDialogFixture(std::string_view name, const number::IndicatorContext& at,
                        app::FilterAssistants assistants = {})
        : kind(name), indicators(at) {
        context.assistants = std::move(assistants);
        dialog = ui::createFilterDialog(kind, context, nullptr);
        if (!dialog) qFatal("no dialog for %s", kind.c_str());
        dialog->setWindowTitle(ui::qs(kind));
        dialog->show();
    }
    FilterDialogFixture(const FilterDialogFixture&) = delete;
    FilterDialogFixture& operator=(const FilterDialogFixture&) = delete;

    template <typename T>
    T* get(const char* name) {
        return child<T>(*dialog, name);
    }
    // A control inside one of several frames holding same-named controls.
    template <typename T>
    T* inside(const char* frame, const char* name) {
        return child<T>(*get<QWidget>(frame), name);
    }
    void press(const char* name) { click(*dialog, name); }

    ui::TFltSupForm& form() {
        auto* form = dynamic_cast<ui::TFltSupForm*>(dialog.get());
        if (!form) qFatal("%s has no condition list", kind.c_str());
        return *form;
    }
    QListWidget* list() { return get<QListWidget>("lstFilter"); }
    QStringList lines() { return itemTexts(*list()); }
    QStringList values(const char* listName = "chkValue") { return itemTexts(*get<QListWidget>(listName)); }

    // Ticks the one entry of a check list shown as `value` or as "label:value".
    void tick(const QString& value, const char* listName = "chkValue") {
        auto* values = get<QListWidget>(listName);
        QList<QListWidgetItem*> found;
        for (int i = 0; i < values->count(); ++i) {
            const QString text = values->item(i)->text();
            if (text == value || text.endsWith(QChar(u':') + value)) found << values->item(i);
        }
        if (found.size() != 1) return fail(QStringLiteral("%1 has no single value %2").arg(listName, value));
        found.front()->setCheckState(Qt::Checked);
    }
    void choose(const char* box, const QString& text) {
        auto* combo = get<QComboBox>(box);
        const int index = combo->findText(text);
        if (index < 0) return fail(QStringLiteral("%1 does not offer %2").arg(box, text));
        combo->setCurrentIndex(index);
    }
    QStringList messages() const {
        QStringList out;
        for (const auto& m : dialogs.shown) out << ui::qs(m.text);
        return out;
    }

    // The filter of the dialog's kind prepared with `settings` at this
    // fixture's issue; the test fails when the filter refuses the text.
    std::unique_ptr<filters::TFilter> filter(const std::string& settings) const {
        auto made = filters::createFilterByName(kind);
        made->Settings = settings;
        if (!made->Prepare(run)) fail(QStringLiteral("%1 refused %2").arg(ui::qs(kind), ui::qs(settings)));
        return made;
    }
    // The questions below judge with the dialog's own settings text.
    bool removes(std::string_view code) const { return filter(dialog->GetSettingsText())->Check(code) != 0; }
    // The codes among `codes` that are removed.
    QStringList removed(const QStringList& codes) const {
        const auto judge = filter(dialog->GetSettingsText());
        QStringList out;
        for (const QString& code : codes)
            if (judge->Check(ui::utf8(code)) != 0) out << code;
        return out;
    }
    // How many of all the codes are removed / kept.
    int removedCount() const {
        const auto judge = filter(dialog->GetSettingsText());
        int count = 0;
        for (int n = 0; n < number::kCodeCount; ++n) count += judge->Check(number::codeText(n)) != 0;
        return count;
    }
    int keptCount() const { return number::kCodeCount - removedCount(); }

private:
    static void fail(const QString& why) { QTest::qFail(qPrintable(why), __FILE__, __LINE__); }
};

}  // namespace cf::test
