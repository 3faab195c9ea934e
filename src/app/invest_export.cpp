/*
 * Lists the betting plan's three save formats, each with its dialog filter, default extension and
 * writer, and words the message shown after a save.
 */
#include "app/invest_export.h"

namespace cf::app {

const std::vector<InvestFileFormat>& investFileFormats() {
    static const std::vector<InvestFileFormat> formats{
        {{"文本文件", {"*.txt"}}, "txt", writeInvestText},
        {{"Excel文档", {"*.xlsx"}}, "xlsx", writeInvestXlsx},
        {{"Word文档", {"*.rtf"}}, "rtf", writeInvestRtf},
    };
    return formats;
}

std::string investSavedMessage(const std::filesystem::path& file) {
    // The \r\n puts the path on its own line.
    return "倍投方案已保存到：\r\n" + file.string();
}

}  // namespace cf::app
