#pragma once
// The condition-list kinds whose lines are "D|" body (a code matching the
// body fails the line) or "K|" body (a code not matching it fails). Each line
// is judged for the 1000 codes once per preparation, so CountFailures only
// reads a table.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/filters/codecs/kind_codecs.h"
#include "core/filters/sup_filter.h"
#include "core/number/code.h"

namespace cf::filters {

// How a code stands to one condition line.
enum class LineMatch { Matches, Misses, NotConcerned };

// A line fails a code that matches a "D|" body or misses a "K|" body; a code
// the line does not concern passes it.
constexpr bool failsLine(bool remove, LineMatch match) {
    return match != LineMatch::NotConcerned && (match == LineMatch::Matches) == remove;
}

// Record: the kind's condition record, starting with `bool remove`. The
// lines are read through the kind's codec.
template <class Record>
class DkFilter : public TSupFilter {
public:
    explicit DkFilter(std::string name) : TSupFilter(std::move(name)), codec_(kindCodec(Name)) {}

    const std::vector<Record>& records() const { return records_; }

    // At least one condition line; a filter whose settings cannot be read
    // keeps no condition.
    bool ParseSettings(const FilterContext& context) override {
        const bool reuse = judgedBySettingsAlone() && tabulatedSettings_ == Settings;
        if (!reuse) clearTable();
        if (!parseConditionLines() || records_.empty() || !resolveAll(context)) {
            records_.clear();
            clearTable();
            return false;
        }
        if (!reuse) tabulate();
        return true;
    }

    // A text that is not a code matches no body.
    int CountFailures(std::string_view code) const override {
        const int n = number::codeNumber(code);
        return n < 0 ? keepLines_ : failures_[static_cast<std::size_t>(n)];
    }

    void DebugCheck(std::string_view code, bool showAll, TDebugResult& result) const override {
        const int n = number::codeNumber(code);
        for (std::size_t i = 0; i < records_.size(); ++i) {
            const Record& r = records_[i];
            const LineMatch m = n < 0 ? LineMatch::Misses : match(r, n);
            result.add(Lines[i], n < 0 ? std::string() : valueText(r, n),
                       failsLine(r.remove, m) ? kJudgeFail : kJudgePass, showAll);
        }
    }

protected:
    // The record of a body's fields, which keep the codec's read rules;
    // nothing when it cannot be made.
    virtual std::optional<Record> readBody(const BodyFields& fields) const = 0;
    // Once per preparation, after every line was read: what depends on the
    // run's context. False when the record cannot be used.
    virtual bool resolve(Record&, const FilterContext&) const { return true; }
    virtual LineMatch match(const Record& record, int codeNumber) const = 0;
    // The code's value for the line, as the check rows show it.
    virtual std::string valueText(const Record& record, int codeNumber) const = 0;
    // True for a kind whose lines judge a code by the settings alone: preparing
    // it again with the same settings keeps its table (a backtest prepares
    // every filter once per issue).
    virtual bool judgedBySettingsAlone() const { return false; }

private:
    void clearConditions() override { records_.clear(); }

    bool addCondition(std::string_view line) override {
        const auto read = codec_.decode(line);
        auto record = read ? readBody(read->fields) : std::nullopt;
        if (!record) return false;
        record->remove = read->remove;
        records_.push_back(std::move(*record));
        return true;
    }

    bool resolveAll(const FilterContext& context) {
        for (Record& r : records_)
            if (!resolve(r, context)) return false;
        return true;
    }

    void clearTable() {
        failures_.fill(0);
        keepLines_ = 0;
        tabulatedSettings_.reset();
    }

    void tabulate() {
        for (const Record& r : records_) {
            keepLines_ += r.remove ? 0 : 1;
            for (int n = 0; n < number::kCodeCount; ++n)
                failures_[static_cast<std::size_t>(n)] += failsLine(r.remove, match(r, n)) ? 1 : 0;
        }
        if (judgedBySettingsAlone()) tabulatedSettings_ = Settings;
    }

    const ConditionCodec& codec_;
    std::vector<Record> records_;
    std::array<int, number::kCodeCount> failures_{};
    int keepLines_ = 0;  // what a text that is not a code fails
    std::optional<std::string> tabulatedSettings_;  // the settings the table holds, when they alone decide it
};

}  // namespace cf::filters
