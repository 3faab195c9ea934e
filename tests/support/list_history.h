#pragma once
// A draw history held in a list, for a main session without a draw database.

#include <string>
#include <vector>

#include "app/draw_history_view.h"

namespace cf::test {

class ListHistory : public app::DrawHistoryView {
public:
    explicit ListHistory(std::vector<number::Draw> list) : draws(std::move(list)) {}
    std::vector<number::Draw> draws;
    std::string latestResultBefore(std::string_view) const override { return draws.back().result; }
    std::string latestIssue() const override { return draws.back().issue; }
    std::span<const number::Draw> history() const override { return draws; }
    base::Status reload() override { return base::Status::success(); }
};

}  // namespace cf::test
