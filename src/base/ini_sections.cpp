/*
 * Tests each rule through sectionExists and collects every unmet rule into one message, so the
 * user sees everything missing at once.
 */
#include "base/ini_sections.h"

#include <algorithm>
#include <string>

namespace cf::base {

namespace {

std::string alternatives(const SectionRule& rule) {
    std::string text;
    for (auto section : rule) text += (text.empty() ? "[" : "或[") + std::string(section) + "]";
    return text;
}

}  // namespace

Status requireSections(const TExtIniFile& ini, const std::vector<SectionRule>& rules) {
    const std::string file = "文件“" + ini.fileName().string() + "”";
    // An unreadable file is refused first, because it would otherwise appear to lack every
    // section.
    if (!ini.loaded()) return Status::failure(file + "无法读取。");
    std::string missing;
    for (const auto& rule : rules) {
        const bool kept = std::any_of(rule.begin(), rule.end(), [&](auto s) { return ini.sectionExists(s); });
        if (!kept) missing += (missing.empty() ? "" : "、") + alternatives(rule);
    }
    if (missing.empty()) return Status::success();
    return Status::failure(file + "缺少：" + missing);
}

}  // namespace cf::base
