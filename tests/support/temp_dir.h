#pragma once
// A fresh temporary folder per test, removed with everything in it afterwards.

#include <filesystem>
#include <string>

namespace cf::test {

class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

// The raw bytes of a file ("" when it does not exist).
std::string readBytes(const std::filesystem::path& file);
// Writes raw bytes, replacing the file.
void writeBytes(const std::filesystem::path& file, const std::string& bytes);

}  // namespace cf::test
