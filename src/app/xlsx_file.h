#pragma once
// Saving an Excel workbook made with libxlsxwriter. The library writes only
// to a named file, so the workbook is built in a scratch file and then saved
// atomically like every other file.

#include <xlsxwriter.h>

#include <filesystem>
#include <functional>

#include "base/status.h"

namespace cf::app {

// Adds the sheets and cells; returns the first error of libxlsxwriter, if any.
using WorkbookFill = std::function<lxw_error(lxw_workbook* book)>;

base::Status writeWorkbook(const std::filesystem::path& file, const WorkbookFill& fill);

}  // namespace cf::app
