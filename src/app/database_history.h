#pragma once
// The main window's view of the draw history over the draw database of the
// current game: the loaded TKjInfo and the database's lookups.

#include "app/draw_history_view.h"
#include "data/dm_3d.h"
#include "data/kj_info.h"

namespace cf::app {

class DatabaseHistory : public DrawHistoryView {
public:
    explicit DatabaseHistory(data::Tdm3D& db) : db_(db), history_(db) {}

    std::string latestResultBefore(std::string_view issue) const override { return db_.LatestResultBefore(issue); }
    std::string latestIssue() const override { return db_.LatestIssue(db_.LotteryId()); }
    std::span<const number::Draw> history() const override { return history_.Draws(); }
    const number::IssueCache* cache() const override { return &history_.Cache(); }
    base::Status reload() override { return history_.Load(); }

private:
    data::Tdm3D& db_;
    data::TKjInfo history_;
};

}  // namespace cf::app
