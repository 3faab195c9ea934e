#pragma once
// The statistics pages as files: the game's draws loaded once, the issue
// range, each page filled into its template and written GBK to
// "Soft/~temp.htm", and all of them written into a folder for publishing.

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "analysis/stat_pages.h"
#include "app/dialogs.h"
#include "base/program_folder.h"
#include "base/status.h"

namespace cf::data {
class Tdm3D;
}

namespace cf::app {

// Every drawn issue of the database's game, ascending start time; nothing
// when the database cannot be read.
std::optional<std::vector<analysis::LotInfo>> loadLotInfo(const data::Tdm3D& db);

struct StatIssueRange {
    std::string lower;
    std::string upper;
};
// Up to the newest issue, from the issue `count` positions before it (the
// first issue when there are fewer); both empty without draws.
StatIssueRange defaultStatRange(std::span<const analysis::LotInfo> draws, int count);

struct BuiltPage {
    base::Status status = base::Status::success();
    std::filesystem::path file;  // the page written
    std::string html;            // the filled page, UTF-8
};

struct GeneratedPage {
    int kind = 0;
    std::filesystem::path file;
    base::Status status = base::Status::success();
};

struct GeneratedPages {
    int count = 0;  // pages written
    std::filesystem::path folder;
    base::Status folderStatus = base::Status::success();  // the folder could be made
    base::Status pictures = base::Status::success();      // the digit pictures were copied beside the pages
    std::vector<GeneratedPage> pages;                      // every kind, in order
};

// "恭喜，开奖数据统计网页生成成功！..." with the count and the folder.
std::string generatedPagesMessage(const GeneratedPages& generated);
// The success message when more than one page was written; a warning
// naming each page that could not be written.
void reportGeneratedPages(const GeneratedPages& generated, Dialogs& dialogs);

class StatPageFiles {
public:
    StatPageFiles(const base::ProgramFolder& folder, std::vector<analysis::LotInfo> draws, std::string gameName);
    // The page input looks into the draws it holds.
    StatPageFiles(const StatPageFiles&) = delete;
    StatPageFiles& operator=(const StatPageFiles&) = delete;

    const std::vector<analysis::LotInfo>& draws() const { return draws_; }
    const std::string& lower() const { return lower_; }
    const std::string& upper() const { return upper_; }
    // The range draws are worked out again before the next page.
    void setLower(std::string issue);
    void setUpper(std::string issue);

    // The page of the kind filled into its template (an empty template when
    // the file is missing); nothing for a number that is no page kind.
    std::optional<std::string> pageText(int kind);
    // The page written to "Soft/~temp.htm"; a failure for a number that is
    // no page kind or when the file cannot be written.
    BuiltPage BuildPage(int kind);
    // Every page, by ascending kind, written GBK into `folder` (made when
    // missing) as "HMX" + kind + ".htm".
    GeneratedPages GeneratePages(const std::filesystem::path& folder);

    std::filesystem::path pageFile() const;
    std::filesystem::path webFolder() const;

private:
    const analysis::StatPageInput& input();

    base::ProgramFolder folder_;
    std::vector<analysis::LotInfo> draws_;
    std::string lower_;
    std::string upper_;
    bool rangeChanged_ = true;
    analysis::StatPageInput input_;
};

}  // namespace cf::app
