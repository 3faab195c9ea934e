/*
 * Makes a fixed sequence of 100,000 pseudo-random draws, and can store them in a fresh database
 * inside a temporary folder. `makeDraws` feeds both in-memory histories and `BenchDatabase`.
 * `BenchDatabase` owns its database and folder, and removes the folder once the database is
 * closed.
 */
#pragma once
// A program folder whose draw database holds 100,000 draws of game 1, 84 a
// day from 2020-01-01 with pseudo-random results; removed at exit.

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "base/date_time.h"
#include "core/number/code.h"
#include "core/number/draw.h"
#include "data/dm_3d.h"

namespace cf::bench {

inline constexpr int kDraws = 100000;
inline constexpr int kDrawsPerDay = 84;

// The linear congruential state starts from the same seed on every call, so each call returns
// identical draws.
inline std::vector<number::Draw> makeDraws() {
    std::vector<number::Draw> draws;
    unsigned state = 12345;
    const base::DateTime first{2020, 1, 1, 9, 8, 0};
    for (int i = 0; i < kDraws; ++i) {
        // Draw i falls on day i / 84, in slot i % 84, ten minutes apart. For example, i = 85 gives
        // day 1, slot 1: 2020-01-02 09:18.
        const base::DateTime time = first.plusSeconds((i / kDrawsPerDay) * 86400LL + (i % kDrawsPerDay) * 600LL);
        char issue[16];
        // The issue is two-digit year, month and day plus a three-digit slot number counted from
        // 1. For i = 0 this gives "200101001".
        std::snprintf(issue, sizeof issue, "%02d%02d%02d%03d", time.year % 100, time.month, time.day,
                      i % kDrawsPerDay + 1);
        state = state * 1103515245u + 12345u;
        // The shift drops the state's low bits, and the remainder gives a code from 0 to 999.
        draws.push_back({issue, number::codeText(static_cast<int>(state >> 8) % 1000), "", base::formatDateTime(time)});
    }
    return draws;
}

class BenchDatabase {
public:
    // Any folder left by an earlier run is removed first. All draws are then inserted in a single
    // transaction.
    explicit BenchDatabase(const std::string& name)
        : folder_(std::filesystem::temp_directory_path() / name) {
        std::filesystem::remove_all(folder_);
        db_ = std::make_unique<data::Tdm3D>(base::ProgramFolder(folder_), 1);
        db_->InTransaction([&] {
            for (const auto& d : makeDraws()) db_->InsertDraw(1, d.issue, d.startTime, d.result);
            return true;
        });
    }
    // The database is released before its folder is deleted, so its files are closed when removed.
    ~BenchDatabase() {
        db_.reset();
        std::filesystem::remove_all(folder_);
    }
    // Copying is deleted because each copy's destructor would remove the same folder.
    BenchDatabase(const BenchDatabase&) = delete;
    BenchDatabase& operator=(const BenchDatabase&) = delete;

    data::Tdm3D& db() { return *db_; }
    const std::filesystem::path& folder() const { return folder_; }

private:
    std::filesystem::path folder_;
    std::unique_ptr<data::Tdm3D> db_;
};

}  // namespace cf::bench
