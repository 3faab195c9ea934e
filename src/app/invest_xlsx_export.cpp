#include <unistd.h>
#include <xlsxwriter.h>

#include "app/invest_export.h"
#include "base/atomic_file.h"

namespace cf::app {

namespace {

// libxlsxwriter writes only to a named file; the workbook is built in a
// scratch file and then saved atomically like every other file.
class ScratchFile {
public:
    ScratchFile() {
        std::string name = (std::filesystem::temp_directory_path() / "cf-invest-XXXXXX").string();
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

// Writes the sheet; the first error of libxlsxwriter, if any.
lxw_error fillWorkbook(lxw_workbook* book, const std::vector<InvestRow>& rows) {
    lxw_worksheet* sheet = workbook_add_worksheet(book, "倍投方案");
    lxw_format* cell = workbook_add_format(book);
    format_set_align(cell, LXW_ALIGN_CENTER);
    lxw_format* title = workbook_add_format(book);
    format_set_align(title, LXW_ALIGN_CENTER);
    format_set_bold(title);

    lxw_error first = worksheet_set_column(sheet, 0, kInvestColumns - 1, 13, nullptr);
    auto writeRow = [&](lxw_row_t r, const InvestRow& cells, lxw_format* format) {
        for (lxw_col_t c = 0; c < cells.size(); ++c) {
            const lxw_error e = worksheet_write_string(sheet, r, c, cells[c].c_str(), format);
            if (first == LXW_NO_ERROR) first = e;
        }
    };
    writeRow(0, investHeader(), title);
    for (std::size_t r = 0; r < rows.size(); ++r) writeRow(static_cast<lxw_row_t>(r + 1), rows[r], cell);
    return first;
}

}  // namespace

base::Status writeInvestXlsx(const std::filesystem::path& file, const std::vector<InvestRow>& rows) {
    ScratchFile scratch;
    if (scratch.path().empty()) return failure(file, "无法创建临时文件");
    lxw_workbook* book = workbook_new(scratch.path().c_str());
    if (book == nullptr) return failure(file, "无法创建工作簿");
    const lxw_error filled = fillWorkbook(book, rows);
    const lxw_error closed = workbook_close(book);  // writes the file and frees the workbook
    if (filled != LXW_NO_ERROR || closed != LXW_NO_ERROR) {
        return failure(file, lxw_strerror(filled != LXW_NO_ERROR ? filled : closed));
    }
    const auto bytes = base::readFileBytes(scratch.path());
    if (!bytes) return failure(file, "无法读取临时文件");
    return base::writeFileAtomically(file, *bytes);
}

}  // namespace cf::app
