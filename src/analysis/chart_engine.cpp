#include "analysis/chart_engine.h"

namespace cf::analysis {

std::string_view chartStatCaption(ChartStatRow) { return {}; }
int chartStatValue(const ChartColumnStats&, ChartStatRow) { return 0; }
int ChartModel::missAt(int, int) const { return 0; }
const ChartColumnStats* ChartModel::columnStats(int) const { return nullptr; }
std::vector<int> ChartModel::countedColumns() const { return {}; }
ChartModel buildChartModel(const ChartInput&) { return {}; }

}  // namespace cf::analysis
