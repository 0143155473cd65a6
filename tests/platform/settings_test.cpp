// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Settings: where the files are and which wins, what a bad line says, the checked values, the
// web addresses that may open, and writing one key back.

#include "platform/settings.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/log.h"

namespace pipoca::platform {
namespace {

using Kind = SettingSpec::Kind;

// Tests the settings functions on real files, each test in a temporary folder of its own that is
// deleted when the test ends. Files are written there, then loaded into a Settings object that has
// first been told the known keys, and the outcome is read back as values, as captured log lines or
// as the file's new text. Where the code under test looks at environment variables, Env points
// them into the folder and puts them back afterwards. Other tests call the value and address
// checks directly, without any file.
class Folder {
  public:
    Folder() {
        // A writable array, since mkdtemp replaces the six X's in place. It returns a pointer to
        // this same array, so the name is copied into path before the array goes out of scope.
        char tmpl[] = "/tmp/pipoca-settings-XXXXXX";
        path = mkdtemp(tmpl);
    }
    ~Folder() { std::filesystem::remove_all(path); }
    // Takes a path relative to the folder and creates the directories it needs. An existing file
    // is replaced, and the temporary stream closes at the end of its statement, so the text can be
    // read back at once.
    void write(const std::string& rel, const std::string& text) const {
        std::filesystem::create_directories(std::filesystem::path(path + "/" + rel).parent_path());
        std::ofstream(path + "/" + rel) << text;
    }
    // Returns the bytes unchanged, newlines included, so tests can compare whole files. A file
    // that does not exist reads as an empty string.
    std::string read(const std::string& rel) const {
        std::ifstream in(path + "/" + rel);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    std::string path;
};

// Sets an environment variable for the life of the object.
class Env {
  public:
    // The old value is copied, because the pointer from getenv may no longer hold after setenv.
    Env(const char* name, const std::string& value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old, had_ = true;
        ::setenv(name, value.c_str(), 1);
    }
    // A variable that was not set before is removed, not set to empty, since programs can tell the
    // two apart.
    ~Env() {
        if (had_)
            ::setenv(name_, old_.c_str(), 1);
        else
            ::unsetenv(name_);
    }

