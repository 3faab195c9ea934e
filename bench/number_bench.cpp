// Cost of the number model in the filters' hot loops: every indicator of every
// code by name, by resolved id and from the precomputed table, and the value test.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "core/number/code.h"
#include "core/number/indicator.h"
#include "core/number/value_test.h"

namespace {

using namespace cf::number;

// A 100,000-draw history with a reference result, as a filtering run sees it.
const IndicatorContext& benchContext() {
    static const std::vector<Draw> history = [] {
        std::vector<Draw> draws;
        unsigned state = 12345;
        for (int i = 0; i < 100000; ++i) {
            state = state * 1103515245u + 12345u;
            draws.push_back({std::to_string(100000000 + i), codeText(static_cast<int>(state >> 8) % 1000), "", ""});
        }
        return draws;
    }();
    static const IndicatorContext ctx{std::to_string(100000000 + 100000), history.back().result, history, 1};
    return ctx;
}

void BM_IndicatorValueByName(benchmark::State& state) {
    const auto names = indicatorNames();
    const auto& ctx = benchContext();
    for (auto _ : state)
        for (auto name : names)
            for (const auto& code : allCodes()) benchmark::DoNotOptimize(IndicatorValue(name, code, ctx));
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(names.size()) * kCodeCount);
}
BENCHMARK(BM_IndicatorValueByName);

void BM_IndicatorValueById(benchmark::State& state) {
    const auto& ctx = benchContext();
    for (auto _ : state)
        for (int id = 0; id < kIndicatorCount; ++id)
            for (const auto& code : allCodes())
                benchmark::DoNotOptimize(indicatorValue(static_cast<IndicatorId>(id), code, ctx));
    state.SetItemsProcessed(state.iterations() * kIndicatorCount * kCodeCount);
}
BENCHMARK(BM_IndicatorValueById);

// The code-only indicators read from the table by code number.
void BM_IndicatorTable(benchmark::State& state) {
    const auto& table = indicatorTable();
    std::vector<IndicatorId> ids;
    for (int id = 0; id < kIndicatorCount; ++id)
        if (isCodeOnly(static_cast<IndicatorId>(id))) ids.push_back(static_cast<IndicatorId>(id));
    for (auto _ : state)
        for (IndicatorId id : ids)
            for (int n = 0; n < kCodeCount; ++n) benchmark::DoNotOptimize(table.value(id, n));
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(ids.size()) * kCodeCount);
}
BENCHMARK(BM_IndicatorTable);

// Every indicator as a column over the 1000 codes, history ones included.
void BM_IndicatorColumns(benchmark::State& state) {
    const auto& ctx = benchContext();
    for (auto _ : state)
        for (int id = 0; id < kIndicatorCount; ++id)
            benchmark::DoNotOptimize(indicatorColumn(static_cast<IndicatorId>(id), ctx));
    state.SetItemsProcessed(state.iterations() * kIndicatorCount * kCodeCount);
}
BENCHMARK(BM_IndicatorColumns);

const std::pair<const char*, const char*> kItems[] = {
    {"和数值", "10"}, {"组选二码", "12,34"}, {"奇偶特征", "奇偶奇"}, {"连号类型", "不连"}};

void BM_CodeHasValue(benchmark::State& state) {
    const auto [item, value] = kItems[state.range(0)];
    state.SetLabel(item);
    for (auto _ : state)
        for (const auto& code : allCodes()) benchmark::DoNotOptimize(CodeHasValue(item, code, value));
    state.SetItemsProcessed(state.iterations() * kCodeCount);
}
BENCHMARK(BM_CodeHasValue)->DenseRange(0, 3);

// The same with the item and value resolved once.
void BM_ValueTest(benchmark::State& state) {
    const auto [item, value] = kItems[state.range(0)];
    state.SetLabel(item);
    const ValueTest hasValue(item, value);
    for (auto _ : state)
        for (const auto& code : allCodes()) benchmark::DoNotOptimize(hasValue(code));
    state.SetItemsProcessed(state.iterations() * kCodeCount);
}
BENCHMARK(BM_ValueTest)->DenseRange(0, 3);

}  // namespace
