#pragma once
// The shared platform-free helpers of the program (the TShareFunc set):
// program-folder paths, deleting by mask, whole text files, URL encoding,
// and the date and time texts. Each lives in its own header; this one
// gathers them for callers that use several.

#include "base/date_time.h"
#include "base/file_mask.h"
#include "base/program_folder.h"
#include "base/text_file.h"
#include "base/url_encode.h"
