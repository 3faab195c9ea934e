#pragma once
// TExtIniFile: the program's reader and writer of files of sections and keys
// (the configuration file, filter settings, bet settings and plan files).
//
// A section runs from its "[name]" line to the first empty line or line
// beginning with "[". Section names compare without regard to case, keys
// exactly; the first occurrence of a section or key counts. Every write saves
// the whole file at once (atomically) and returns the save's status; when the
// save fails, the lines in memory stay as they were, so they always match the
// file on disk. Sections and keys are found through indexes: reading or
// writing n keys takes time linear in n, not quadratic.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "base/status.h"

namespace cf::base {

class TExtIniFile {
public:
    enum class Start { LoadFile, Empty };

    // Loads the file when it exists, else starts empty. With Start::Empty the
    // file's old content is ignored, so the next save replaces it whole.
    explicit TExtIniFile(std::filesystem::path fileName, Start start = Start::LoadFile);

    const std::filesystem::path& fileName() const { return fileName_; }
    // The file's lines as a save would write them.
    std::vector<std::string> lines() const;
    // True when the file was on disk and could be read.
    bool loaded() const { return loaded_; }

    std::string readString(std::string_view section, std::string_view key, std::string_view def) const;
    int readInteger(std::string_view section, std::string_view key, int def) const;
    bool readBool(std::string_view section, std::string_view key, bool def) const;
    // Appends the key of every line of the section; nothing when the file is
    // not on disk.
    void readSection(std::string_view section, std::vector<std::string>& keys) const;
    bool sectionExists(std::string_view section) const;

    // Each write changes one key (or removes one section) and saves.
    Status writeString(std::string_view section, std::string_view key, std::string_view value);
    Status writeInteger(std::string_view section, std::string_view key, int value);
    Status writeBool(std::string_view section, std::string_view key, bool value);
    // Removes the section line and every line after it up to the next
    // section header, empty lines included.
    Status eraseSection(std::string_view section);

    // The same changes in memory only, for update() or a later save().
    void setString(std::string_view section, std::string_view key, std::string_view value);
    void setInteger(std::string_view section, std::string_view key, int value);
    void setBool(std::string_view section, std::string_view key, bool value);
    void removeSection(std::string_view section);

    // Makes every change of `edit` and saves once: the file gets all of them
    // or none, and so do the lines in memory.
    Status update(const std::function<void(TExtIniFile&)>& edit);
    Status save() const;

    // Off for a configuration that is never saved: writes then change only
    // the lines in memory and always succeed.
    void setSaveOnWrite(bool on) { saveOnWrite_ = on; }

private:
    // A "[" line with the entries after it (up to the first empty line) and
    // the lines after those, which belong to no section.
    struct Block {
        std::string header;
        std::vector<std::string> entries;
        std::vector<std::string> rest;
        // Key → index of its first entry; built at the first lookup.
        mutable std::optional<std::unordered_map<std::string, size_t>> keys;
    };

    void splitIntoBlocks(const std::vector<std::string>& lines);
    std::optional<size_t> findBlock(std::string_view section) const;
    static std::optional<size_t> findKey(const Block& block, std::string_view key);

    std::filesystem::path fileName_;
    std::vector<std::string> lead_;  // the lines before the first "[" line
    std::vector<Block> blocks_;
    // Upper-cased header → index of its first block; built at the first lookup.
    mutable std::optional<std::unordered_map<std::string, size_t>> sections_;
    bool loaded_ = false;
    bool saveOnWrite_ = true;
};

}  // namespace cf::base
