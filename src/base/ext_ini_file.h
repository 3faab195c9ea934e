#pragma once
// TExtIniFile: the program's reader and writer of files of sections and keys
// (the configuration file, filter settings, bet settings and plan files).
//
// A section runs from its "[name]" line to the first empty line or line
// beginning with "[". Section names compare without regard to case, keys
// exactly; the first occurrence of a section or key counts. Every write saves
// the whole file at once (atomically) and returns the save's status; when the
// save fails, the lines in memory stay as they were, so they always match the
// file on disk.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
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
    const std::vector<std::string>& lines() const { return lines_; }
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
    std::optional<size_t> findSection(std::string_view section) const;
    // Index of the first line after the section's entries.
    size_t sectionEnd(size_t header) const;
    std::optional<size_t> findKey(size_t header, std::string_view key) const;

    std::filesystem::path fileName_;
    std::vector<std::string> lines_;
    bool loaded_ = false;
    bool saveOnWrite_ = true;
};

}  // namespace cf::base
