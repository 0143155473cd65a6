// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Every file the game reads goes through one reader that never waits on a pipe and never
// reads without bound; each loader gives one error line and carries on.

#include "platform/file_read.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/assets.h"
#include "platform/audio_clip.h"
#include "platform/headless/headless_backend.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "platform/script.h"

namespace pipoca::platform {
namespace {

namespace fs = std::filesystem;

// Gives each test a fresh folder under /tmp. file() and fifo() create an entry there and return
// its full path, so a call can stand directly in a table row. TearDown removes the folder with
// whatever the test or the loaders left in it.
class FileReadTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // mkdtemp() replaces the six X's in place, so the template has to be a writable array and
        // not a pointer to a literal.
        char tmpl[] = "/tmp/pipoca-read-XXXXXX";
        dir = mkdtemp(tmpl);
    }
    void TearDown() override { fs::remove_all(dir); }
    std::string file(const std::string& name, const std::string& bytes) {
        std::string p = dir + "/" + name;
        // The unnamed stream dies at the end of this statement, which flushes and closes it, so
        // the bytes are on disk before the path is handed out.
        std::ofstream(p, std::ios::binary) << bytes;
        return p;
    }
    // A named pipe with no writer: an ordinary open() of it waits for ever.
    std::string fifo(const std::string& name) {
        std::string p = dir + "/" + name;
        EXPECT_EQ(::mkfifo(p.c_str(), 0644), 0);
        return p;
    }
    std::string dir;
};

// The limit is inclusive: the five bytes of "hello" pass a limit of 5, and the six of "hello!" do
// not.
TEST_F(FileReadTest, OnlyRegularFilesWithinTheLimitAreRead) {
    fs::create_directory(dir + "/folder");
    struct Case {
        std::string path;
        size_t limit;
        ReadStatus status;
        const char* error;
    } cases[] = {
        {file("ok", "hello"), 5, ReadStatus::Ok, ""},
        {file("big", "hello!"), 5, ReadStatus::TooBig, "larger than 5 bytes"},
        {file("empty", ""), 5, ReadStatus::Ok, ""},
        {dir + "/nothing", 5, ReadStatus::Missing, "missing"},
        {dir + "/folder", 5, ReadStatus::NotRegular, "not a regular file (a folder)"},
        {fifo("pipe"), 5, ReadStatus::NotRegular, "not a regular file"},
        {"/dev/zero", 1u << 20, ReadStatus::NotRegular, "not a regular file"},
    };
    for (const auto& c : cases) {
        // Starts with old text so that the last check shows the string being cleared on a refusal
        // too, not left as the caller had it.
        std::string out = "stale";
        FileRead r = readFile(c.path, c.limit, out);
        EXPECT_EQ(r.status, c.status) << c.path;
        EXPECT_EQ(r.error, c.error) << c.path;
        EXPECT_EQ(out, c.status == ReadStatus::Ok
                           ? std::string(c.path == dir + "/ok" ? "hello" : "")
                           : std::string())
            << c.path;
    }
    EXPECT_EQ(byteSize(1u << 20), "1 MiB");
    EXPECT_EQ(byteSize(64u << 10), "64 KiB");
}

// A pipe, a device or a folder where a file is expected: each loader says so once and goes on.
TEST_F(FileReadTest, EveryLoaderRefusesAPipeWithOneErrorLine) {
    // The root is static and outlasts this test, so it is set back to "assets" at the end.
    Assets::setRoot(dir);
    fifo("clip.wav");
    fifo("picture.png");
    fifo("catalogue.json");
    fifo("prefs");
    fifo("settings.ini");
    std::string script = fifo("script.txt");
    LogCapture log;
    // Counts the error lines from index `from` on. Taking the log's size as a mark before each
    // step keeps one loader's errors out of the next one's count.
    auto errorsSince = [&](size_t from) {
        size_t n = 0;
        for (size_t i = from; i < log.lines().size(); ++i)
            n += log.lines()[i].level == LogLevel::Error;
        return n;
    };
    size_t mark = log.lines().size();
    EXPECT_EQ(Assets::clip("clip.wav"), nullptr);
    EXPECT_EQ(errorsSince(mark), 1u);

    mark = log.lines().size();
    auto sprite = Assets::sprite("picture.png");
    // A picture that can't be read still gives a sprite, flagged as missing, whereas a clip gives
    // null. ASSERT is needed because the next line dereferences it.
    ASSERT_NE(sprite, nullptr);
    EXPECT_TRUE(sprite->missing);
    EXPECT_EQ(errorsSince(mark), 1u);

    mark = log.lines().size();
    std::string text;
    EXPECT_FALSE(Assets::readText("catalogue.json", text));
    EXPECT_EQ(errorsSince(mark), 1u);

    mark = log.lines().size();
    Prefs prefs(dir + "/prefs");
    EXPECT_EQ(errorsSince(mark), 1u);
    // The pipe has been moved aside, which frees the path for the regular file that save() makes
    // below.
    EXPECT_EQ(prefs.keptAsidePath(), dir + "/prefs.corrupt-1");
    prefs.setString("lang", "POR");
    EXPECT_TRUE(prefs.save());

    mark = log.lines().size();
    Settings settings;
    EXPECT_FALSE(settings.loadFile(dir + "/settings.ini"));
    EXPECT_EQ(errorsSince(mark), 1u);

    mark = log.lines().size();
    HeadlessBackend hb;
    EXPECT_EQ(runScriptFile(hb, script, dir), 2);
    EXPECT_EQ(runScriptFile(hb, dir, dir), 2);  // a folder is no script either
    // One error from each of the two runs above.
    EXPECT_EQ(errorsSince(mark), 2u);
    Assets::setRoot("assets");
}

TEST_F(FileReadTest, LoadersStateTheirLimits) {
    Assets::setRoot(dir);
    // Larger than any real file of its kind: refused before it is read into memory.
    std::string big(16u << 20, ' ');
    // 16 MiB of spaces plus one more is 16777217 bytes, the smallest size over the limit.
    file("huge.json", big + " ");
    std::string text;
    LogCapture log;
    EXPECT_FALSE(Assets::readText("huge.json", text));
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].text.find("larger than 16 MiB"), std::string::npos);
    EXPECT_TRUE(text.empty());

    std::string prefs = file("prefs", std::string((1u << 20) + 1, 'x'));
    Prefs p(prefs);
    // The same capture is still running, so the line from Prefs is the second, at index 1.
    ASSERT_EQ(log.lines().size(), 2u);
    EXPECT_NE(log.lines()[1].text.find("larger than 1 MiB"), std::string::npos);
    Assets::setRoot("assets");
}

}  // namespace
}  // namespace pipoca::platform
