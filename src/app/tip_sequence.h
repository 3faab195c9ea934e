#pragma once
// The tip window's course through the messages: message 0 first, the next
// one after each close (the window shows it after kTipInterval), done after
// the last, when the window frees itself. And where the window stands: at
// the bottom right of the screen.

#include <chrono>
#include <string_view>

#include "online/message_list.h"

namespace cf::app {

inline constexpr std::string_view kTipCaption = "衡码星消息";
inline constexpr std::string_view kTipTextHint = "点击查看详情";
inline constexpr std::chrono::milliseconds kTipInterval{10000};
inline constexpr std::chrono::milliseconds kTipSlide{200};

class TipSequence {
public:
    explicit TipSequence(online::MessageList messages) : messages_(std::move(messages)) {}

    bool done() const { return index_ >= messages_.size(); }
    // The message to show; only while !done().
    const online::MessageRecord& current() const { return messages_.at(index_); }
    size_t index() const { return index_; }
    // "关闭" (or a click on the text or the link): false when that was the
    // last message.
    bool next() {
        if (!done()) ++index_;
        return !done();
    }

private:
    online::MessageList messages_;
    size_t index_ = 0;
};

struct TipPlace {
    int left = 0;
    int top = 0;
    bool operator==(const TipPlace&) const = default;
};

inline TipPlace tipPlace(int screenWidth, int screenHeight, int windowWidth, int windowHeight) {
    return {screenWidth - windowWidth - 8, screenHeight - windowHeight - 30};
}

}  // namespace cf::app
