// An example filter plug-in. Its settings text has one condition per line
// (lines end in CR LF):
//   D|digits   fails a code holding any of the digits   ("D|45")
//   K|digits   fails a code holding none of the digits  ("K|0")
//   R|code     removes that code whatever the tolerances ("R|123")
// Execute counts the failed conditions. It has no settings dialog: "Open"
// accepts the text it was handed, and proposes "D|4" for an empty one.

#include <cstring>
#include <string>
#include <vector>

#include "core/filters/plugin_abi.h"

namespace {

struct Condition {
    char kind;
    std::string body;
};

// The host calls one plug-in on one thread; one filter object owns the
// loaded library, so the state below is that filter's.
struct State {
    std::string settings;
    std::vector<Condition> conditions;
    std::string answer;  // the last text returned, valid until the next call
};

State& state() {
    static State s;
    return s;
}

bool allDigits(const std::string& text) {
    if (text.empty()) return false;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
    }
    return true;
}

// False when a line is not a condition.
bool parse(const std::string& text, std::vector<Condition>& out) {
    out.clear();
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        start = end + 1;
        if (line.empty()) continue;
        if (line.size() < 3 || line[1] != '|' || std::strchr("DKR", line[0]) == nullptr) return false;
        Condition c{line[0], line.substr(2)};
        if (!allDigits(c.body) || (c.kind == 'R' && c.body.size() != 3)) return false;
        out.push_back(c);
    }
    return !out.empty();
}

bool holdsAny(const char* code, const std::string& digits) {
    for (int i = 0; i < 3; ++i) {
        if (digits.find(code[i]) != std::string::npos) return true;
    }
    return false;
}

// 0 passes, 1 fails, CF_REMOVE_AT_ONCE removes.
int judge(const Condition& c, const char* code) {
    switch (c.kind) {
        case 'D': return holdsAny(code, c.body) ? 1 : 0;
        case 'K': return holdsAny(code, c.body) ? 0 : 1;
        default: return c.body == code ? CF_REMOVE_AT_ONCE : 0;
    }
}

const char* answer(std::string text) {
    state().answer = std::move(text);
    return state().answer.c_str();
}

}  // namespace

extern "C" {

// GBK bytes of "示例插件".
const char* GetFilterName() { return "\xca\xbe\xc0\xfd\xb2\xe5\xbc\xfe"; }
const char* GetVersion() { return "1.0"; }
const char* GetAuthor() { return "codefilter"; }

void SetFilterStr(const char* settings) { state().settings = settings ? settings : ""; }
const char* GetFilterStr() { return answer(state().settings); }

uint8_t Open(int32_t) {
    if (state().settings.empty()) state().settings = "D|4";
    return 1;
}

uint8_t Prepare() { return parse(state().settings, state().conditions) ? 1 : 0; }

int32_t Execute(const char* code) {
    int32_t failed = 0;
    for (const auto& c : state().conditions) {
        const int j = judge(c, code);
        if (j == CF_REMOVE_AT_ONCE) return CF_REMOVE_AT_ONCE;
        failed += j;
    }
    return failed;
}

void FltDebug(CfDebugRecord* record, const char* code, int32_t showAll) {
    record->err_count = 0;
    for (const auto& c : state().conditions) {
        const bool failed = judge(c, code) != 0;
        record->err_count += failed ? 1 : 0;
        const std::string condition = std::string(1, c.kind) + "|" + c.body;
        if (showAll || failed) record->add_row(record, condition.c_str(), code, failed ? CF_JUDGE_FAIL : CF_JUDGE_PASS);
    }
    record->sup_err_count = 0;
    record->total_err = record->err_count > 0 ? 1 : 0;
    record->set_text(record, CF_TEXT_FILTER_NAME, GetFilterName());
    record->set_text(record, CF_TEXT_ERR_RANGE, "\xb1\xbe\xc8\xdd(\xce\xde)");  // "本容(无)"
}

}  // extern "C"
