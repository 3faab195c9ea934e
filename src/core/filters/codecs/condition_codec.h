#pragma once
// One codec per filter kind: a condition line "D|"/"K|" body and its record,
// the kind's flag and the body's fields, in both directions, with the rules
// a record must keep and the message of each rule it breaks.
//
// The body's shape is a format: fixed texts and fields, where "{}" is a field
// running up to the next fixed text (or to the end), "{N}" a field of exactly
// N characters and "{..N}" a field of which only the first N characters are
// read (the rest is dropped). So "{}|{}:{}" reads 最大数|H:9 as three fields
// and "A{1}:{1}{1}B{1}:{}" reads A1:5SB3:0,5 as five.
//
// Two sets of rules: read rules, which a kind needs to judge codes with the
// line (a text breaking one is refused), and build rules, which a dialog
// asks of the record its controls describe before it writes the line (their
// messages are shown to the user).

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace cf::filters {

using BodyFields = std::vector<std::string>;

struct ConditionRecord {
    bool remove = false;  // "D|"; "K|" keeps
    BodyFields fields;

    bool operator==(const ConditionRecord&) const = default;
};

// A rule of the record's fields and the message saying it is broken.
struct BodyRule {
    std::function<bool(const BodyFields&)> holds;
    std::string message;
};

// A rule of one field.
BodyRule fieldRule(std::size_t field, std::function<bool(std::string_view)> holds, std::string message);

// A value, or the message saying why there is none.
template <class T>
class [[nodiscard]] Decoded {
public:
    Decoded(T value) : state_(std::move(value)) {}  // NOLINT: implicit on purpose
    static Decoded rejected(std::string message) { return Decoded(Message{std::move(message)}); }

    explicit operator bool() const { return std::holds_alternative<T>(state_); }
    const T& operator*() const { return std::get<T>(state_); }
    const T* operator->() const { return &std::get<T>(state_); }
    // Empty for a value.
    std::string message() const { return *this ? std::string() : std::get<Message>(state_).text; }

private:
    struct Message {
        std::string text;
    };
    explicit Decoded(Message m) : state_(std::move(m)) {}
    std::variant<T, Message> state_;
};

// "D|" (remove) or "K|" (keep) followed by the body.
std::string conditionLine(bool remove, std::string_view body);

// A line that is not "D|" or "K|" followed by a body.
inline constexpr std::string_view kNotAConditionLine = "条件行须以 D| 或 K| 开头";
// A body that does not have the kind's format.
inline constexpr std::string_view kBodyShapeWrong = "条件格式不符";

class ConditionCodec {
public:
    ConditionCodec(std::string_view format, std::vector<BodyRule> readRules, std::vector<BodyRule> buildRules = {});

    std::size_t fieldCount() const { return fieldCount_; }

    // Record to text; missing fields are written empty.
    std::string encodeBody(const BodyFields& fields) const;
    std::string encode(const ConditionRecord& record) const;

    // Text to record: the format and every read rule kept, else the message
    // of the first thing wrong.
    Decoded<BodyFields> decodeBody(std::string_view body) const;
    Decoded<ConditionRecord> decode(std::string_view line) const;

    // The fields a body holds as far as it has the format, no rule asked;
    // the fields it lacks are empty. For showing any line in a dialog.
    BodyFields fieldsOf(std::string_view body) const;

    // The message of the first build rule the record breaks.
    std::optional<std::string> checkBuild(const BodyFields& fields) const;

private:
    struct Segment {
        bool field = false;
        std::string text;                         // a fixed text
        std::size_t width = 0;                    // "{N}"; 0 for a running field
        std::size_t limit = std::string::npos;    // "{..N}"
    };
    // Reads as far as the body has the format; false when it stopped early.
    bool split(std::string_view body, BodyFields& fields) const;
    std::optional<std::string> firstBroken(const std::vector<BodyRule>& rules, const BodyFields& fields) const;

    std::vector<Segment> segments_;
    std::size_t fieldCount_ = 0;
    std::vector<BodyRule> readRules_;
    std::vector<BodyRule> buildRules_;
};

}  // namespace cf::filters
