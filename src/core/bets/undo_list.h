#pragma once
// TUnDoList: one level of undo for the bet set, as a copy of "~CurTZ.3d".

#include "base/status.h"
#include "core/bets/working_files.h"

namespace cf::bets {

class TUnDoList {
public:
    explicit TUnDoList(WorkingFiles files) : files_(std::move(files)) {}

    // Copies "~CurTZ.3d" to the undo copy, replacing it; enables undo.
    base::Status Save();
    // Copies the undo copy back over "~CurTZ.3d" when it exists; disables
    // undo. False when there was nothing to restore.
    bool Restore();

    bool enabled() const { return enabled_; }

private:
    WorkingFiles files_;
    bool enabled_ = false;
};

}  // namespace cf::bets
