// Merging bet results: ten bet files of 1,000 bets each, read with numbering,
// counted, and the bets of the default count range taken. Goal: under 20 ms.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>

#include <unistd.h>

#include "base/text_file.h"
#include "core/number/code.h"
#include "tools/merge_bets.h"

namespace {

namespace fs = std::filesystem;
using namespace cf;

constexpr int kFiles = 10;
constexpr int kBetsPerFile = 1000;

// Ten files of 1,000 random codes (repeats within a file allowed), written
// once and removed at exit.
class BetFiles {
public:
    BetFiles() : dir_(fs::temp_directory_path() / ("cf_merge_bench_" + std::to_string(::getpid()))) {
        fs::create_directories(dir_);
        std::mt19937 engine(20261213);
        std::uniform_int_distribution<int> code(0, 999);
        for (int f = 0; f < kFiles; ++f) {
            std::vector<std::string> lines;
            for (int i = 0; i < kBetsPerFile; ++i) lines.push_back(number::codeText(code(engine)));
            files_.push_back(dir_ / ("bets" + std::to_string(f) + ".3dc"));
            if (!base::writeTextLines(files_.back(), lines)) std::abort();
        }
    }
    ~BetFiles() { fs::remove_all(dir_); }
    const std::vector<fs::path>& files() const { return files_; }

private:
    fs::path dir_;
    std::vector<fs::path> files_;
};

const std::vector<fs::path>& betFiles() {
    static const BetFiles files;
    return files.files();
}

std::vector<tools::MergeEntry> loadAll() {
    std::vector<tools::MergeEntry> entries;
    for (const auto& file : betFiles()) {
        const auto read = tools::mergeEntriesOfFile(file);
        entries.insert(entries.end(), read->begin(), read->end());
    }
    return entries;
}

void BM_MergeTenFiles(benchmark::State& state) {
    betFiles();
    for (auto _ : state) {
        const auto merged = tools::mergeBets(loadAll());
        benchmark::DoNotOptimize(tools::betsInCountRange(merged.rows, {}));
    }
}
BENCHMARK(BM_MergeTenFiles)->Unit(benchmark::kMillisecond);

// The counting alone, on entries already loaded.
void BM_MergeCounting(benchmark::State& state) {
    const auto entries = loadAll();
    for (auto _ : state) benchmark::DoNotOptimize(tools::mergeBets(entries));
}
BENCHMARK(BM_MergeCounting)->Unit(benchmark::kMillisecond);

}  // namespace
