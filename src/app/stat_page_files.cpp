/*
 * Turns the game's drawn records into statistics pages, either one page at a time into the program
 * folder's scratch page or every page at once into a chosen folder. loadLotInfo converts database
 * rows into the draw list that StatPageFiles keeps. setLower and setUpper only mark the range as
 * changed, and input() works the range out again the next time a page is built. pageText is the
 * shared path: look up the kind, build the page from the input, and fill it into its template.
 * BuildPage and GeneratePages then encode that text as GBK and write it atomically, and
 * reportGeneratedPages turns the result of GeneratePages into dialogs.
 */
#include "app/stat_page_files.h"

#include <system_error>

#include "app/stat_templates.h"
#include "base/atomic_file.h"
#include "base/gbk.h"
#include "base/text_file.h"
#include "data/dm_3d.h"

namespace cf::app {

namespace {

// Page kinds are numbered from 0 up to this.
constexpr int kLastStatKind = 50;

}  // namespace

// The rows are moved into LotInfo values in the order the database returned them. A failed read
// gives nothing rather than an empty list, so callers can tell an unreadable database from a game
// without draws.
std::optional<std::vector<analysis::LotInfo>> loadLotInfo(const data::Tdm3D& db) {
    auto rows = db.DrawnRecords(db.LotteryId());
    if (!rows) return std::nullopt;
    std::vector<analysis::LotInfo> draws;
    draws.reserve(rows->size());
    for (auto& r : *rows)
        draws.push_back({std::move(r.issue), std::move(r.tryNumber), std::move(r.result), std::move(r.startTime)});
    return draws;
}

StatIssueRange defaultStatRange(std::span<const analysis::LotInfo> draws, int count) {
    if (draws.empty()) return {};
    const std::size_t newest = draws.size() - 1;
    const std::size_t back = count > 0 ? static_cast<std::size_t>(count) : 0;
    // A count of zero or below puts both bounds on the newest issue. With 10 draws and a count of
    // 3, newest is 9 and lower is index 6. With a count of 20, back is not below newest, so the
    // lower bound is draw 0.
    return {draws[back < newest ? newest - back : 0].issue, draws[newest].issue};
}

std::string generatedPagesMessage(const GeneratedPages& generated) {
    return "恭喜，开奖数据统计网页生成成功！\r\n\r\n网页数量：" + std::to_string(generated.count) + "\r\n" +
           "保存路径：" + generated.folder.string();
}

// When the folder could not be made, no page was attempted, so that single warning is all the user
// sees. Otherwise all page failures are gathered into one warning, one per line.
void reportGeneratedPages(const GeneratedPages& generated, Dialogs& dialogs) {
    if (!generated.folderStatus) {
        dialogs.warning(generated.folderStatus.message());
        return;
    }
    std::string failures;
    for (const auto& page : generated.pages)
        if (!page.status) failures += "\r\n" + page.status.message();
    // The information dialog appears only for a count above one, so a run that wrote a single page
    // shows no success message.
    if (generated.count > 1) dialogs.information(generatedPagesMessage(generated));
    if (!failures.empty()) dialogs.warning("以下统计网页未能生成：" + failures);
    if (!generated.pictures) dialogs.warning(generated.pictures.message());
}

StatPageFiles::StatPageFiles(const base::ProgramFolder& folder, std::vector<analysis::LotInfo> draws,
                             std::string gameName)
    : folder_(folder), draws_(std::move(draws)) {
    // The page input is set from the member draws_, not from the parameter, which has already been
    // moved from by this point.
    input_.all = draws_;
    input_.gameName = std::move(gameName);
}

void StatPageFiles::setLower(std::string issue) {
    lower_ = std::move(issue);
    rangeChanged_ = true;
}

void StatPageFiles::setUpper(std::string issue) {
    upper_ = std::move(issue);
    rangeChanged_ = true;
}

// The range is rebuilt only after a setter ran. rangeChanged_ starts true, so the first call
// always computes it. The bounds are copied in with the range so that the page shows the bounds it
// was worked out from.
const analysis::StatPageInput& StatPageFiles::input() {
    if (rangeChanged_) {
        input_.range = analysis::statRange(draws_, lower_, upper_);
        input_.lower = lower_;
        input_.upper = upper_;
        rangeChanged_ = false;
    }
    return input_;
}

// A number with no entry in the page list, or a page that cannot be built, gives nothing. A
// template that cannot be read is filled as an empty string instead of failing.
std::optional<std::string> StatPageFiles::pageText(int kind) {
    const auto* item = analysis::findStatPage(kind);
    if (item == nullptr) return std::nullopt;
    auto page = analysis::buildStatPage(kind, input());
    if (!page) return std::nullopt;
    const auto templ = base::readTextFile(folder_.path(kStatTemplateFolder) / item->templateFile);
    return analysis::fillStatTemplate(templ.value_or(""), *page);
}

// The text is filled before anything is written, so an unknown kind leaves the scratch page as it
// was. html stays UTF-8 for the caller, while the file gets GBK.
BuiltPage StatPageFiles::BuildPage(int kind) {
    BuiltPage built;
    auto text = pageText(kind);
    if (!text) {
        built.status = base::Status::failure("没有这个统计网页：" + std::to_string(kind));
        return built;
    }
    built.html = std::move(*text);
    built.file = pageFile();
    std::error_code ec;
    // An error making the folder is ignored here. If the folder is really missing, the atomic
    // write fails and that status is returned.
    std::filesystem::create_directories(built.file.parent_path(), ec);
    built.status = base::writeFileAtomically(built.file, base::utf8ToGbk(built.html));
    return built;
}

GeneratedPages StatPageFiles::GeneratePages(const std::filesystem::path& folder) {
    GeneratedPages generated;
    generated.folder = folder;
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) {
        generated.folderStatus = base::Status::failure("无法创建文件夹“" + folder.string() + "”：" + ec.message());
        return generated;
    }
    // Every number from 0 to kLastStatKind is tried. Numbers that are no page kind are skipped and
    // do not appear in pages. The count goes up by one for each page whose write succeeded.
    for (int kind = 0; kind <= kLastStatKind; ++kind) {
        const auto text = pageText(kind);
        if (!text) continue;
        GeneratedPage page{kind, folder / ("HMX" + std::to_string(kind) + ".htm")};
        page.status = base::writeFileAtomically(page.file, base::utf8ToGbk(*text));
        generated.count += page.status.ok();
        generated.pages.push_back(std::move(page));
    }
    // The pages show the digit pictures from beside them.
    generated.pictures = copyStatPictures(folder_.path(kStatFolder) / kStatPictures, folder / kStatPictures);
    return generated;
}

std::filesystem::path StatPageFiles::pageFile() const { return folder_.path(kStatPageFile); }

std::filesystem::path StatPageFiles::webFolder() const { return folder_.path(kStatWebFolder); }

}  // namespace cf::app
