// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// String settings from the settings files and the command line (addresses, switches). Read
// once at start, before the first frame; the grown-ups' screen changes them while playing and
// writes each change to the user's file at once.

#include <map>
#include <string>
#include <vector>

namespace pipoca::platform {

// What one key accepts. A settings file or --set offering anything else gets one line.
struct SettingSpec {
    enum class Kind { Bool, Number, Choice, Address, Text };
    std::string key;
    Kind kind = Kind::Text;
    std::string help;  // one line: --help, the man page and the README say the same
    double min = 0, max = 0;
    bool zeroMeansOff = false;         // Number: 0 is allowed outside min..max
    std::vector<std::string> choices;  // Choice

    static SettingSpec flag(std::string key, std::string help) {
        return make(std::move(key), Kind::Bool, std::move(help));
    }
    static SettingSpec number(std::string key, std::string help, double min, double max,
                              bool zeroMeansOff = false) {
        SettingSpec s = make(std::move(key), Kind::Number, std::move(help));
        s.min = min;
        s.max = max;
        s.zeroMeansOff = zeroMeansOff;
        return s;
    }
    static SettingSpec choice(std::string key, std::string help, std::vector<std::string> list) {
        SettingSpec s = make(std::move(key), Kind::Choice, std::move(help));
        s.choices = std::move(list);
        return s;
    }
    static SettingSpec address(std::string key, std::string help) {
        return make(std::move(key), Kind::Address, std::move(help));
    }
    static SettingSpec text(std::string key, std::string help) {
        return make(std::move(key), Kind::Text, std::move(help));
    }

  private:
    static SettingSpec make(std::string key, Kind kind, std::string help) {
        SettingSpec s;
        s.key = std::move(key);
        s.kind = kind;
        s.help = std::move(help);
        return s;
    }
};

class Settings {
  public:
    std::string get(const std::string& key, const std::string& def = "") const {
        auto it = values_.find(key);
        return it == values_.end() ? def : it->second;
    }
    // "1/true/yes/on" and "0/false/no/off"; anything else, or nothing, is `def`.
    bool getBool(const std::string& key, bool def = false) const;
    // Unchecked: code and tests.
    void set(const std::string& key, const std::string& value) { values_[key] = value; }
    bool has(const std::string& key) const { return values_.count(key) != 0; }

    // Once known keys are given, every offered value is checked against them.
    void setKnown(std::vector<SettingSpec> specs) { known_ = std::move(specs); }
    const std::vector<SettingSpec>& known() const { return known_; }
    // Takes the value if its key is known and the value fits; otherwise one error line
    // naming `where` (the file and line, or "--set") and the key, and nothing changes.
    bool offer(const std::string& key, const std::string& value, const std::string& where);
    // Why offer() would refuse it ("unknown key 'x'", "x needs ..."), or "" when it would not.
    std::string refusal(const std::string& key, const std::string& value) const;
    // "key = value" lines, '#' comments, a UTF-8 byte-order mark allowed. Missing file:
    // nothing, silently. Every bad line (no '=', a [section], an unknown key, a bad value)
    // gives one line and is skipped; false if any did.
    bool loadFile(const std::string& path);

    // Why `value` does not fit `spec`, or "" when it does.
    static std::string whyNot(const SettingSpec& spec, const std::string& value);

    // The file a change made while playing is written to (the user's settings file); empty:
    // changes last for the session only.
    void setWritableFile(std::string path) { writable_ = std::move(path); }
    const std::string& writableFile() const { return writable_; }

  private:
    std::string writable_;
    std::map<std::string, std::string> values_;
    std::vector<SettingSpec> known_;
};

// The keys the platform itself reads (renderer, idle-fps, ...), for the known-keys list.
const std::vector<SettingSpec>& platformSettingKeys();
// One of them by key (an empty Text spec for any other key).
SettingSpec platformSetting(const std::string& key);

// A web address the game may hand to the system: http:// or https://, a host of letters,
// digits, dots and dashes (and a port), then a path, with no spaces, quotes or control
// characters anywhere. Nothing else (file:, javascript:, a bare path) is opened.
bool isWebAddress(const std::string& url);

// The settings files in the order they are read, later winning: each folder of
// $XDG_CONFIG_DIRS (default /etc/xdg), least important first, then the user's.
std::vector<std::string> settingsFiles();
// $XDG_CONFIG_HOME/pipoca/settings.ini (default ~/.config/pipoca/settings.ini).
std::string userSettingsFile();

// Sets `key = value` in the file: its line replaced (the last one, if several), or a line
// added, every other line kept as it was; written to a temporary file and renamed over it.
// False, with one error line, if it could not be written.
bool writeSetting(const std::string& path, const std::string& key, const std::string& value);

// A settings.ini left in the data folder by an older version: read under the user's file and
// moved to where the user's file belongs (or kept aside as settings.ini.old when a user file
// exists already), once, with one line saying so. Returns the path to read it from now.
std::string adoptOldSettings(const std::string& dataDir, const std::string& userFile);

}  // namespace pipoca::platform
