#pragma once
// The IndicatorContext of a selected issue: the reference result is looked up
// in the database again for every issue; the history is the loaded TKjInfo,
// which must outlive the context.

#include <string_view>

#include "core/number/indicator_context.h"
#include "data/dm_3d.h"
#include "data/kj_info.h"

namespace cf::data {

number::IndicatorContext indicatorContextFor(const Tdm3D& db, const TKjInfo& history, std::string_view selectedIssue);

}  // namespace cf::data
