#pragma once
// The lines "全部=>>" adds: remove the codes whose value is the one the
// reference draw had, written by the kind's codec.

#include <string>
#include <string_view>

#include "core/filters/codecs/kind_codecs.h"

namespace cf::app {

inline std::string removeLine(std::string_view kind, filters::BodyFields fields) {
    return filters::kindCodec(kind).encode({true, std::move(fields)});
}

}  // namespace cf::app
