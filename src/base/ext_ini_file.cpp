#include "base/ext_ini_file.h"

#include <algorithm>
#include <charconv>

#include "base/text_file.h"
#include "base/trim.h"

namespace cf::base {

namespace {

bool startsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

bool endsEntries(std::string_view line) {
    return line.empty() || line.front() == '[';
}

// Upper-cases ASCII letters only: the system's names are Chinese or ASCII.
std::string upper(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : char(c); });
    return out;
}

std::string sectionHeader(std::string_view section) {
    return "[" + std::string(section) + "]";
}

std::string entry(std::string_view key, std::string_view value) {
    return std::string(key) + "=" + std::string(value);
}

}  // namespace

TExtIniFile::TExtIniFile(std::filesystem::path fileName, Start start) : fileName_(std::move(fileName)) {
    if (start == Start::Empty) return;
    if (auto lines = readTextLines(fileName_)) {
        lines_ = std::move(*lines);
        loaded_ = true;
    }
}

std::optional<size_t> TExtIniFile::findSection(std::string_view section) const {
    const std::string wanted = upper(sectionHeader(section));
    for (size_t i = 0; i < lines_.size(); ++i) {
        if (upper(lines_[i]) == wanted) return i;
    }
    return std::nullopt;
}

size_t TExtIniFile::sectionEnd(size_t header) const {
    size_t i = header + 1;
    while (i < lines_.size() && !endsEntries(lines_[i])) ++i;
    return i;
}

std::optional<size_t> TExtIniFile::findKey(size_t header, std::string_view key) const {
    const std::string prefix = std::string(key) + "=";
    const size_t end = sectionEnd(header);
    for (size_t i = header + 1; i < end; ++i) {
        if (startsWith(lines_[i], prefix)) return i;
    }
    return std::nullopt;
}

std::string TExtIniFile::readString(std::string_view section, std::string_view key,
                                    std::string_view def) const {
    auto header = findSection(section);
    if (!header) return std::string(def);
    auto line = findKey(*header, key);
    if (!line) return std::string(def);
    return lines_[*line].substr(key.size() + 1);
}

int TExtIniFile::readInteger(std::string_view section, std::string_view key, int def) const {
    std::string text = readString(section, key, "");
    std::string_view digits = trimmedView(text);
    if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
    int value = 0;
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (digits.empty() || ec != std::errc() || end != digits.data() + digits.size()) return def;
    return value;
}

bool TExtIniFile::readBool(std::string_view section, std::string_view key, bool def) const {
    std::string text = readString(section, key, "");
    std::string_view value = trimmedView(text);
    if (value == "1") return true;
    if (value == "0") return false;
    return def;
}

void TExtIniFile::readSection(std::string_view section, std::vector<std::string>& keys) const {
    if (!std::filesystem::exists(fileName_)) return;
    auto header = findSection(section);
    if (!header) return;
    const size_t end = sectionEnd(*header);
    for (size_t i = *header + 1; i < end; ++i) {
        keys.push_back(lines_[i].substr(0, lines_[i].find('=')));
    }
}

bool TExtIniFile::sectionExists(std::string_view section) const {
    return findSection(section).has_value();
}

void TExtIniFile::setString(std::string_view section, std::string_view key, std::string_view value) {
    auto header = findSection(section);
    if (!header) {
        lines_.push_back(sectionHeader(section));
        lines_.push_back(entry(key, value));
    } else if (auto line = findKey(*header, key)) {
        lines_[*line] = entry(key, value);
    } else {
        lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(sectionEnd(*header)), entry(key, value));
    }
}

void TExtIniFile::setInteger(std::string_view section, std::string_view key, int value) {
    setString(section, key, std::to_string(value));
}

void TExtIniFile::setBool(std::string_view section, std::string_view key, bool value) {
    setString(section, key, value ? "1 " : "0");
}

void TExtIniFile::removeSection(std::string_view section) {
    auto header = findSection(section);
    if (!header) return;
    size_t end = *header + 1;
    while (end < lines_.size() && !(!lines_[end].empty() && lines_[end].front() == '[')) ++end;
    lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(*header),
                 lines_.begin() + static_cast<std::ptrdiff_t>(end));
}

Status TExtIniFile::writeString(std::string_view section, std::string_view key, std::string_view value) {
    return update([&](TExtIniFile& ini) { ini.setString(section, key, value); });
}

Status TExtIniFile::writeInteger(std::string_view section, std::string_view key, int value) {
    return update([&](TExtIniFile& ini) { ini.setInteger(section, key, value); });
}

Status TExtIniFile::writeBool(std::string_view section, std::string_view key, bool value) {
    return update([&](TExtIniFile& ini) { ini.setBool(section, key, value); });
}

Status TExtIniFile::eraseSection(std::string_view section) {
    return update([&](TExtIniFile& ini) { ini.removeSection(section); });
}

Status TExtIniFile::update(const std::function<void(TExtIniFile&)>& edit) {
    if (!saveOnWrite_) {
        edit(*this);
        return Status::success();
    }
    std::vector<std::string> before = lines_;
    edit(*this);
    Status status = save();
    if (!status) lines_ = std::move(before);
    return status;
}

Status TExtIniFile::save() const {
    return writeTextLines(fileName_, lines_);
}

}  // namespace cf::base
