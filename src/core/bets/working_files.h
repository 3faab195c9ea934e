#pragma once
// The working files that mirror the bet set in the program folder.

#include <filesystem>

#include "base/program_folder.h"

namespace cf::bets {

struct WorkingFiles {
    std::filesystem::path current;   // "~CurTZ.3d": the current bet set
    std::filesystem::path incoming;  // "~TempTZ.3d": a set that came from outside
    std::filesystem::path removed;   // "~FltTZ.3d": codes removed by the last run or operation
    std::filesystem::path absKeep;   // "~AbsKeepChip.dat": codes every operation puts back
    std::filesystem::path undo;      // "~undo1.int": the undo copy of "~CurTZ.3d"

    static WorkingFiles in(const base::ProgramFolder& folder) {
        return {folder.path("~CurTZ.3d"), folder.path("~TempTZ.3d"), folder.path("~FltTZ.3d"),
                folder.path("~AbsKeepChip.dat"), folder.path("~undo1.int")};
    }
};

}  // namespace cf::bets
