/*
 * Builds the filter dialogs' assistant button. The range and media variants each wrap their
 * question and assistant in one closure. A shared helper enables the button when that assistant is
 * present and, on click, runs the closure and hands any answer to the dialog. The closures hold
 * the dialog and the context by reference, so both must outlive the button.
 */
#include "ui/filter_dialogs/assistant_button.h"

#include "ui/filter_dialogs/filter_dialog_frame.h"
#include "ui/qt_text.h"

namespace cf::ui {

namespace {

using Ask = std::function<std::optional<app::AssistantAnswer>()>;

QPushButton* assistantButton(bool available, Ask ask, AnswerUse use, QWidget* parent) {
    QPushButton* button = namedButton("btnAssistant", QStringLiteral("过滤助手"), parent);
    button->setEnabled(available);
    QObject::connect(button, &QPushButton::clicked, button, [ask = std::move(ask), use = std::move(use)] {
        const auto answer = ask();
        // No answer, or a dialog that does not use answers, leaves the dialog unchanged.
        if (answer && use) use(*answer);
    });
    return button;
}

}  // namespace

QPushButton* rangeAssistantButton(const QWidget& dialog, const app::FilterDialogContext& context,
                                  std::function<std::optional<RangeQuestion>()> question, AnswerUse use,
                                  QWidget* parent) {
    const auto& range = context.assistants.range;
    Ask ask = [&dialog, &range, question = std::move(question)]() -> std::optional<app::AssistantAnswer> {
        const auto asked = question();
        // An empty question or a missing range assistant asks nothing. Otherwise the dialog's
        // caption, the item and the note go to the assistant, and its reply is parsed.
        if (!asked || !range) return std::nullopt;
        return app::parseAssistantAnswer(range(utf8(dialog.windowTitle()), asked->item, asked->note));
    };
    return assistantButton(static_cast<bool>(range), std::move(ask), std::move(use), parent);
}

QPushButton* mediaAssistantButton(const QWidget& dialog, const app::FilterDialogContext& context,
                                  std::function<std::optional<MediaQuestion>()> question, AnswerUse use,
                                  QWidget* parent) {
    Ask ask = [&dialog, &context, question = std::move(question)]() -> std::optional<app::AssistantAnswer> {
        const auto asked = question();
        return asked ? askMedia(dialog, context, *asked) : std::nullopt;
    };
    return assistantButton(static_cast<bool>(context.assistants.media), std::move(ask), std::move(use), parent);
}

std::optional<app::AssistantAnswer> askMedia(const QWidget& dialog, const app::FilterDialogContext& context,
                                             const MediaQuestion& question) {
    const auto& media = context.assistants.media;
    // Without a media assistant nothing is asked.
    if (!media) return std::nullopt;
    return app::parseAssistantAnswer(media(question.lines, utf8(dialog.windowTitle()), question.item));
}

}  // namespace cf::ui
