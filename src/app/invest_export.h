#pragma once
// Saving the betting plan table: as a GBK text file with the program's
// contact block, as an Excel workbook (.xlsx) and as an RTF document, which
// Word opens natively (as do WPS Office and LibreOffice).

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "app/dialogs.h"
#include "app/invest_table.h"
#include "base/status.h"

namespace cf::app {

inline constexpr std::string_view kInvestProposedName = "3D倍投方案";
inline constexpr std::string_view kInvestSaveTitle = "保存倍投方案";

// The confirmation after a save: the file the plan went to.
std::string investSavedMessage(const std::filesystem::path& file);

using InvestWriter = base::Status (*)(const std::filesystem::path& file, const std::vector<InvestRow>& rows);

struct InvestFileFormat {
    FileType type;
    std::string extension;  // added when the chosen name has none
    InvestWriter write;
};

// Text, Excel, Word: the order of the save dialog's type list.
const std::vector<InvestFileFormat>& investFileFormats();

// The lines of the text file: "=" rule, contact block, "=" rule, then the
// header and each row with every cell padded to 13 bytes (GBK).
std::vector<std::string> investTextLines(const std::vector<InvestRow>& rows);
// Cells padded on the right with blanks to 13 GBK bytes (longer ones kept
// whole), joined, trimmed at both ends.
std::string gridTextLine(const InvestRow& cells);

// The RTF document: one table, header row first (repeated on every page).
std::string investRtf(const std::vector<InvestRow>& rows);

base::Status writeInvestText(const std::filesystem::path& file, const std::vector<InvestRow>& rows);
base::Status writeInvestXlsx(const std::filesystem::path& file, const std::vector<InvestRow>& rows);
base::Status writeInvestRtf(const std::filesystem::path& file, const std::vector<InvestRow>& rows);

}  // namespace cf::app
