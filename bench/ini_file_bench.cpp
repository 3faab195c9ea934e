// Loading and saving filter settings files with many keys: reading or
// writing each key must not rescan the file.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <unistd.h>

#include "base/ext_ini_file.h"

namespace {

std::filesystem::path scratchFile() {
    return std::filesystem::temp_directory_path() / ("cf_ini_bench_" + std::to_string(::getpid()) + ".flt");
}

std::string keyName(int i) {
    return "过滤" + std::to_string(i);
}

// Each iteration builds a fresh settings object, writes state.range(0) keys (1000 or 16000) that
// share one value and differ only in their number, then saves the whole file.
void BM_IniWriteKeys(benchmark::State& state) {
    const auto file = scratchFile();
    for (auto _ : state) {
        cf::base::TExtIniFile ini(file, cf::base::TExtIniFile::Start::Empty);
        for (int i = 0; i < state.range(0); ++i) ini.setString("过滤", keyName(i), "D|和数值:10-17;");
        benchmark::DoNotOptimize(ini.save());
    }
    std::filesystem::remove(file);
}
BENCHMARK(BM_IniWriteKeys)->Arg(1000)->Arg(16000)->Unit(benchmark::kMillisecond);

void BM_IniReadKeys(benchmark::State& state) {
    const auto file = scratchFile();
    {
        cf::base::TExtIniFile ini(file, cf::base::TExtIniFile::Start::Empty);
        for (int i = 0; i < state.range(0); ++i) ini.setString("过滤", keyName(i), "D|和数值:10-17;");
        if (!ini.save()) state.SkipWithError("cannot write the scratch file");
    }
    for (auto _ : state) {
        cf::base::TExtIniFile ini(file);
        std::vector<std::string> keys;
        // The key list comes first, then every key is read back by name; summing the value lengths
        // gives the reads a result that cannot be discarded.
        ini.readSection("过滤", keys);
        size_t total = 0;
        for (const auto& key : keys) total += ini.readString("过滤", key, "").size();
        benchmark::DoNotOptimize(total);
    }
    std::filesystem::remove(file);
}
BENCHMARK(BM_IniReadKeys)->Arg(1000)->Arg(16000)->Unit(benchmark::kMillisecond);

}  // namespace
