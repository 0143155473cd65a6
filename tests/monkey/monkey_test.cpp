// The monkey over every row of the scene table, in both languages. A row added to the table is
// a new case here with no change to this file; a row without a builder yet is skipped.
//   PIPOCA_MONKEY_SEED=N       repeat a run (the failure message gives the seed)
//   PIPOCA_MONKEY_SECONDS=S    game seconds per case (default 30)
//   PIPOCA_MONKEY_LONG=S       the long run: S game seconds in all over every case, reporting
//                              resident memory at start and end (meant for the release build)

#include "monkey/monkey.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "platform/assets.h"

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
    if (!row.builder) GTEST_SKIP() << row.name << " is not built yet";
    uint64_t seed = seedFor(GetParam());
    TempFolder data;
    Monkey monkey(row, GetParam().lang, seed, data.path);
    std::string fault;
    bool ok = monkey.run(envNumber("PIPOCA_MONKEY_SECONDS", 30), fault);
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
    std::vector<Case> all;
    for (const Case& c : cases())
        if (scenes::sceneTable()[c.row].builder) all.push_back(c);
    ASSERT_FALSE(all.empty());
    double each = std::max(10.0, total / static_cast<double>(all.size()) / 3);
    long startKiB = residentKiB(), peakKiB = startKiB;
    uint64_t events = 0, frames = 0;
    double played = 0;
    TempFolder data;
    for (size_t i = 0; played < total; ++i) {
        const Case& c = all[i % all.size()];
        const scenes::SceneRow& row = scenes::sceneTable()[c.row];
        uint64_t seed = 50000 + i;
        Monkey monkey(row, c.lang, seed, data.path);
        std::string fault;
        bool ok = monkey.run(each, fault);
        ASSERT_TRUE(ok) << "monkey: " << fault << "\n  repeat with: PIPOCA_MONKEY_SEED=" << seed;
        events += monkey.stats().events;
        frames += monkey.stats().frames;
        played += static_cast<double>(monkey.stats().frames) / 60.0;
        peakKiB = std::max(peakKiB, residentKiB());
    }
    long endKiB = residentKiB();
    std::printf(
        "monkey long run: %.0f game seconds, %llu events, %llu frames; resident memory "
        "%ld KiB at start, %ld KiB at end, %ld KiB at most\n",
        played, static_cast<unsigned long long>(events), static_cast<unsigned long long>(frames),
        startKiB, endKiB, peakKiB);
}

}  // namespace
}  // namespace pipoca::game::testing
