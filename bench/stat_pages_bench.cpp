// The statistics pages over the 10,000 newest draws of a 100,000-draw history:
// each page filled into its template in memory, all sixteen, all sixteen
// written GBK into a folder, and loading the history from the database.
// Goal: each page under 50 ms, all of them under 0.5 s.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "app/stat_page_files.h"
#include "app/stat_templates.h"
#include "draw_database.h"

namespace {

using namespace cf;

constexpr int kRangeDraws = 10000;

// A program folder with the default templates, removed at exit.
class PagesFolder {
public:
    PagesFolder() : root_(std::filesystem::temp_directory_path() / "cf_stat_pages_bench"), folder_(root_) {
        const auto beside = base::processProgramFolderSources(std::nullopt).executableFolder;
        installed_ = app::installStatTemplates(folder_, beside / app::kStatTemplateSource).ok();
        std::vector<analysis::LotInfo> draws;
        for (auto& d : bench::makeDraws()) draws.push_back({d.issue, d.tryNumber, d.result, d.startTime});
        const auto range = app::defaultStatRange(draws, kRangeDraws - 1);
        pages_ = std::make_unique<app::StatPageFiles>(folder_, std::move(draws), "福彩3D");
        pages_->setLower(range.lower);
        pages_->setUpper(range.upper);
    }
    ~PagesFolder() { std::filesystem::remove_all(root_); }
    PagesFolder(const PagesFolder&) = delete;
    PagesFolder& operator=(const PagesFolder&) = delete;

    app::StatPageFiles& pages() { return *pages_; }
    bool installed() const { return installed_; }
    std::filesystem::path web() const { return root_ / "www"; }

private:
    std::filesystem::path root_;
    base::ProgramFolder folder_;
    bool installed_ = false;
    std::unique_ptr<app::StatPageFiles> pages_;
};

PagesFolder& pagesFolder() {
    static PagesFolder folder;
    return folder;
}

void BM_StatPage(benchmark::State& state) {
    auto& pages = pagesFolder().pages();
    if (!pagesFolder().installed()) state.SkipWithError("the templates could not be installed");
    const int kind = static_cast<int>(state.range(0));
    std::size_t bytes = 0;
    for (auto _ : state) {
        const auto page = pages.pageText(kind);
        bytes = page ? page->size() : 0;
        benchmark::DoNotOptimize(page);
    }
    state.counters["KiB"] = static_cast<double>(bytes) / 1024.0;
}

void everyKind(benchmark::internal::Benchmark* b) {
    b->ArgName("kind")->Unit(benchmark::kMillisecond);
    for (int kind : {11, 12, 13, 14, 15, 16, 17, 18, 21, 22, 23, 24, 25, 31, 32, 33}) b->Arg(kind);
}
BENCHMARK(BM_StatPage)->Apply(everyKind);

// The page builder alone, without the template: what BM_StatPage spends
// beyond it is the template read and fill.
void BM_StatPageRows(benchmark::State& state) {
    const auto& pages = pagesFolder().pages();
    analysis::StatPageInput input{pages.draws(), analysis::statRange(pages.draws(), pages.lower(), pages.upper()),
                                  pages.lower(), pages.upper(), "福彩3D"};
    const int kind = static_cast<int>(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(analysis::buildStatPage(kind, input));
}
BENCHMARK(BM_StatPageRows)->Apply(everyKind);

void BM_AllStatPages(benchmark::State& state) {
    auto& pages = pagesFolder().pages();
    for (auto _ : state)
        for (const auto& item : analysis::statPageItems()) benchmark::DoNotOptimize(pages.pageText(item.kind));
}
BENCHMARK(BM_AllStatPages)->Unit(benchmark::kMillisecond);

// "生成网页": the same pages converted to GBK and written as files.
void BM_GeneratePages(benchmark::State& state) {
    auto& folder = pagesFolder();
    int written = 0;
    for (auto _ : state) written = folder.pages().GeneratePages(folder.web()).count;
    if (written != 16) state.SkipWithError("not every page was written");
}
BENCHMARK(BM_GeneratePages)->Unit(benchmark::kMillisecond);

// Opening the window: every drawn issue read from the database.
void BM_LoadLotInfo(benchmark::State& state) {
    static bench::BenchDatabase database("cf_stat_pages_bench_db");
    std::size_t rows = 0;
    for (auto _ : state) {
        const auto draws = app::loadLotInfo(database.db());
        rows = draws ? draws->size() : 0;
    }
    state.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK(BM_LoadLotInfo)->Unit(benchmark::kMillisecond);

}  // namespace
