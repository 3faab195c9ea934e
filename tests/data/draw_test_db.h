#pragma once
// A fresh program folder with its draw database, and a quick way to fill it.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "core/number/draw.h"
#include "data/dm_3d.h"
#include "support/temp_dir.h"

namespace cf::test {

class DrawDbTest : public ::testing::Test {
protected:
    TempDir dir_;
    base::ProgramFolder folder_{dir_.path()};
    data::Tdm3D db_{folder_, 1};

    void add(const std::string& issue, const std::string& result, const std::string& startTime, int game = 1) {
        ASSERT_TRUE(db_.InsertDraw(game, issue, startTime, result)) << issue << ": " << db_.LastError();
    }
    void add(const std::vector<number::Draw>& draws) {
        for (const auto& d : draws) add(d.issue, d.result, d.startTime);
    }
    // n draws of one day from 09:08:00, ten minutes apart, issues yyMMdd + "001"...; results n mod 1000.
    static std::vector<number::Draw> day(const std::string& date, int n, int firstNumber = 1) {
        std::vector<number::Draw> draws;
        const std::string yymmdd = date.substr(2, 2) + date.substr(5, 2) + date.substr(8, 2);
        for (int i = 0; i < n; ++i) {
            const int minutes = 9 * 60 + 8 + 10 * i;
            char time[32], issue[16], result[8];
            std::snprintf(time, sizeof time, "%s %02d:%02d:00", date.c_str(), minutes / 60, minutes % 60);
            std::snprintf(issue, sizeof issue, "%s%03d", yymmdd.c_str(), i + 1);
            std::snprintf(result, sizeof result, "%03d", (firstNumber + i) * 37 % 1000);
            draws.push_back({issue, result, "", time});
        }
        return draws;
    }
};

}  // namespace cf::test
