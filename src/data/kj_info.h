#pragma once
// TKjInfo: the draw history in memory, the current game's draws in ascending
// start time (undrawn rows included), optionally only up to an issue. One
// process-wide object, reloaded after every change of the draws.

#include <span>
#include <string>
#include <vector>

#include "base/status.h"
#include "core/number/draw.h"
#include "core/number/issue_cache.h"
#include "data/dm_3d.h"

namespace cf::data {

class TKjInfo {
public:
    // `issueLimit`: the last issue to load; empty for all. Call Load() to fill.
    explicit TKjInfo(Tdm3D& db, std::string issueLimit = {}) : db_(db), issueLimit_(std::move(issueLimit)) {}

    // How many newest draws the database keeps: above 0, Load first deletes every
    // older draw of the game; 0 (at start) or -1 keeps all.
    int KeepData = 0;

    // Replaces the array by the game's rows; on failure the array stays as it was.
    base::Status Load();

    int Count() const { return static_cast<int>(draws_.size()); }
    // Copies the record at `index`; false, leaving `draw` unchanged, outside 0..Count()-1.
    bool Get(int index, number::Draw& draw) const;
    std::span<const number::Draw> Draws() const { return draws_; }
    // What depends only on an issue, over Draws(); emptied by every Load.
    const number::IssueCache& Cache() const { return cache_; }

private:
    Tdm3D& db_;
    std::string issueLimit_;
    std::vector<number::Draw> draws_;
    number::IssueCache cache_;
};

}  // namespace cf::data
