// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/prefs.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <random>

#include "platform/log.h"

namespace pipoca::platform {
namespace {

namespace fs = std::filesystem;

// Runs Prefs against real files in a temporary folder made anew for each test: round trips,
// defaults, damaged files, interrupted saves and folders in the way. The usual path is to fill one
// Prefs, save it and open a second on the same path, because only a new object shows what reached
// the disk. read and write go around Prefs to plant or compare raw bytes, and savedBytes supplies
// the bytes of a real save for cutting or altering. A LogCapture made before the object under test
// counts the lines that loading and saving write.
class PrefsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // mkdtemp writes the chosen name over the X characters, so this has to be a writable array
        // and not a pointer to a literal.
        char tmpl[] = "/tmp/pipoca-prefs-XXXXXX";
        dir = mkdtemp(tmpl);
        path = dir + "/prefs";
    }
    void TearDown() override { fs::remove_all(dir); }

    // A file that can't be opened also reads as an empty string, so check existence separately
    // where the difference matters.
    static std::string read(const std::string& p) {
        std::ifstream in(p, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // Replaces the former content completely. The stream closes on return, so a Prefs opened next
    // sees all the bytes.
    static void write(const std::string& p, const std::string& bytes) {
        std::ofstream out(p, std::ios::binary | std::ios::trunc);
        out << bytes;
    }
    // The bytes a save of these values puts on disk.
    std::string savedBytes(void (*fill)(Prefs&)) {
        std::string other = dir + "/other";
        {
            Prefs p(other);
            fill(p);
            EXPECT_TRUE(p.save());
        }
        std::string bytes = read(other);
        // Removed so that the next call starts without a file and its bytes hold only what its own
        // fill function sets.
        fs::remove(other);
        return bytes;
    }

    std::string dir;
    std::string path;
};

void fillA(Prefs& p) {
    p.setString("lang", "POR");
    p.setInt("pb_category_3", 1);
}
// Differs from fillA in the value of lang and adds two keys, so a load that mixed the two sets
// would show.
void fillB(Prefs& p) {
    p.setString("lang", "ENG");
    p.setInt("pb_category_3", 1);
    p.setInt("pb_category_4", 1);
    p.setInt("pb_tutclickalphabets", 1);
}
void expectA(const Prefs& p) {
    EXPECT_EQ(p.getString("lang", "?"), "POR");
    EXPECT_EQ(p.getInt("pb_category_3", 0), 1);
    // Only fillB sets this key; finding it would mean that values of the unfinished save had been
    // taken.
    EXPECT_FALSE(p.hasKey("pb_category_4"));
}

TEST_F(PrefsTest, ValuesSurviveASaveAndReload) {
    // Keys and values full of the characters the file itself uses to separate fields and lines, so
    // they have to be escaped. The explicit lengths 7 and 3 keep the bytes behind the NUL, where a
    // plain literal would end.
    const std::pair<std::string, std::string> strings[] = {
        {"lang", "POR"},
        {"empty", ""},
        {"lines", "one\ntwo\r\nthree\n"},
        {"signs", "a=b=c; #not a comment"},
        {"tabs and slashes", "\t\\t\\\\n\\"},
        {"unicode", "ação, coração 🍎 नमस्ते"},
        {std::string("nul\0key", 7), std::string("a\0b", 3)},
        {"key with\nnewline=and\tequals", "v"},
        {"", "empty key"},
    };
    const std::pair<std::string, int> ints[] = {
        {"zero", 0}, {"neg", -42}, {"min", INT_MIN}, {"max", INT_MAX}, {"pb_category_7", 1}};
    {
        Prefs p(path);
        for (auto& [k, v] : strings) p.setString(k, v);
        for (auto& [k, v] : ints) p.setInt(k, v);
        ASSERT_TRUE(p.save());
    }
    LogCapture log;
    Prefs q(path);
    // A good file loads without a word, odd characters included.
    EXPECT_TRUE(log.lines().empty());
    for (auto& [k, v] : strings) {
        EXPECT_TRUE(q.hasKey(k)) << k;
        EXPECT_EQ(q.getString(k, "default"), v) << k;
    }
    // 12345 is none of the stored numbers, so a lost key can't pass by way of the default.
    for (auto& [k, v] : ints) EXPECT_EQ(q.getInt(k, 12345), v) << k;
}

TEST_F(PrefsTest, DefaultsTypesAndDeletion) {
    Prefs p(path);
    EXPECT_EQ(p.getInt("nothing", 7), 7);
    EXPECT_EQ(p.getString("nothing", "ENG"), "ENG");
    EXPECT_FALSE(p.hasKey("nothing"));

    p.setString("s", "5");
    p.setInt("i", 5);
    EXPECT_EQ(p.getInt("s", -1), -1);  // a string that looks like a number is still a string
    EXPECT_EQ(p.getString("i", "def"), "def");
    EXPECT_TRUE(p.hasKey("s"));

    p.setInt("s", 9);  // writing the other type replaces the value
    EXPECT_EQ(p.getInt("s", -1), 9);
    // A key holds one value of one type: the number has replaced the string "5", and asking for a
    // string falls back to the default.
    EXPECT_EQ(p.getString("s", "def"), "def");

    p.deleteKey("i");
    // Deleting a key that was never set is allowed and changes nothing.
    p.deleteKey("never there");
    EXPECT_FALSE(p.hasKey("i"));
    ASSERT_TRUE(p.save());
    {
        Prefs q(path);
        EXPECT_EQ(q.getInt("s", -1), 9);
        EXPECT_FALSE(q.hasKey("i"));
        q.deleteAll();
        ASSERT_TRUE(q.save());
    }
    Prefs r(path);
    // r is opened after q has saved, so the emptied set is seen on disk and not just in q's
    // memory.
    EXPECT_FALSE(r.hasKey("s"));
}

TEST_F(PrefsTest, FirstRunIsSilentAndTheFirstSaveCreatesTheFolder) {
    // Two folder levels, data and pipoca, don't exist yet; save() has to make both.
    std::string nested = dir + "/data/pipoca/prefs";
    LogCapture log;
    Prefs p(nested);
    EXPECT_FALSE(p.hasKey("lang"));
    p.setString("lang", "POR");
    EXPECT_TRUE(p.save());
    EXPECT_TRUE(log.lines().empty());
    EXPECT_TRUE(fs::is_regular_file(nested));
    // The temporary file must not remain beside the finished one after a successful save.
    EXPECT_FALSE(fs::exists(nested + ".tmp"));
    EXPECT_EQ(Prefs(nested).getString("lang"), "POR");
}

TEST_F(PrefsTest, ASaveInterruptedAtAnyPointLeavesTheLastGoodFile) {
    {
        Prefs good(path);
        fillA(good);
        ASSERT_TRUE(good.save());
    }
    const std::string goodBytes = read(path);
    const std::string next = savedBytes(fillB);
    // Makes sure there are enough cut positions for the loop to mean something.
    ASSERT_GT(next.size(), 40u);
    // The last pass, cut == next.size(), leaves a complete temporary file that was never put in
    // place. Even that one must not be taken over the good file.
    for (size_t cut = 0; cut <= next.size(); ++cut) {
        SCOPED_TRACE("cut at " + std::to_string(cut));
        // The temporary file was being written when the power went.
        write(path + ".tmp", next.substr(0, cut));
        LogCapture log;
        Prefs p(path);
        expectA(p);
        EXPECT_TRUE(log.lines().empty());
        // Loading must leave the main file as it was, byte for byte.
        ASSERT_EQ(read(path), goodBytes);
    }
    // A stale temporary file does not get in the way of the next save.
    Prefs p(path);
    fillB(p);
    ASSERT_TRUE(p.save());
    // p began with A's values, but fillB sets both of A's keys again, so the file equals a save of
    // B alone.
    EXPECT_EQ(read(path), next);
    EXPECT_FALSE(fs::exists(path + ".tmp"));
}

TEST_F(PrefsTest, EveryCutOfTheFileItselfIsDetected) {
    // As if something other than save() had been cut off while writing the file in place.
    const std::string full = savedBytes(fillB);
    // Stops one short of the full length. Cut 0 is an empty file, which counts as damaged, unlike
    // a file that doesn't exist.
    for (size_t cut = 0; cut < full.size(); ++cut) {
        SCOPED_TRACE("cut at " + std::to_string(cut));
        write(path, full.substr(0, cut));
        LogCapture log;
        Prefs p(path);
        // Loading is all or nothing: a cut near the end leaves earlier lines readable, yet none of
        // their values may be used.
        EXPECT_FALSE(p.hasKey("lang"));
        EXPECT_FALSE(p.hasKey("pb_category_3"));
        ASSERT_EQ(log.lines().size(), 1u);
        ASSERT_EQ(p.keptAsidePath(), path + ".corrupt-1");
        EXPECT_EQ(read(p.keptAsidePath()), full.substr(0, cut));
        // Frees the number 1 again; otherwise the next pass would be kept as .corrupt-2 and the
        // path check above would fail.
        fs::remove(p.keptAsidePath());
    }
    // The counterpart to the cuts: the same bytes, uncut, load silently.
    write(path, full);
    LogCapture log;
    Prefs whole(path);
    EXPECT_EQ(whole.getInt("pb_tutclickalphabets", 0), 1);
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(PrefsTest, EveryDamagedByteIsDetected) {
    const std::string full = savedBytes(fillB);
    for (size_t at = 0; at < full.size(); ++at) {
        SCOPED_TRACE("byte " + std::to_string(at));
        std::string bad = full;
        // Flipping the lowest bit turns '1' into '0', for instance, so a damaged value can still
        // look well formed. The load has to notice more than bad syntax.
        bad[at] = static_cast<char>(bad[at] ^ 0x01);
        write(path, bad);
        LogCapture log;
        Prefs p(path);
        EXPECT_FALSE(p.hasKey("pb_category_4"));
        ASSERT_EQ(log.lines().size(), 1u);
        fs::remove(p.keptAsidePath());
    }
}

TEST_F(PrefsTest, GarbageGivesDefaultsOneErrorAndIsKeptAside) {
    // A fixed seed gives the same noise in each run, so a failure can be repeated.
    std::mt19937 rng(7);
    std::string noise(300, '\0');
    for (char& c : noise) c = static_cast<char>(rng());
    const std::string good = savedBytes(fillA);
    // A's lines up to the end line, so that a bad line can be added right behind good values.
    const std::string beforeEnd = good.substr(0, good.find("end\t"));
    // Foreign content, wrong or incomplete framing, and single bad lines behind good ones.
    // 2147483648 is INT_MAX + 1, the first number too big for an int.
    const std::pair<const char*, std::string> cases[] = {
        {"noise", noise},
        {"empty", ""},
        {"other program", "[Settings]\nlang=ENG\n"},
        {"newer version", "pipoca-prefs 2\nend\t0\t00000000\n"},
        {"header only", "pipoca-prefs 1\n"},
        {"data after end", good + "i\tx\t1\n"},
        {"bad type", beforeEnd + "f\tx\t1.5\n"},
        {"bad escape", beforeEnd + "s\tx\t\\q\n"},
        {"int too big", beforeEnd + "i\tx\t2147483648\n"},
        {"int with space", beforeEnd + "i\tx\t 1\n"},
        {"missing field", beforeEnd + "i\tx\n"},
    };
    int n = 0;
    for (const auto& [what, bytes] : cases) {
        SCOPED_TRACE(what);
        // Kept files pile up here, unlike in the tests above, so the third case expects
        // .corrupt-3.
        ++n;
        write(path, bytes);
        LogCapture log;
        Prefs p(path);
        EXPECT_FALSE(p.hasKey("lang"));
        EXPECT_EQ(p.getString("lang", "ENG"), "ENG");
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_EQ(log.lines()[0].level, LogLevel::Error);
        EXPECT_NE(log.lines()[0].text.find(path), std::string::npos) << log.lines()[0].text;
        // Earlier kept files are never overwritten: each bad file gets the next number.
        EXPECT_EQ(p.keptAsidePath(), path + ".corrupt-" + std::to_string(n));
        EXPECT_EQ(read(p.keptAsidePath()), bytes);
        // The bad file was moved, not copied, which leaves its place free for the next save.
        EXPECT_FALSE(fs::exists(path));

        // The game goes on and its next save makes a good file.
        p.setString("lang", "POR");
        EXPECT_TRUE(p.save());
        EXPECT_EQ(Prefs(path).getString("lang"), "POR");
    }
}

TEST_F(PrefsTest, AFolderInPlaceOfTheFileIsMovedAside) {
    fs::create_directory(path);
    // Something inside, to show below that the folder is moved with its contents.
    write(path + "/inside", "x");
    LogCapture log;
    Prefs p(path);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].text.find("not a regular file"), std::string::npos);
    EXPECT_TRUE(fs::exists(path + ".corrupt-1/inside"));
    p.setInt("pb_category_1", 1);
    EXPECT_TRUE(p.save());
    EXPECT_EQ(Prefs(path).getInt("pb_category_1"), 1);
}

TEST_F(PrefsTest, AnUnwritableFolderLogsOnceAndKeepsTheValuesInMemory) {
    // Tests run as root, where permissions don't stop writes: a regular file where the folder
    // should be does.
    std::string blocker = dir + "/file";
    write(blocker, "not a folder");
    std::string inside = blocker + "/prefs";
    LogCapture log;
    Prefs p(inside);
    EXPECT_TRUE(log.lines().empty());  // nothing there to read is not an error
    p.setString("lang", "POR");
    EXPECT_FALSE(p.save());
    p.setInt("pb_category_2", 1);
    EXPECT_FALSE(p.save());
    EXPECT_FALSE(p.save());
    // Three failed saves, one line: a game that saves often must not fill the log with the same
    // trouble.
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].text.find(inside), std::string::npos);
    EXPECT_EQ(p.getString("lang"), "POR");
    EXPECT_EQ(p.getInt("pb_category_2"), 1);

    // Once the folder can be made, the values held in memory are stored.
    fs::remove(blocker);
    // No value was set since the last failure, so a failed save must not count its values as
    // stored.
    EXPECT_TRUE(p.save());
    EXPECT_EQ(Prefs(inside).getInt("pb_category_2"), 1);
    // Still only the line from the first failure; recovering adds none.
    EXPECT_EQ(log.lines().size(), 1u);
}

