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

Status ioFailure(const std::filesystem::path& file, int error) {
    return Status::failure("无法写入文件 " + file.string() + ": " + std::strerror(error));
}

bool writeAll(int fd, std::string_view bytes) {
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

}  // namespace

std::optional<std::string> readFileBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) return std::nullopt;
    return bytes;
}

Status writeFileAtomically(const std::filesystem::path& file, std::string_view bytes) {
    std::string tmp = file.string() + ".~tmpXXXXXX";
    int fd = ::mkstemp(tmp.data());
    if (fd < 0) return ioFailure(file, errno);
    bool written = writeAll(fd, bytes) && ::fsync(fd) == 0;
    int error = errno;
    if (::close(fd) != 0 && written) {
        written = false;
        error = errno;
    }
    // The replacement keeps the old file's permissions (mkstemp makes 0600).
    struct stat old {};
    ::chmod(tmp.c_str(), ::stat(file.c_str(), &old) == 0 ? (old.st_mode & 07777) : 0644);
    if (written && ::rename(tmp.c_str(), file.c_str()) == 0) return Status::success();
    if (written) error = errno;
    ::unlink(tmp.c_str());
    return ioFailure(file, error);
}

}  // namespace cf::base
