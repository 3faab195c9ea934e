/*
 * Compiles a format string once into a list of fixed-text and field segments, then uses them in
 * both directions. encodeBody concatenates texts and field values; split walks a body segment by
 * segment; decode adds the D|/K| head check and then the read rules. Build rules are held
 * separately and are asked only through checkBuild.
 */
#include "core/filters/codecs/condition_codec.h"

#include <stdexcept>

#include "core/filters/settings_text.h"

namespace cf::filters {

namespace {

// Widths and limits must be positive integers; a bad format throws while the codec is built, not
// while a line is decoded.
std::size_t readCount(std::string_view text) {
    const auto n = parseInteger(text);
    if (!n || *n < 1) throw std::invalid_argument("field width: " + std::string(text));
    return static_cast<std::size_t>(*n);
}

}  // namespace

BodyRule fieldRule(std::size_t field, std::function<bool(std::string_view)> holds, std::string message) {
    // A rule on a field the record lacks fails instead of indexing out of range.
    return {[field, holds = std::move(holds)](const BodyFields& f) { return field < f.size() && holds(f[field]); },
            std::move(message)};
}

ConditionCodec::ConditionCodec(std::string_view format, std::vector<BodyRule> readRules, std::vector<BodyRule> buildRules)
    : readRules_(std::move(readRules)), buildRules_(std::move(buildRules)) {
    while (!format.empty()) {
        const auto open = format.find('{');
        // Text before the next brace, or the whole rest when there is none, becomes a fixed
        // segment; min caps npos so remove_prefix stays in range.
        if (open != 0) {
            segments_.push_back({.text = std::string(format.substr(0, open))});
            format.remove_prefix(std::min(open, format.size()));
            continue;
        }
        const auto close = format.find('}');
        if (close == std::string_view::npos) throw std::invalid_argument("unclosed field");
        const std::string_view inside = format.substr(1, close - 1);
        Segment s;
        s.field = true;
        // "{..N}" sets only a limit and leaves width 0, so it runs like "{}"; "{N}" sets a width;
        // "{}" sets neither.
        if (inside.starts_with("..")) s.limit = readCount(inside.substr(2));
        else if (!inside.empty()) s.width = readCount(inside);
        // A running field ends at a fixed text; two in a row could not be told apart.
        if (!segments_.empty() && segments_.back().field && segments_.back().width == 0)
            throw std::invalid_argument("a running field needs a fixed text after it");
        segments_.push_back(std::move(s));
        ++fieldCount_;
        format.remove_prefix(close + 1);
    }
}

std::string ConditionCodec::encodeBody(const BodyFields& fields) const {
    std::string body;
    std::size_t i = 0;
    for (const Segment& s : segments_) {
        // A field without a value still advances the index, so it is written empty and later
        // fields keep their places.
        if (!s.field) body += s.text;
        else if (i < fields.size()) body += fields[i++];
        else ++i;
    }
    return body;
}

std::string conditionLine(bool remove, std::string_view body) {
    return (remove ? "D|" : "K|") + std::string(body);
}

std::string ConditionCodec::encode(const ConditionRecord& record) const {
    return conditionLine(record.remove, encodeBody(record.fields));
}

bool ConditionCodec::split(std::string_view body, BodyFields& fields) const {
    // Every field starts empty, so a body that stops early leaves the rest empty, which fieldsOf
    // relies on.
    fields.assign(fieldCount_, std::string());
    std::size_t at = 0;
    std::size_t field = 0;
    for (std::size_t i = 0; i < segments_.size(); ++i) {
        const Segment& s = segments_[i];
        const std::string_view rest = body.substr(at);
        if (!s.field) {
            if (!rest.starts_with(s.text)) return false;
            at += s.text.size();
            continue;
        }
        std::size_t length = rest.size();
        if (s.width > 0) {
            if (rest.size() < s.width) return false;
            length = s.width;
        } else if (i + 1 < segments_.size()) {
            length = rest.find(segments_[i + 1].text);
            if (length == std::string_view::npos) {
                // Even when the body fails here, the partial field is stored, cut to its limit,
                // for fieldsOf.
                fields[field] = rest.substr(0, s.limit);
                return false;
            }
        }
        // The limit cuts what is stored, but at still moves past the whole length, so "{..100}"
        // drops the surplus instead of failing.
        fields[field++] = rest.substr(0, std::min(length, s.limit));
        at += length;
    }
    // Text left over after the last segment means the body does not have the format.
    return at == body.size();
}

Decoded<BodyFields> ConditionCodec::decodeBody(std::string_view body) const {
    BodyFields fields;
    if (!split(body, fields)) return Decoded<BodyFields>::rejected(std::string(kBodyShapeWrong));
    if (auto broken = firstBroken(readRules_, fields)) return Decoded<BodyFields>::rejected(std::move(*broken));
    return fields;
}

Decoded<ConditionRecord> ConditionCodec::decode(std::string_view line) const {
    // The head must be exactly "D|" or "K|"; the body starts at the third character.
    if (line.size() < 2 || line[1] != '|' || (line[0] != 'D' && line[0] != 'K'))
        return Decoded<ConditionRecord>::rejected(std::string(kNotAConditionLine));
    auto fields = decodeBody(line.substr(2));
    if (!fields) return Decoded<ConditionRecord>::rejected(fields.message());
    return ConditionRecord{line[0] == 'D', *fields};
}

BodyFields ConditionCodec::fieldsOf(std::string_view body) const {
    BodyFields fields;
    (void)split(body, fields);
    return fields;
}

std::optional<std::string> ConditionCodec::checkBuild(const BodyFields& fields) const {
    return firstBroken(buildRules_, fields);
}

std::optional<std::string> ConditionCodec::firstBroken(const std::vector<BodyRule>& rules,
                                                       const BodyFields& fields) const {
    // Rules are asked in their given order; only the first broken rule's message is reported.
    for (const BodyRule& rule : rules)
        if (!rule.holds(fields)) return rule.message;
    return std::nullopt;
}

}  // namespace cf::filters
