#pragma once
// The progress window interface lives in base so that the analysis layer's
// long loops report through it too.

#include "base/progress.h"

namespace cf::app {

using base::NoProgress;
using base::Progress;

}  // namespace cf::app
