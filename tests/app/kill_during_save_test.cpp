// A save killed at any moment leaves the old file or the new one, byte for
// byte, never a mix or an empty file; an import killed at any moment leaves
// a database that opens, is intact and holds none or all of the import.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <SQLiteCpp/SQLiteCpp.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <random>
#include <thread>

#include "app/plan_commands.h"
#include "base/ext_ini_file.h"
#include "core/number/code.h"
#include "data/draw_record_file.h"
#include "support/temp_dir.h"

namespace cf::app {
namespace {

using Clock = std::chrono::steady_clock;

// The sanitized build forks and writes many times slower: it kills fewer
// times and imports fewer draws, which still lands kills inside each save.
#ifdef __SANITIZE_ADDRESS__
constexpr int kKills = 30;
constexpr int kImportedDraws = 10000;
#else
constexpr int kKills = 100;
constexpr int kImportedDraws = 100000;
#endif

// Runs `work` in a child process and kills it after `delay`; false when the
// child could not be started.
bool killDuring(const std::function<void()>& work, std::chrono::microseconds delay) {
    const pid_t child = ::fork();
    if (child < 0) return false;
    if (child == 0) {
        work();
        ::_exit(0);
    }
    std::this_thread::sleep_for(delay);
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    return true;
}

// How long `work` takes in a child, so the kills fall before, during and after it.
std::chrono::microseconds timeOf(const std::function<void()>& work) {
    const auto start = Clock::now();
    const pid_t child = ::fork();
    if (child == 0) {
        work();
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start);
}

struct Save {
    const char* what;
    std::function<void()> writeOld;  // in this process, before each kill
    std::function<void()> writeNew;  // in the child
};

class KillDuringSave : public ::testing::Test {
protected:
    test::TempDir dir_;
    std::mt19937 random_{20261213};

    // Kills `save` at random moments and checks the file each time.
    void expectOldOrNew(const Save& save, const std::filesystem::path& file) {
        save.writeNew();
        const std::string fresh = test::readBytes(file);
        save.writeOld();
        const std::string old = test::readBytes(file);
        ASSERT_NE(old, fresh);
        const auto span = timeOf(save.writeNew).count() * 3 / 2 + 1;
        int sawOld = 0, sawNew = 0;
        for (int i = 0; i < kKills; ++i) {
            save.writeOld();
            const std::chrono::microseconds delay(std::uniform_int_distribution<long long>(0, span)(random_));
            ASSERT_TRUE(killDuring(save.writeNew, delay)) << save.what;
            const std::string now = test::readBytes(file);
            ASSERT_TRUE(now == old || now == fresh) << save.what << ": " << now.size() << " bytes after a kill at "
                                                    << delay.count() << " us";
            (now == old ? sawOld : sawNew)++;
        }
        // Where the kills fell, for the test report.
        RecordProperty(save.what, std::to_string(sawOld) + " old, " + std::to_string(sawNew) + " new");
    }
};

TEST_F(KillDuringSave, PlanBetResultAndConfiguration) {
    const auto plan = dir_ / "plan.3dp";
    const auto result = dir_ / "result.3dc";
    const auto config = dir_ / "sschmx.ini";
    auto planWith = [&](const std::string& digits) {
        bets::TChipIn chip(bets::WorkingFiles::in(base::ProgramFolder(dir_.path())), "2026-12-13");
        chip.setSelections({digits, digits, digits});
        filters::TFilterFactory3D factory(dir_.path());
        FilterPanel panel;
        panel.common.rows[0] = {true, "10", "17", false};
        for (auto& row : panel.rows) row = {row.name, true, false, "D|和数值:" + digits + ";"};
        ASSERT_TRUE(writePlanFile(plan, chip, factory, panel));
    };
    auto resultWith = [&](int count) {
        bets::T3DResult set(bets::WorkingFiles::in(base::ProgramFolder(dir_.path())));
        bets::CodeList codes;
        for (int c = 0; c < count; ++c) codes.push_back(number::codeText(c));
        set.setCodes(codes);
        ASSERT_TRUE(set.Save(result, {"投注期号:261213001", "投注数量:" + std::to_string(count)}));
    };
    auto configWith = [&](const std::string& value) {
        base::TExtIniFile ini(config);
        ASSERT_TRUE(ini.update([&](base::TExtIniFile& edited) {
            for (int k = 0; k < 2000; ++k) edited.setString("frmConfig", "key" + std::to_string(k), value);
        }));
    };
    const Save saves[] = {
        {"plan", [&] { planWith("0123"); }, [&] { planWith("456789"); }},
        {"bet result", [&] { resultWith(400); }, [&] { resultWith(1000); }},
        {"configuration", [&] { configWith("old"); }, [&] { configWith("new value"); }},
    };
    const std::filesystem::path files[] = {plan, result, config};
    for (size_t i = 0; i < std::size(saves); ++i) expectOldOrNew(saves[i], files[i]);
}

TEST_F(KillDuringSave, DrawImportIsAllOrNothing) {
    const base::ProgramFolder folder(dir_.path());
    const auto records = dir_ / "records.txt";
    {
        std::string text = "[江西时时彩]\r\n";
        const base::DateTime first{2020, 1, 1, 0, 0, 0};
        for (int i = 0; i < kImportedDraws; ++i) {
            const auto day = first.plusSeconds((i / 84) * 86400LL);
            char line[64];
            std::snprintf(line, sizeof line, "%02d%02d%02d%03d  %03d  %04d-%02d-%02d\r\n", day.year % 100, day.month,
                          day.day, i % 84 + 1, i % 1000, day.year, day.month, day.day);
            text += line;
        }
        test::writeBytes(records, text);
    }
    const auto database = folder.path(std::string(data::kDatabaseFile));
    auto import = [&] {
        data::Tdm3D db(folder, 1);
        (void)data::importDrawRecords(db, 1, records);
    };
    auto drawCount = [&] {
        SQLite::Database db(database.string(), SQLite::OPEN_READONLY);
        EXPECT_EQ(db.execAndGet("PRAGMA integrity_check").getString(), "ok");
        return db.execAndGet("SELECT COUNT(*) FROM LotteryIssue WHERE LotteryID = 1").getInt();
    };
    { data::Tdm3D create(folder, 1); }
    const auto span = timeOf(import).count() * 3 / 2 + 1;
    ASSERT_EQ(drawCount(), kImportedDraws) << "the import itself works";
    for (int i = 0; i < 20; ++i) {
        { data::Tdm3D db(folder, 1); ASSERT_TRUE(db.DeleteGameDraws(1)); }
        const std::chrono::microseconds delay(std::uniform_int_distribution<long long>(0, span)(random_));
        ASSERT_TRUE(killDuring(import, delay));
        const int count = drawCount();
        ASSERT_TRUE(count == 0 || count == kImportedDraws)
            << count << " draws after a kill at " << delay.count() << " us";
    }
}

}  // namespace
}  // namespace cf::app