TEST_F(PrefsTest, AnEmptyPathKeepsEverythingInMemory) {
    LogCapture log;
    Prefs p("");
    p.setInt("a", 1);
    EXPECT_TRUE(p.save());
    EXPECT_EQ(p.getInt("a"), 1);
    EXPECT_TRUE(log.lines().empty());
}

// A folder where the temporary file goes would fail every save of the session, and the
// child's language choice with it: it is moved aside, with one line, and saves work.
TEST_F(PrefsTest, AFolderInTheWayOfTheTemporaryFileIsMovedAside) {
    // The folder can be found while loading or only while saving; both ways must end the same.
    for (bool atStart : {true, false}) {
        SCOPED_TRACE(atStart ? "there at start" : "made during the session");
        // Clears what the first pass left, so that the second one again expects .aside-1.
        fs::remove_all(dir);
        fs::create_directories(dir);
        if (atStart) fs::create_directories(path + ".tmp/inside");
        LogCapture log;
        Prefs p(path);
        // Made after the constructor has run, so it is save() that has to deal with it.
        if (!atStart) fs::create_directories(path + ".tmp/inside");
        p.setString("lang", "POR");
        EXPECT_TRUE(p.save());
        // One line in total for loading and saving together.
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_EQ(log.lines()[0].level, LogLevel::Error);
        EXPECT_NE(log.lines()[0].text.find("moved it to " + path + ".tmp.aside-1"),
                  std::string::npos)
            << log.lines()[0].text;
        EXPECT_TRUE(fs::is_directory(path + ".tmp.aside-1/inside")) << "kept, not deleted";
        EXPECT_EQ(Prefs(path).getString("lang"), "POR");
        p.setString("lang", "ENG");
        EXPECT_TRUE(p.save());
        // The way is clear after the first save, so the second has nothing to move or report.
        EXPECT_EQ(log.lines().size(), 1u);
    }
}