  private:
    // Only the pointer is kept, so the name must outlive the object; the tests pass string
    // literals.
    const char* name_;
    std::string old_;
    bool had_ = false;
};

// One table of keys for several tests, with every kind they use. The last argument of idle-fps
// lets 0 through as "off" although its range starts at 1; sfx_volume needs no such exception, as
// its range starts at 0.
std::vector<SettingSpec> known() {
    return {SettingSpec::flag("classroom", ""),
            SettingSpec::choice("lang", "", {"ENG", "POR"}),
            SettingSpec::number("idle-fps", "", 1, 60, true),
            SettingSpec::number("sfx_volume", "", 0, 100),
            SettingSpec::address("url_rate", ""),
            SettingSpec::text("renderer", "")};
}

// Keeps the order in which the lines were logged, so a test can match the first error to the first
// bad line. Lines of other levels are left out.
std::vector<std::string> errors(const LogCapture& log) {
    std::vector<std::string> out;
    for (const auto& l : log.lines())
        if (l.level == LogLevel::Error) out.push_back(l.text);
    return out;
}

TEST(Settings, SystemFilesThenTheUsersFileThenTheCommandLineTheLaterWinning) {
    Folder f;
    f.write("etc1/pipoca/settings.ini", "classroom = on\nlang = POR\nsfx_volume = 10\n");
    f.write("etc2/pipoca/settings.ini",
            "classroom = off\nsfx_volume = 20\nurl_rate = https://a.example\n");
    f.write("home/pipoca/settings.ini", "sfx_volume = 30\n");
    // The variable lists folders separated by colons, the most important first. Both Env objects
    // are declared after the folder, so the variables are restored before it is deleted.
    Env dirs("XDG_CONFIG_DIRS", f.path + "/etc1:relative/dir:" + f.path + "/etc2");
    Env home("XDG_CONFIG_HOME", f.path + "/home");
    std::vector<std::string> files = settingsFiles();
    // The first system folder matters most, so it is read last of them; a relative one is
    // not a place to read from.
    EXPECT_THAT(files, ::testing::ElementsAre(f.path + "/etc2/pipoca/settings.ini",
                                              f.path + "/etc1/pipoca/settings.ini",
                                              f.path + "/home/pipoca/settings.ini"));
    EXPECT_EQ(userSettingsFile(), f.path + "/home/pipoca/settings.ini");

    Settings s;
    s.setKnown(known());
    LogCapture log;
    // Each file replaces only the keys it names: sfx_volume goes from 20 to 10 to 30, while
    // url_rate, set in etc2 alone, survives to the end.
    for (const auto& file : files) s.loadFile(file);
    EXPECT_TRUE(s.offer("lang", "ENG", "--set lang=ENG"));
    EXPECT_TRUE(s.getBool("classroom"));   // etc1 over etc2
    EXPECT_EQ(s.get("sfx_volume"), "30");  // the user's over both
    EXPECT_EQ(s.get("lang"), "ENG");       // the command line over all
    EXPECT_EQ(s.get("url_rate"), "https://a.example");
    EXPECT_TRUE(errors(log).empty());
}

TEST(Settings, EveryBadLineSaysFileLineAndKeyAndIsSkipped) {
    Folder f;
    f.write("s.ini",
            "classroom = on\n"                   // 1
            "renderr = software\n"               // 2 unknown
            "[Admin]\n"                          // 3 section
            "idle-fps = 1e-300\n"                // 4 bad
            "idle-fps = 0.0001\n"                // 5 bad
            "lang = xyz\n"                       // 6 bad
            "just words\n"                       // 7 no '='
            "sfx_volume = 40 # soft\n"           // 8 fine, after the section
            "url_rate = file:///etc/passwd\n");  // 9 refused
    Settings s;
    s.setKnown(known());
    LogCapture log;
    EXPECT_FALSE(s.loadFile(f.path + "/s.ini"));
    std::vector<std::string> e = errors(log);
    // An ASSERT, because the checks below index up to e[6] and must not run on a shorter list.
    ASSERT_EQ(e.size(), 7u) << ::testing::PrintToString(e);
    std::string file = f.path + "/s.ini:";
    EXPECT_THAT(e[0], ::testing::HasSubstr(file + "2: unknown key 'renderr'"));
    EXPECT_THAT(e[1], ::testing::HasSubstr(file + "3: section [Admin]"));
    EXPECT_THAT(e[2], ::testing::HasSubstr(file + "4: idle-fps = '1e-300': idle-fps needs"));
    EXPECT_THAT(e[2], ::testing::HasSubstr("1 to 60, or 0 for off"));
    EXPECT_THAT(e[3], ::testing::HasSubstr(file + "5: idle-fps"));
    EXPECT_THAT(e[4], ::testing::HasSubstr(file + "6: lang = 'xyz'"));
    EXPECT_THAT(e[5], ::testing::HasSubstr(file + "7:"));
    EXPECT_THAT(e[6], ::testing::HasSubstr(file + "9: url_rate"));
    EXPECT_TRUE(s.getBool("classroom"));
    // The section heading is an error of its own but does not swallow the keys after it, and the
    // trailing "# soft" is not part of the value.
    EXPECT_EQ(s.get("sfx_volume"), "40");
    EXPECT_FALSE(s.has("renderr"));
    // A refused value leaves the key unset; it is not pulled to the nearest limit.
    EXPECT_FALSE(s.has("idle-fps"));
    EXPECT_FALSE(s.has("lang"));
    EXPECT_FALSE(s.has("url_rate"));
}

TEST(Settings, AByteOrderMarkKeepsTheFirstKey) {
    Folder f;
    // The literal is split after the mark because a hex escape takes every hex digit that follows:
    // joined up, the "c" of classroom would be read as part of \xBF.
    f.write("s.ini",
            "\xEF\xBB\xBF"
            "classroom = on\nsfx_volume = 5\n");
    Settings s;
    s.setKnown(known());
    LogCapture log;
    EXPECT_TRUE(s.loadFile(f.path + "/s.ini"));
    EXPECT_TRUE(s.getBool("classroom"));
    EXPECT_TRUE(errors(log).empty());
}

// whyNot gives the reason a value is refused, so an empty answer means it is accepted. The cases
// sit on and just past the limits: 60 passes and 60.5 does not, and 0.5 fails although 0 is
// allowed. An empty value is fine for an address but not for a number.
TEST(Settings, ValuesAreCheckedByKind) {
    struct Case {
        SettingSpec spec;
        const char* value;
        bool ok;
    } cases[] = {
        {SettingSpec::number("idle-fps", "", 1, 60, true), "30", true},
        {SettingSpec::number("idle-fps", "", 1, 60, true), "0", true},
        {SettingSpec::number("idle-fps", "", 1, 60, true), "1", true},
        {SettingSpec::number("idle-fps", "", 1, 60, true), "60", true},
        {SettingSpec::number("idle-fps", "", 1, 60, true), "60.5", false},
        {SettingSpec::number("idle-fps", "", 1, 60, true), "0.5", false},
        {SettingSpec::number("idle-fps", "", 1, 60, true), "1e-300", false},
        {SettingSpec::number("idle-fps", "", 1, 60, true), "0x10", false},
        {SettingSpec::number("idle-fps", "", 1, 60, true), "inf", false},
        {SettingSpec::number("idle-fps", "", 1, 60, true), "-5", false},
        {SettingSpec::number("idle-fps", "", 1, 60, true), "", false},
        {SettingSpec::number("sfx_volume", "", 0, 100), "0", true},
        {SettingSpec::flag("classroom", ""), "on", true},
        {SettingSpec::flag("classroom", ""), "0", true},
        {SettingSpec::flag("classroom", ""), "maybe", false},
        {SettingSpec::choice("lang", "", {"ENG", "POR"}), "POR", true},
        {SettingSpec::choice("lang", "", {"ENG", "POR"}), "por", false},
        {SettingSpec::address("url_rate", ""), "", true},
        {SettingSpec::address("url_rate", ""), "https://pipoca.kids/a?b=c#d", true},
        {SettingSpec::address("url_rate", ""), "javascript:alert(1)", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Settings::whyNot(c.spec, c.value).empty(), c.ok)
            << c.spec.key << " = '" << c.value << "'";
}

// The scheme must be http or https, in either case, and a host must follow it. A port has to be a
// number, and user names, spaces, quotes and bytes outside ASCII are refused. The empty string is
// no address here, though a setting of that kind may be left empty.
TEST(Settings, OnlyWebAddressesWithAHostMayOpen) {
    struct Case {
        const char* url;
        bool ok;
    } cases[] = {
        {"https://pipoca.kids", true},
        {"http://127.0.0.1:9/rate", true},
        {"HTTPS://Example.org/path?q=1", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"/bin/sh", false},
        {"https://", false},
        {"https:///etc/passwd", false},
        {"https://host:port/", false},
        {"https://user@host/", false},
        {"https://host/a b", false},
        {"https://host/\"quoted\"", false},
        {"https://ex\xC3\xA4mple.org/", false},
        {"ftp://host/", false},
        {"https://-bad.org/", false},
        {"", false},
    };
    for (const auto& c : cases) EXPECT_EQ(isWebAddress(c.url), c.ok) << c.url;
}

TEST(Settings, WritingAKeyKeepsEveryOtherLine) {
    Folder f;
    f.write("s.ini", "# a teacher's notes\nclassroom = on\nsfx_volume = 10 # old\nlang = POR\n");
    // The line is replaced where it stands and loses its "# old" comment; a key not yet in the
    // file, like music_volume next, goes at the end.
    ASSERT_TRUE(writeSetting(f.path + "/s.ini", "sfx_volume", "70"));
    ASSERT_TRUE(writeSetting(f.path + "/s.ini", "music_volume", "20"));
    EXPECT_EQ(
        f.read("s.ini"),
        "# a teacher's notes\nclassroom = on\nsfx_volume = 70\nlang = POR\nmusic_volume = 20\n");
    // A byte-order mark goes, so the first key is found and not written twice.
    f.write("bom.ini", "\xEF\xBB\xBFsfx_volume = 10\n");
    ASSERT_TRUE(writeSetting(f.path + "/bom.ini", "sfx_volume", "70"));
    EXPECT_EQ(f.read("bom.ini"), "sfx_volume = 70\n");
    // A file not there yet, in a folder not there yet.
    ASSERT_TRUE(writeSetting(f.path + "/new/pipoca/settings.ini", "classroom", "off"));
    EXPECT_EQ(f.read("new/pipoca/settings.ini"), "classroom = off\n");
    // No temporary file may be left beside the finished one.
    EXPECT_FALSE(std::filesystem::exists(f.path + "/new/pipoca/settings.ini.tmp"));
}

TEST(Settings, AnOldSettingsFileInTheDataFolderIsMovedOnce) {
    Folder f;
    std::string user = f.path + "/config/pipoca/settings.ini";
    f.write("data/settings.ini", "classroom = on\n");
    LogCapture log;
    // An empty result means there is no old file left for the caller to read, whether it was
    // moved, as here, or was never there.
    EXPECT_EQ(adoptOldSettings(f.path + "/data", user), "");
    EXPECT_FALSE(std::filesystem::exists(f.path + "/data/settings.ini"));
    EXPECT_EQ(f.read("config/pipoca/settings.ini"), "classroom = on\n");
    EXPECT_EQ(log.count("Settings moved from " + f.path + "/data/settings.ini to " + user), 1);
    EXPECT_EQ(adoptOldSettings(f.path + "/data", user), "") << "once";

    // With a user file already there, the old one is read under it this once, then kept aside.
    f.write("data/settings.ini", "sfx_volume = 5\n");
    // The two files are not merged: the old one is renamed and its new path returned, so the
    // caller can load it before the user's file, whose keys then win.
    std::string aside = adoptOldSettings(f.path + "/data", user);
    EXPECT_EQ(aside, f.path + "/data/settings.ini.old");
    EXPECT_EQ(f.read("data/settings.ini.old"), "sfx_volume = 5\n");
    EXPECT_EQ(f.read("config/pipoca/settings.ini"), "classroom = on\n");
    // The renamed file is not picked up again, so its values count for one run only.
    EXPECT_EQ(adoptOldSettings(f.path + "/data", user), "");
}

}  // namespace
}  // namespace pipoca::platform
