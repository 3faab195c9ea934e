/*
 * Saves files by writing a temporary sibling and renaming it over the target, so readers see
 * either the old content or the new, never a mix. writeFileAtomically names the temporary as the
 * target plus ".~tmp" and six random characters. removeStaleTemporaries recognises exactly that
 * shape and clears files left behind by interrupted saves. readFileBytes reads a whole file as raw
 * bytes.
 */
#include "base/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>

namespace cf::base {

namespace {

constexpr std::string_view kTemporaryMark = ".~tmp";
constexpr size_t kTemporaryRandomChars = 6;  // mkstemp's XXXXXX

Status ioFailure(const std::filesystem::path& file, int error) {
    return Status::failure("无法写入文件 " + file.string() + ": " + std::strerror(error));
}

bool writeAll(int fd, std::string_view bytes) {
    // write may take fewer bytes than asked, so the loop continues from where it stopped. A call
    // interrupted by a signal is retried.
    while (!bytes.empty()) {
        ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

// The new file is in place whatever happens here; a folder that cannot be
// flushed (some file systems refuse) only loses the durability of the rename,
// so the save is not reported as failed: its caller would believe the old
// content is still there.
void syncFolder(const std::filesystem::path& folder) {
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// For "data.ini.~tmpA1b2C3" the mark is at 8, and 8 + 5 + 6 = 19 is the name's length, so it
// matches. ".~tmp123456" does not match, because the mark must not start the name.
bool isTemporaryName(std::string_view name) {
    const size_t mark = name.rfind(kTemporaryMark);
    return mark != std::string_view::npos && mark > 0 &&
           name.size() == mark + kTemporaryMark.size() + kTemporaryRandomChars;
}

}  // namespace

std::optional<std::string> readFileBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) return std::nullopt;
    return bytes;
}

Status writeFileAtomically(const std::filesystem::path& file, std::string_view bytes) {
    // The temporary sits in the target's folder, so the rename stays within one file system.
    std::string tmp = file.string() + std::string(kTemporaryMark) + std::string(kTemporaryRandomChars, 'X');
    int fd = ::mkstemp(tmp.data());
    if (fd < 0) return ioFailure(file, errno);
    // fsync puts the data on disk before the name points at it. errno is saved at once because
    // close may change it.
    bool written = writeAll(fd, bytes) && ::fsync(fd) == 0;
    int error = errno;
    if (::close(fd) != 0 && written) {
        written = false;
        error = errno;
    }
    // The replacement keeps the old file's permissions (mkstemp makes 0600).
    struct stat old {};
    ::chmod(tmp.c_str(), ::stat(file.c_str(), &old) == 0 ? (old.st_mode & 07777) : 0644);
    // rename swaps the new content in for any existing target in one step. On failure the
    // temporary is removed and the saved error is reported.
    if (written && ::rename(tmp.c_str(), file.c_str()) == 0) {
        syncFolder(file.parent_path());
        return Status::success();
    }
    if (written) error = errno;
    ::unlink(tmp.c_str());
    return ioFailure(file, error);
}

// Removes regular files with the temporary name shape once they are at least minimumAge old, so a
// younger save in progress is left alone. A folder that cannot be listed gives 0, and an error on
// one entry skips only that entry.
int removeStaleTemporaries(const std::filesystem::path& folder, std::filesystem::file_time_type::duration minimumAge) {
    std::error_code ec;
    const auto now = std::filesystem::file_time_type::clock::now();
    int removed = 0;
    for (auto it = std::filesystem::directory_iterator(folder, ec); !ec && it != std::filesystem::directory_iterator();
         it.increment(ec)) {
        std::error_code entryError;
        if (!it->is_regular_file(entryError) || !isTemporaryName(it->path().filename().string())) continue;
        const auto written = it->last_write_time(entryError);
        if (entryError || now - written < minimumAge) continue;
        removed += std::filesystem::remove(it->path(), entryError) ? 1 : 0;
    }
    return removed;
}

}  // namespace cf::base