TEST_F(PrefsTest, AWritableFolderIsOneWhereAFileCanReallyBeWritten) {
    write(dir + "/file", "x");
    // /proc is a folder, but no file can be created in it even by root, so looking at the type or
    // the permission bits wouldn't be enough.
    struct Case {
        std::string path;
        bool ok;
    } cases[] = {
        {dir, true},          {dir + "/file", false}, {dir + "/missing", false},
        {"/dev/null", false}, {"/proc/1", false},     {"/proc", false},
    };
    for (const auto& c : cases) {
        std::string why;
        EXPECT_EQ(checkWritableFolder(c.path, why), c.ok) << c.path << ": " << why;
        // The reason is filled in exactly when the answer is no.
        EXPECT_EQ(why.empty(), c.ok) << c.path;
    }
    // The one entry left is the file written at the top of this test.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1)
        << "the check leaves nothing behind";
}

TEST_F(PrefsTest, MakeDirectories) {
    EXPECT_TRUE(makeDirectories(dir + "/a/b/c"));
    EXPECT_TRUE(fs::is_directory(dir + "/a/b/c"));
    EXPECT_TRUE(makeDirectories(dir + "/a/b/c/"));  // already there
    write(dir + "/f", "x");
    // The path exists but is a regular file, which doesn't count as success; nor can a folder be
    // made below it.
    EXPECT_FALSE(makeDirectories(dir + "/f"));
    EXPECT_FALSE(makeDirectories(dir + "/f/g"));
}

}  // namespace
}  // namespace pipoca::platform

namespace pipoca::platform {
namespace {

// Stands outside the fixture, so it makes its own folder and removes it at the end.
TEST(PrefsStartTest, AStaleTemporaryFileLeftByAKillIsRemovedAtStart) {
    char tmpl[] = "/tmp/pipoca-prefs-XXXXXX";
    std::string dir = mkdtemp(tmpl);
    std::string path = dir + "/prefs";
    {
        Prefs p(path);
        p.setString("lang", "POR");
        ASSERT_TRUE(p.save());
    }
    // A kill between the write and the rename leaves half a temporary file beside a good one.
    std::ofstream(path + ".tmp") << "pipoca-prefs 1\ns\tlang\tEN";
    LogCapture log;
    Prefs p(path);
    // The half-written file breaks off in a different language value; POR shows that the good file
    // was the one read.
    EXPECT_EQ(p.getString("lang"), "POR");
    // Nothing has been saved through this object yet, so the constructor did the removing.
    EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));
    EXPECT_TRUE(log.lines().empty());
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace pipoca::platform
