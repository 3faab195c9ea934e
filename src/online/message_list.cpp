/*
 * Splits the server's message text into records, turning each "$_$" into CRLF before the fields
 * are cut at "|".
 */
#include "online/message_list.h"

#include "base/text_split.h"
#include "base/trim.h"

namespace cf::online {
namespace {

std::string withLineBreaks(std::string_view text) {
    std::string result;
    const auto parts = base::splitAt(text, "$_$");
    // "a$_$b" becomes "a\r\nb"; a part without the marker is copied unchanged.
    for (size_t i = 0; i < parts.size(); ++i) result.append(i ? "\r\n" : "").append(parts[i]);
    return result;
}

std::string field(std::string_view text) { return base::trimmed(text, base::kWhiteSpace); }

}  // namespace

MessageList parseMessageList(std::string_view text, std::string_view homePage) {
    MessageList messages;
    for (const std::string& part : base::splitAt(text, "@_@")) {
        const std::string message = withLineBreaks(part);
        const std::string_view whole = message;
        const auto first = whole.find('|');
        if (first == std::string_view::npos) continue;  // no text
        const auto second = whole.find('|', first + 1);
        // Without a second "|", the text runs to the end and the link is empty; with one,
        // "a|b|c|d" gives the link "c|d".
        MessageRecord record{field(whole.substr(0, first)), field(whole.substr(first + 1, second - first - 1)),
                             second == std::string_view::npos ? "" : field(whole.substr(second + 1))};
        if (record.text.empty()) continue;
        if (record.link.empty()) record.link = homePage;
        messages.push_back(std::move(record));
    }
    return messages;
}

}  // namespace cf::online
