/*
 * Keeps a sectioned file as the lines before the first header plus a list of blocks, and lines()
 * joins them back in their original order, so untouched lines are saved as they were read. Lookups
 * use two indexes built on first use: upper-cased header to block, and key to entry. Every change
 * must keep these indexes current or reset them. The public writes run through update(), which
 * copies the state, applies the edit, saves, and restores the copy when the save fails.
 */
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
    // An unreadable or absent file leaves everything empty and loaded_ false.
    if (auto lines = readTextLines(fileName_)) {
        splitIntoBlocks(*lines);
        loaded_ = true;
    }
}

void TExtIniFile::splitIntoBlocks(const std::vector<std::string>& lines) {
    // A "[" line always opens a block. The first empty line after it ends the block's entries, and
    // every later line goes to its rest until the next "[" line, even a line of the form
    // key=value. For example, "[A]","x=1","","y=2" gives entries {x=1} and rest {"","y=2"}.
    bool inEntries = false;
    for (const auto& line : lines) {
        if (!line.empty() && line.front() == '[') {
            blocks_.push_back(Block{line, {}, {}, {}});
            inEntries = true;
        } else if (blocks_.empty()) {
            lead_.push_back(line);
        } else if (inEntries && !endsEntries(line)) {
            blocks_.back().entries.push_back(line);
        } else {
            inEntries = false;
            blocks_.back().rest.push_back(line);
        }
    }
}

std::vector<std::string> TExtIniFile::lines() const {
    std::vector<std::string> out = lead_;
    for (const auto& block : blocks_) {
        out.push_back(block.header);
        out.insert(out.end(), block.entries.begin(), block.entries.end());
        out.insert(out.end(), block.rest.begin(), block.rest.end());
    }
    return out;
}

std::optional<size_t> TExtIniFile::findBlock(std::string_view section) const {
    if (!sections_) {
        sections_.emplace();
        // try_emplace keeps the first of duplicate headers. The index key is the whole header
        // line, so "[Abc]" matches section "aBC", but a header with text after its "]" matches
        // nothing.
        for (size_t i = 0; i < blocks_.size(); ++i) sections_->try_emplace(upper(blocks_[i].header), i);
    }
    auto it = sections_->find(upper(sectionHeader(section)));
    if (it == sections_->end()) return std::nullopt;
    return it->second;
}

std::optional<size_t> TExtIniFile::findKey(const Block& block, std::string_view key) {
    // An entry belongs to the key before its first "="; a key holding "="
    // itself can only be found by its prefix.
    if (key.find('=') != std::string_view::npos) {
        const std::string prefix = std::string(key) + "=";
        for (size_t i = 0; i < block.entries.size(); ++i) {
            if (startsWith(block.entries[i], prefix)) return i;
        }
        return std::nullopt;
    }
    // Built once per block. Entries without "=" are not indexed and so are never found.
    if (!block.keys) {
        block.keys.emplace();
        for (size_t i = 0; i < block.entries.size(); ++i) {
            const auto& e = block.entries[i];
            if (size_t eq = e.find('='); eq != std::string::npos) block.keys->try_emplace(e.substr(0, eq), i);
        }
    }
    auto it = block.keys->find(std::string(key));
    if (it == block.keys->end()) return std::nullopt;
    return it->second;
}

std::string TExtIniFile::readString(std::string_view section, std::string_view key,
                                    std::string_view def) const {
    auto block = findBlock(section);
    if (!block) return std::string(def);
    const Block& b = blocks_[*block];
    auto entry = findKey(b, key);
    if (!entry) return std::string(def);
    // The entry starts with the key followed by "=", so the value is everything after it,
    // unchanged: key "x" on "x= 5" reads " 5".
    return b.entries[*entry].substr(key.size() + 1);
}

int TExtIniFile::readInteger(std::string_view section, std::string_view key, int def) const {
    std::string text = readString(section, key, "");
    std::string_view digits = trimmedView(text);
    // The leading "+" is dropped because from_chars accepts only "-". So "+12" reads 12, while
    // "12a", an empty value or a value beyond int's range gives def.
    if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
    int value = 0;
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (digits.empty() || ec != std::errc() || end != digits.data() + digits.size()) return def;
    return value;
}

bool TExtIniFile::readBool(std::string_view section, std::string_view key, bool def) const {
    std::string text = readString(section, key, "");
    std::string_view value = trimmedView(text);
    // Only "1" and "0" count after trimming; "true" or "yes" give def.
    if (value == "1") return true;
    if (value == "0") return false;
    return def;
}

void TExtIniFile::readSection(std::string_view section, std::vector<std::string>& keys) const {
    // Checks the disk, not memory, so sections set only in memory yield no keys while the file is
    // absent.
    if (!std::filesystem::exists(fileName_)) return;
    auto block = findBlock(section);
    if (!block) return;
    for (const auto& e : blocks_[*block].entries) keys.push_back(e.substr(0, e.find('=')));
}

bool TExtIniFile::sectionExists(std::string_view section) const {
    return findBlock(section).has_value();
}

void TExtIniFile::setString(std::string_view section, std::string_view key, std::string_view value) {
    auto found = findBlock(section);
    // findBlock has just built sections_, so it can be extended here. The new block goes last with
    // the name as given, and its key index is built at its first lookup.
    if (!found) {
        blocks_.push_back(Block{sectionHeader(section), {entry(key, value)}, {}, {}});
        sections_->try_emplace(upper(blocks_.back().header), blocks_.size() - 1);
        return;
    }
    Block& block = blocks_[*found];
    if (auto at = findKey(block, key)) {
        block.entries[*at] = entry(key, value);
        return;
    }
    // The new entry goes after the entries and before the rest, so it stays inside the section.
    block.entries.push_back(entry(key, value));
    // An index not yet built picks the entry up when it is built. Keys containing "=" are never
    // indexed.
    if (block.keys && key.find('=') == std::string_view::npos) block.keys->try_emplace(std::string(key), block.entries.size() - 1);
}

void TExtIniFile::setInteger(std::string_view section, std::string_view key, int value) {
    setString(section, key, std::to_string(value));
}

void TExtIniFile::setBool(std::string_view section, std::string_view key, bool value) {
    setString(section, key, value ? "1 " : "0");
}

void TExtIniFile::removeSection(std::string_view section) {
    auto block = findBlock(section);
    if (!block) return;
    // Only the first block with that name is removed, along with its rest lines. A later duplicate
    // then becomes the one found.
    blocks_.erase(blocks_.begin() + static_cast<std::ptrdiff_t>(*block));
    // Erasing shifts the indexes of later blocks, so the header index is dropped and rebuilt at
    // the next lookup.
    sections_.reset();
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
    // The copied blocks carry their key indexes too, so a restore leaves the indexes matching the
    // restored lines.
    auto lead = lead_;
    auto blocks = blocks_;
    auto sections = sections_;
    edit(*this);
    Status status = save();
    if (!status) {
        lead_ = std::move(lead);
        blocks_ = std::move(blocks);
        sections_ = std::move(sections);
    }
    return status;
}

Status TExtIniFile::save() const {
    return writeTextLines(fileName_, lines());
}

}  // namespace cf::base
