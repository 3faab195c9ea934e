#pragma once
// The sections a kind of sectioned file (bet settings, plan, filter
// settings) always holds, so that a file of another kind is refused before
// anything is taken from it.

#include <string_view>
#include <vector>

#include "base/ext_ini_file.h"
#include "base/status.h"

namespace cf::base {

// Sections of which the file must hold at least one ({"过滤", "容错"}); a
// rule of one section names a section the file must hold.
using SectionRule = std::vector<std::string_view>;

// Ok when the file was read and keeps every rule; otherwise the message
// names the file and what it lacks ("文件“a.3dp”缺少：[投注信息]、[过滤]或[容错]").
Status requireSections(const TExtIniFile& ini, const std::vector<SectionRule>& rules);

}  // namespace cf::base
