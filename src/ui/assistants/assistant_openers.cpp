/*
 * Builds the four callbacks of app::FilterAssistants, each of which opens one assistant window
 * modally. Every callback goes through runModal. runModal first checks that the history holds a
 * drawn result, then constructs the window, lets a lambda set it up, runs exec() and returns
 * window.answer().
 */
#include "ui/assistants/assistant_openers.h"

#include <QApplication>

#include <algorithm>
#include <memory>

#include "analysis/assistant_tolerance.h"
#include "analysis/stats_range.h"
#include "ui/assistants/err_assistant_window.h"
#include "ui/assistants/his_miss_stat_window.h"
#include "ui/assistants/mt_assistant_window.h"

namespace cf::ui {

namespace {

QWidget* ownerWindow() {
    // A modal dialog that is open is preferred as the owner, so the assistant stacks over it
    // instead of its main window.
    if (QWidget* modal = QApplication::activeModalWidget()) return modal;
    return QApplication::activeWindow();
}

bool hasDraws(const app::FilterDialogContext& context) {
    const auto& history = context.indicators.history;
    // Draws with an empty result do not count, so a history of only undrawn issues is treated as
    // having no draws.
    if (std::any_of(history.begin(), history.end(), [](const number::Draw& d) { return !d.result.empty(); }))
        return true;
    context.dialogs.captionedInformation(analysis::kRangeNoDraws, "系统提示");
    return false;
}

// Creates the window, lets `prepare` set it up (false: do not open it),
// shows it modally and returns its answer.
template <class Window, class Prepare>
std::string runModal(const app::FilterDialogContext& context, Prepare prepare) {
    if (!hasDraws(context)) return {};
    Window window(context, ownerWindow());
    // Only the missStat preparer can return false, through setFilter. The window is then destroyed
    // without being shown.
    if (!prepare(window)) return {};
    window.exec();
    // answer() is read whatever way the window closed, including through the Close button.
    return window.answer();
}

}  // namespace

app::FilterAssistants filterAssistants(const app::FilterDialogContext& context) {
    // One copy shared by the four functions; the windows refer to it while open.
    auto shared = std::make_shared<const app::FilterDialogContext>(context);
    app::FilterAssistants assistants;
    assistants.range = [shared](const std::string& name, const std::string& item, const std::string& note) {
        return runModal<TfrmFltAssistant>(*shared, [&](TfrmFltAssistant& w) {
            w.Setup(name, item, note);
            return true;
        });
    };
    assistants.tolerance = [shared](const std::string& name, const std::string& lines) {
        return runModal<TfrmErrAssistant>(*shared, [&](TfrmErrAssistant& w) {
            // The tolerance assistant always uses kToleranceItem as its item and has no message.
            w.Setup(name, std::string(analysis::kToleranceItem), "");
            w.setConditions(name, lines);
            return true;
        });
    };
    assistants.missStat = [shared](const std::string& name, const std::string& settings) {
        // The miss-statistics window returns nothing, so its answer is discarded.
        runModal<TfrmHisMissStat>(*shared, [&](TfrmHisMissStat& w) {
            w.Setup(name, "", "");
            return w.setFilter(name, settings);
        });
    };
    assistants.media = [shared](const std::vector<std::string>& lines, const std::string& name,
                                const std::string& item) {
        return runModal<TfrmMtAssistant>(*shared, [&](TfrmMtAssistant& w) {
            w.Setup(name, item, "");
            w.setMediaLines(lines);
            return true;
        });
    };
    return assistants;
}

}  // namespace cf::ui
