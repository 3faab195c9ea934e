#pragma once
// "过滤助手" of a filter dialog: asks the range or the media assistant,
// captioned with the dialog's caption, about what the dialog gives, and
// hands a range the user took back to the dialog. Disabled when the dialog
// was opened without that assistant.

#include <QPushButton>

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/filter_dialogs/filter_dialog_context.h"

namespace cf::ui {

// The media dialogs ask only about a list with media.
inline constexpr std::string_view kNoMediaToCount = "至少要有一条媒体数据才能进行统计！";

// What the dialog does with a range; empty where the answer is not used.
using AnswerUse = std::function<void(const app::AssistantAnswer&)>;

struct RangeQuestion {
    std::string item;
    std::string note;
};

struct MediaQuestion {
    std::vector<std::string> lines;  // none for 超级对比
    std::string item;
};

// `question` gives nothing when the dialog cannot ask (it has told the user why).
QPushButton* rangeAssistantButton(const QWidget& dialog, const app::FilterDialogContext& context,
                                  std::function<std::optional<RangeQuestion>()> question, AnswerUse use,
                                  QWidget* parent);
QPushButton* mediaAssistantButton(const QWidget& dialog, const app::FilterDialogContext& context,
                                  std::function<std::optional<MediaQuestion>()> question, AnswerUse use,
                                  QWidget* parent);

// The media assistant asked once; nothing unless the user took a range.
std::optional<app::AssistantAnswer> askMedia(const QWidget& dialog, const app::FilterDialogContext& context,
                                             const MediaQuestion& question);

}  // namespace cf::ui
