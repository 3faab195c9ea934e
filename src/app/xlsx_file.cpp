/*
 * Writes an Excel workbook to its final place through a scratch file. ScratchFile reserves a
 * uniquely named empty file in the temp folder and deletes it when it goes out of scope.
 * writeWorkbook lets libxlsxwriter build the workbook in that file, then reads the bytes back and
 * hands them to the atomic writer. The target is therefore either replaced whole or left as it
 * was.
 */
#include "app/xlsx_file.h"

#include <unistd.h>

#include <string>
#include <string_view>

#include "base/atomic_file.h"

namespace cf::app {

namespace {

class ScratchFile {
public:
    ScratchFile() {
        std::string name = (std::filesystem::temp_directory_path() / "cf-xlsx-XXXXXX").string();
        // mkstemp replaces the six X with a unique suffix and creates the file. The descriptor is
        // closed at once, because the library needs only the name.
        const int fd = ::mkstemp(name.data());
        if (fd >= 0) {
            ::close(fd);
            path_ = name;
        }
    }
    ~ScratchFile() {
        if (!path_.empty()) ::unlink(path_.c_str());
    }
    ScratchFile(const ScratchFile&) = delete;
    ScratchFile& operator=(const ScratchFile&) = delete;

    const std::string& path() const { return path_; }  // empty when none could be made

private:
    std::string path_;
};

base::Status failure(const std::filesystem::path& file, std::string_view reason) {
    return base::Status::failure("无法写入文件 " + file.string() + ": " + std::string(reason));
}

}  // namespace

base::Status writeWorkbook(const std::filesystem::path& file, const WorkbookFill& fill) {
    ScratchFile scratch;
    if (scratch.path().empty()) return failure(file, "无法创建临时文件");
    lxw_workbook* book = workbook_new(scratch.path().c_str());
    if (book == nullptr) return failure(file, "无法创建工作簿");
    const lxw_error filled = fill(book);
    // The workbook is closed even when the fill failed, because closing is what frees it. A fill
    // error is reported in preference to a close error.
    const lxw_error closed = workbook_close(book);  // writes the file and frees the workbook
    if (filled != LXW_NO_ERROR || closed != LXW_NO_ERROR) {
        return failure(file, lxw_strerror(filled != LXW_NO_ERROR ? filled : closed));
    }
    // The scratch file is unlinked by the destructor once this returns, whether the final write
    // succeeded or not.
    const auto bytes = base::readFileBytes(scratch.path());
    if (!bytes) return failure(file, "无法读取临时文件");
    return base::writeFileAtomically(file, *bytes);
}

}  // namespace cf::app
