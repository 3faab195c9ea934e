/*
 * Installs the default page templates into the program folder and copies the digit pictures there
 * too. installStatTemplates walks the source folder and hands each .htm template not yet in the
 * target to installOne. installOne reads the raw bytes and rewrites the charset declaration before
 * writing. The pictures are copied last through copyStatPictures, which GeneratePages also uses
 * for the published folder. A template or picture already in place is skipped, so user edits
 * survive a later install.
 */
#include "app/stat_templates.h"

#include <system_error>

#include "base/atomic_file.h"
#include "base/text_file.h"

namespace cf::app {

namespace {

// The installed file is GBK, so it must not go on claiming UTF-8.
std::string declaredGbk(std::string page) {
    static constexpr std::string_view from = "charset=utf-8";
    static constexpr std::string_view to = "charset=gb2312";
    // The search goes on after the inserted text, so a replacement is never scanned again. The
    // match is case-sensitive: "charset=UTF-8" is left unchanged.
    for (std::size_t at = page.find(from); at != std::string::npos; at = page.find(from, at + to.size()))
        page.replace(at, from.size(), to);
    return page;
}

base::Status installOne(const std::filesystem::path& from, const std::filesystem::path& to) {
    auto page = base::readFileBytes(from);
    if (!page) return base::Status::failure("无法读取模板文件“" + from.string() + "”。");
    return base::writeTextFile(to, declaredGbk(std::move(*page)));
}

}  // namespace

base::Status installStatTemplates(const base::ProgramFolder& folder, const std::filesystem::path& source) {
    std::error_code ec;
    if (!std::filesystem::is_directory(source, ec)) return base::Status::success();
    const auto target = folder.path(kStatTemplateFolder);
    std::filesystem::create_directories(target, ec);
    if (ec) return base::Status::failure("无法创建模板文件夹“" + target.string() + "”：" + ec.message());
    // The first template that fails to install ends the whole install with its status, before any
    // picture is copied.
    for (const auto& entry : std::filesystem::directory_iterator(source, ec)) {
        // Only regular files whose extension is exactly ".htm" are taken; ".HTM" or ".html" files
        // are skipped.
        if (!entry.is_regular_file() || entry.path().extension() != ".htm") continue;
        const auto installed = target / entry.path().filename();
        if (std::filesystem::exists(installed, ec)) continue;
        if (auto copied = installOne(entry.path(), installed); !copied) return copied;
    }
    if (ec) return base::Status::failure("无法读取模板文件夹“" + source.string() + "”：" + ec.message());
    return copyStatPictures(source / kStatPictures, folder.path(kStatFolder) / kStatPictures);
}

base::Status copyStatPictures(const std::filesystem::path& from, const std::filesystem::path& to) {
    std::error_code ec;
    // Missing source pictures count as success. skip_existing keeps every picture already present
    // in `to`.
    if (!std::filesystem::is_directory(from, ec)) return base::Status::success();
    std::filesystem::copy(from, to,
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::skip_existing, ec);
    if (ec) return base::Status::failure("无法复制图片文件夹“" + from.string() + "”：" + ec.message());
    return base::Status::success();
}

}  // namespace cf::app
