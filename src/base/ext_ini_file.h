#pragma once
// TExtIniFile: the program's reader and writer of files of sections and keys
// (the configuration file, filter settings, bet settings and plan files).
//
// A section runs from its "[name]" line to the first empty line or line
// beginning with "[". Section names compare without regard to case, keys
// exactly; the first occurrence of a section or key counts. Every write saves
// the whole file at once (atomically); a failed save throws IniWriteError.

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace cf::base {

class IniWriteError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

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

    void writeString(std::string_view section, std::string_view key, std::string_view value);
    void writeInteger(std::string_view section, std::string_view key, int value);
    void writeBool(std::string_view section, std::string_view key, bool value);
    // Removes the section line and every line after it up to the next
    // section header, empty lines included.
    void eraseSection(std::string_view section);

    // With save-on-write off (on by default), writes only change the lines
    // in memory until save() is called; used to write a whole file at once.
    void setSaveOnWrite(bool on) { saveOnWrite_ = on; }
    void save() const;

private:
    std::optional<size_t> findSection(std::string_view section) const;
    // Index of the first line after the section's entries.
    size_t sectionEnd(size_t header) const;
    std::optional<size_t> findKey(size_t header, std::string_view key) const;
    void changed() const;

    std::filesystem::path fileName_;
    std::vector<std::string> lines_;
    bool loaded_ = false;
    bool saveOnWrite_ = true;
};

}  // namespace cf::base
