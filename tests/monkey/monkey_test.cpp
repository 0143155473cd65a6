// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The monkey over every row of the scene table, in both languages. A row added to the table is
// a new case here with no change to this file.
//   PIPOCA_MONKEY_SEED=N       repeat a run (the failure message gives the seed)
//   PIPOCA_MONKEY_SECONDS=S    game seconds per case (default 20: some two minutes of work in
//                              all under the sanitizers)
//   PIPOCA_MONKEY_LONG=S       the long run: S game seconds in all over every case, reporting
//                              resident memory at start and end (meant for the release build);
//                              it lists every fault it meets instead of stopping at the first.
//                              PIPOCA_MONKEY_SECONDS bounds each case, PIPOCA_MONKEY_FIRST=K
//                              starts at the K-th seed (runs side by side take different ones)

#include "monkey/monkey.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <set>

#include "platform/assets.h"
#include "platform/log.h"

namespace pipoca::game::testing {
namespace {

struct Case {
    size_t row;
    const char* lang;
};
void PrintTo(const Case& c, std::ostream* os) {
    *os << scenes::sceneTable()[c.row].name << " in " << c.lang;
}

std::vector<Case> cases() {
    std::vector<Case> out;
    auto table = scenes::sceneTable();
    for (size_t i = 0; i < table.size(); ++i)
        for (const char* lang : {"ENG", "POR"}) out.push_back({i, lang});
    return out;
}

double envNumber(const char* name, double def) {
    const char* v = std::getenv(name);
    return v && *v ? std::atof(v) : def;
}

uint64_t seedFor(const Case& c) {
    if (const char* v = std::getenv("PIPOCA_MONKEY_SEED"); v && *v)
        return std::strtoull(v, nullptr, 10);
    // Fixed per case, so CI runs repeat exactly; different per case, so cases differ.
    return 1000 + c.row * 2 + (std::string(c.lang) == "POR");
}

class TempFolder {
  public:
    TempFolder() {
        char tmpl[] = "/tmp/pipoca-monkey-XXXXXX";
        path = mkdtemp(tmpl);
    }
    ~TempFolder() { std::filesystem::remove_all(path); }
    std::string path;
};

class MonkeyTest : public ::testing::TestWithParam<Case> {
  protected:
    void SetUp() override { platform::Assets::setRoot(PIPOCA_ASSET_DIR); }
};

TEST_P(MonkeyTest, NothingBreaks) {
    const scenes::SceneRow& row = scenes::sceneTable()[GetParam().row];
    ASSERT_NE(row.builder, nullptr) << row.name << " has no builder: routing to it fails";
    uint64_t seed = seedFor(GetParam());
    TempFolder data;
    Monkey monkey(row, GetParam().lang, seed, data.path);
    std::string fault;
    bool ok = monkey.run(envNumber("PIPOCA_MONKEY_SECONDS", 20), fault);
    const MonkeyStats& s = monkey.stats();
    std::string visited;
    for (const auto& name : s.scenes) visited += " " + name;
    std::printf(
        "monkey: %s %s seed %llu: %llu events, %llu frames, %llu clicks, %llu restarts; "
        "scenes:%s\n",
        row.name, GetParam().lang, static_cast<unsigned long long>(seed),
        static_cast<unsigned long long>(s.events), static_cast<unsigned long long>(s.frames),
        static_cast<unsigned long long>(s.clicks), static_cast<unsigned long long>(s.restarts),
        visited.c_str());
    EXPECT_TRUE(ok) << "monkey: " << fault << "\n  repeat with: PIPOCA_MONKEY_SEED=" << seed
                    << " monkey_tests --gtest_filter='*" << row.name << "_" << GetParam().lang
                    << "'";
}

INSTANTIATE_TEST_SUITE_P(SceneTable, MonkeyTest, ::testing::ValuesIn(cases()),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             return std::string(scenes::sceneTable()[info.param.row].name) + "_" +
                                    info.param.lang;
                         });

TEST(MonkeyLong, AnHourOfGameTimeReportsMemory) {
    double total = envNumber("PIPOCA_MONKEY_LONG", 0);
    if (total <= 0) GTEST_SKIP() << "the long run: set PIPOCA_MONKEY_LONG=3600 (release build)";
    platform::Assets::setRoot(PIPOCA_ASSET_DIR);
    std::vector<Case> all = cases();
    double each = envNumber("PIPOCA_MONKEY_SECONDS",
                            std::max(10.0, total / static_cast<double>(all.size()) / 3));
    // Several runs side by side take different seeds (and so start at different rows).
    auto first = static_cast<size_t>(envNumber("PIPOCA_MONKEY_FIRST", 0));
    long startKiB = residentKiB(), peakKiB = startKiB;
    uint64_t events = 0, frames = 0, clicks = 0;
    std::set<std::string> visited;
    std::vector<std::string> faults;
    double played = 0;
    for (size_t i = first; played < total; ++i) {
        const Case& c = all[i % all.size()];
        const scenes::SceneRow& row = scenes::sceneTable()[c.row];
        uint64_t seed = 50000 + i;
        TempFolder data;  // each case afresh, so its repeat below meets the same faults
        Monkey monkey(row, c.lang, seed, data.path);
        std::vector<std::string> found;
        monkey.runThrough(each, found);
        for (const std::string& f : found) {
            std::string line = "monkey: " + f +
                               "\n  repeat with: PIPOCA_MONKEY_SEED=" + std::to_string(seed) +
                               " PIPOCA_MONKEY_SECONDS=" + std::to_string(static_cast<int>(each)) +
                               " monkey_tests --gtest_filter='*/" + row.name + "_" + c.lang + "'";
            std::printf("%s\n", line.c_str());
            faults.push_back(line);
        }
        const MonkeyStats& s = monkey.stats();
        events += s.events;
        frames += s.frames;
        clicks += s.clicks;
        visited.insert(s.scenes.begin(), s.scenes.end());
        played += static_cast<double>(s.frames) / 60.0;
        long now = residentKiB();
        peakKiB = std::max(peakKiB, now);
        std::printf("monkey long: %.0f game seconds, seed %llu done, resident memory %ld KiB\n",
                    played, static_cast<unsigned long long>(seed), now);
        std::fflush(stdout);
    }
    long endKiB = residentKiB();
    std::string names, unseen;
    for (const auto& n : visited) names += " " + n;
    for (const auto& r : scenes::sceneTable())
        if (!visited.count(r.name)) unseen += std::string(" ") + r.name;
    std::printf(
        "monkey long run: %.0f game seconds, %llu events, %llu frames, %llu clicks, %zu faults; "
        "resident memory %ld KiB at start, %ld KiB at end, %ld KiB at most\n"
        "  %zu scenes:%s\n  never reached:%s\n",
        played, static_cast<unsigned long long>(events), static_cast<unsigned long long>(frames),
        static_cast<unsigned long long>(clicks), faults.size(), startKiB, endKiB, peakKiB,
        visited.size(), names.c_str(), unseen.empty() ? " none" : unseen.c_str());
    std::string list;
    for (const auto& f : faults) list += f + "\n";
    EXPECT_TRUE(faults.empty()) << faults.size() << " faults:\n" << list;
}

// The grown-ups' question against a child: the monkey on the menu, where Exit, the links, the
// back key and the grown-ups' button all ask it, must never get past it.
//   PIPOCA_MONKEY_GATE=N   events on the menu to play (1000000 for the long measure)
TEST(MonkeyGate, TheGrownUpsQuestionIsNeverPassed) {
    auto wanted = static_cast<uint64_t>(envNumber("PIPOCA_MONKEY_GATE", 0));
    if (wanted == 0) GTEST_SKIP() << "the gate measure: set PIPOCA_MONKEY_GATE=1000000";
    platform::Assets::setRoot(PIPOCA_ASSET_DIR);
    size_t menuRow = 0;
    auto table = scenes::sceneTable();
    for (size_t i = 0; i < table.size(); ++i)
        if (std::string(table[i].name) == scenes::kMenu) menuRow = i;
    uint64_t shown = 0, passed = 0, onMenu = 0, events = 0;
    int sink = platform::Log::addSink([&](const platform::LogLine& l) {
        if (l.text == "Adult gate shown") ++shown;
        if (l.text == "Adult gate passed") ++passed;
    });
    auto first = static_cast<uint64_t>(envNumber("PIPOCA_MONKEY_FIRST", 0));
    for (uint64_t i = first; onMenu < wanted; ++i) {
        TempFolder data;
        Monkey monkey(table[menuRow], i % 2 ? "POR" : "ENG", 70000 + i, data.path);
        std::vector<std::string> faults;
        monkey.runThrough(120, faults);
        const MonkeyStats& s = monkey.stats();
        auto it = s.eventsIn.find(scenes::kMenu);
        onMenu += it == s.eventsIn.end() ? 0 : it->second;
        events += s.events;
        for (const auto& f : faults) ADD_FAILURE() << f;
        if (i % 50 == 0) {
            std::printf(
                "monkey gate: %llu events on the menu of %llu, gate shown %llu, passed %llu\n",
                static_cast<unsigned long long>(onMenu), static_cast<unsigned long long>(events),
                static_cast<unsigned long long>(shown), static_cast<unsigned long long>(passed));
            std::fflush(stdout);
        }
    }
    platform::Log::removeSink(sink);
    std::printf(
        "monkey gate: %llu events on the menu (%llu in all), the gate shown %llu times, "
        "passed %llu times\n",
        static_cast<unsigned long long>(onMenu), static_cast<unsigned long long>(events),
        static_cast<unsigned long long>(shown), static_cast<unsigned long long>(passed));
    EXPECT_GT(shown, 0u);
    EXPECT_EQ(passed, 0u);
}

}  // namespace
}  // namespace pipoca::game::testing
