// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/settings.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <sstream>

#include "platform/file_read.h"
#include "platform/log.h"
#include "platform/prefs.h"

namespace pipoca::platform {

namespace {

// Reads, checks and writes settings kept as "key = value" lines. loadFile hands each pair to
// offer, which asks refusal for a reason against the value; refusal finds the key's spec and
// leaves the judgement to whyNot. An empty reason means the value fits, and only then is it
// stored, so a later file overrides an earlier one key by key. setKnown has to come before
// loadFile, because with no known keys everything is accepted. writeSetting and adoptOldSettings
// work on the files alone and do not touch the values held in a Settings object.
constexpr size_t kMaxSettingsBytes = 64u << 10;  // a few lines; far more is not a settings file

// The carriage return is in the set so that files with Windows line ends read the same. "  on "
// gives a = 2 and b = 3, so two characters are kept; a blank string leaves a at npos and is
// answered before b is used.
std::string trim(const std::string& s) {
    size_t a = s.find_first_not_of(" \t\r");
    size_t b = s.find_last_not_of(" \t\r");
    return a == std::string::npos ? std::string() : s.substr(a, b - a + 1);
}

// Exact, lower-case matches only: "True" is neither true nor false, so getBool falls back to its
// default and whyNot refuses it.
bool isTrue(const std::string& v) {
    return v == "1" || v == "true" || v == "yes" || v == "on";
}
bool isFalse(const std::string& v) {
    return v == "0" || v == "false" || v == "no" || v == "off";
}

// A stream drops trailing zeros, so a limit of 60.0 reads "60" in an error line where
// std::to_string would print "60.000000".
std::string numberText(double v) {
    std::ostringstream o;
    o << v;
    return o.str();
}

// Strips a UTF-8 byte-order mark: editors on other systems start a file with one.
void dropBom(std::string& bytes) {
    // compare() on a string shorter than three bytes compares what there is, so an empty file
    // passes through unharmed.
    if (bytes.compare(0, 3, "\xEF\xBB\xBF") == 0) bytes.erase(0, 3);
}

// A bare file name lives in the current folder, hence ".".
std::string parentOf(const std::string& path) {
    auto slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string(".") : path.substr(0, slash);
}

bool writeWhole(const std::string& path, const std::string& bytes, std::string& failure) {
    if (!writeFileAtomic(path, bytes, failure)) return false;
#ifdef __EMSCRIPTEN__
    // In the browser the page may supply a hook that is told about new data. It is called only
    // after a write that succeeded, and a page without the hook is fine.
    EM_ASM({
        if (Module.pipocaStoreData) Module.pipocaStoreData();
    });
#endif
    return true;
}

}  // namespace

// A missing key reads as "", which is neither true nor false, so it ends at `def` just like an
// unrecognised word.
bool Settings::getBool(const std::string& key, bool def) const {
    auto v = get(key, "");
    if (isTrue(v)) return true;
    if (isFalse(v)) return false;
    return def;
}

// The reason is a fragment starting with "needs", because refusal() puts the key in front of it.
std::string Settings::whyNot(const SettingSpec& spec, const std::string& value) {
    using Kind = SettingSpec::Kind;
    switch (spec.kind) {
        case Kind::Bool:
            if (isTrue(value) || isFalse(value)) return "";
            return "needs on or off (1/0, true/false, yes/no)";
        case Kind::Number: {
            // Built before parsing since two refusals below share it. For idle-fps it reads "a
            // number from 1 to 60, or 0 for off".
            std::string range = "a number from " + numberText(spec.min) + " to " +
                                numberText(spec.max) + (spec.zeroMeansOff ? ", or 0 for off" : "");
            const char* s = value.c_str();
            char* end = nullptr;
            // strtod sets errno on overflow but never clears it, so an old error would otherwise
            // refuse a good number.
            errno = 0;
            double v = std::strtod(s, &end);
            // Plain decimals only: no hex, no exponents, no "inf".
            bool plain =
                !value.empty() && value.find_first_not_of("0123456789.-") == std::string::npos;
            // The character test alone lets "1.2.3" or "1-2" through; strtod stops early on those,
            // so `end` falls short of the string's end and they are refused.
            if (!plain || end != s + value.size() || errno != 0 || !std::isfinite(v))
                return "needs " + range;
            // Tested before the range, which usually excludes it: with 1 to 60, 0 passes here
            // while 0.5 is refused below.
            if (spec.zeroMeansOff && v == 0) return "";
            if (v < spec.min || v > spec.max) return "needs " + range;
            return "";
        }
        case Kind::Choice: {
            std::string list;
            // The list grows while searching, so by the time no choice has matched it names them
            // all, such as "wait, poll".
            for (const auto& c : spec.choices) {
                if (c == value) return "";
                list += (list.empty() ? "" : ", ") + c;
            }
            return "needs one of " + list;
        }
        case Kind::Address:
            // Empty hides the button it belongs to.
            if (value.empty() || isWebAddress(value)) return "";
            return "needs an https:// or http:// address with a host (or nothing, to hide "
                   "its button)";
        case Kind::Text:
            return "";
    }
    return "";
}

// An empty known list switches checking off altogether. Otherwise the first spec with this key
// decides: idle-fps given 90 yields "idle-fps = '90': idle-fps needs a number from 1 to 60, or 0
// for off".
std::string Settings::refusal(const std::string& key, const std::string& value) const {
    if (known_.empty()) return "";
    for (const SettingSpec& spec : known_) {
        if (spec.key != key) continue;
        std::string why = whyNot(spec, value);
        return why.empty() ? "" : key + " = '" + value + "': " + key + " " + why;
    }
    return "unknown key '" + key + "' (pipoca --help lists the settings)";
}

// A refused value leaves whatever an earlier file set for the key in place.
bool Settings::offer(const std::string& key, const std::string& value, const std::string& where) {
    std::string why = refusal(key, value);
    if (!why.empty()) {
        Log::error("Settings " + where + ": " + why + "; ignored");
        return false;
    }
    set(key, value);
    return true;
}

bool Settings::loadFile(const std::string& path) {
    std::string bytes;
    FileRead r = readFile(path, kMaxSettingsBytes, bytes);
    // Tested before the general failure, since a file that does not exist is normal and must not
    // log an error.
    if (r.status == ReadStatus::Missing) return false;
    if (!r.ok()) {
        Log::error("Settings " + path + " ignored: " + r.error);
        return false;
    }
    dropBom(bytes);
    std::istringstream in(bytes);
    std::string line;
    int n = 0;
    // A bad line only clears this flag; reading goes on, so one mistake does not cost the settings
    // after it.
    bool ok = true;
    while (std::getline(in, line)) {
        ++n;
        std::string where = path + ":" + std::to_string(n);
        // A '#' starts a comment wherever it stands, so no value read from a file can contain one.
        auto hash = line.find('#');
        if (hash != std::string::npos) line = line.substr(0, hash);
        line = trim(line);
        if (line.empty()) continue;
        if (line.front() == '[') {
            // One flat list of keys: a section would suggest its keys mean something else.
            Log::error("Settings " + where + ": section " + line +
                       " ignored (the file has no sections; the keys after it are read as usual)");
            ok = false;
            continue;
        }
        auto eq = line.find('=');
        // The line is already trimmed, so an '=' at position 0 means the key is empty.
        if (eq == std::string::npos || eq == 0) {
            Log::error("Settings " + where + ": '" + line + "' ignored: expected key = value");
            ok = false;
            continue;
        }
        // Only the first '=' separates, so a value may hold more of them, as a web address with a
        // query does. An empty value is passed on too; whether it fits depends on the key's kind.
        if (!offer(trim(line.substr(0, eq)), trim(line.substr(eq + 1)), where)) ok = false;
    }
    return ok;
}

// Built on the first call and kept until the program ends, so callers may hold on to the
// reference.
const std::vector<SettingSpec>& platformSettingKeys() {
    static const std::vector<SettingSpec> keys = {
        SettingSpec::text(
            "renderer",
            "an SDL render driver (software, opengl, opengles2); without a GPU the game picks "
            "software; a name SDL does not have is said so and one is picked"),
        SettingSpec::number(
            "idle-fps",
            "frames a second while nobody touches the screen (software renderer only), 1 to 60, "
            "or 0 for every frame; default 30",
            1, 60, true),
        SettingSpec::choice(
            "frame-loop",
            "wait (draw only what changed, sleep while still) or poll (a frame every period)",
            {"wait", "poll"}),
        SettingSpec::flag("report-first-frame",
                          "print the time to the first frame drawn (for the startup measure)"),
    };
    return keys;
}

SettingSpec platformSetting(const std::string& key) {
    for (const auto& k : platformSettingKeys())
        if (k.key == key) return k;
    SettingSpec any;
    any.key = key;
    return any;
}

bool isWebAddress(const std::string& url) {
    // Everything outside printable ASCII is refused across the whole address, path included, so an
    // international host name passes only in its ASCII form.
    for (unsigned char c : url)
        if (c <= 0x20 || c >= 0x7f || c == '"' || c == '\'' || c == '<' || c == '>' || c == '\\' ||
            c == '`')
            return false;
    size_t start = 0;
    auto lower = [](std::string s) {
        for (char& c : s)
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        return s;
    };
    if (lower(url.substr(0, 8)) == "https://")
        start = 8;
    else if (lower(url.substr(0, 7)) == "http://")
        start = 7;
    else
        return false;
    size_t end = url.find_first_of("/?#", start);
    std::string authority =
        url.substr(start, end == std::string::npos ? std::string::npos : end - start);
    std::string host = authority;
    // Splitting at the first colon puts any further colon into the port, where the digit test
    // refuses it; that rules out "user:password@host" and bracketed IPv6 addresses.
    if (auto colon = authority.find(':'); colon != std::string::npos) {
        host = authority.substr(0, colon);
        std::string port = authority.substr(colon + 1);
        if (port.empty() || port.size() > 5 ||
            port.find_first_not_of("0123456789") != std::string::npos)
            return false;
    }
    if (host.empty() || host.front() == '.' || host.front() == '-' || host.back() == '-')
        return false;
    for (char c : host)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
              c == '.' || c == '-'))
            return false;
    return true;
}

std::vector<std::string> settingsFiles() {
    std::vector<std::string> dirs;
    const char* sys = std::getenv("XDG_CONFIG_DIRS");
    // A variable set to nothing counts as unset.
    std::string list = sys && *sys ? sys : "/etc/xdg";
    std::stringstream in(list);
    std::string dir;
    // Relative entries are not paths the XDG base directory rules allow: skipped.
    while (std::getline(in, dir, ':'))
        if (!dir.empty() && dir[0] == '/') dirs.push_back(dir);
    // With "/a:/b" the order is /b, /a, then the user's file, so the user's values win over both.
    std::vector<std::string> files;
    // The first folder is the most important, so it is read last.
    for (auto it = dirs.rbegin(); it != dirs.rend(); ++it)
        files.push_back(*it + "/pipoca/settings.ini");
    files.push_back(userSettingsFile());
    return files;
}

// A relative XDG_CONFIG_HOME is passed over in favour of HOME. With neither usable, the path is
// relative to the working directory.
std::string userSettingsFile() {
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    if (xdg && xdg[0] == '/') return std::string(xdg) + "/pipoca/settings.ini";
    const char* home = std::getenv("HOME");
    if (home && home[0]) return std::string(home) + "/.config/pipoca/settings.ini";
    return "pipoca-config/settings.ini";
}

// Neither key nor value is checked here; a caller that needs the check asks refusal() first.
bool writeSetting(const std::string& path, const std::string& key, const std::string& value) {
    std::string bytes;
    FileRead r = readFile(path, kMaxSettingsBytes, bytes);
    // A file that exists but can't be read is left alone: going on would replace all of it with
    // this single line. A missing file simply starts empty.
    if (!r.ok() && r.status != ReadStatus::Missing) {
        Log::error("Settings " + path + " not changed: " + r.error);
        return false;
    }
    dropBom(bytes);  // or the first key would not be found, and be written twice
    std::vector<std::string> lines;
    std::istringstream in(bytes);
    std::string line;
    int last = -1;
    while (std::getline(in, line)) {
        // Only the part before '#' is searched, so a commented-out "# key = x" is not taken for
        // the setting, while the full line is what gets kept.
        std::string body = line.substr(0, line.find('#'));
        auto eq = body.find('=');
        // There is no early exit: loadFile lets the last line for a key win, so that is the one
        // whose replacement takes effect. The index is taken before the line is added, so it
        // points at this line.
        if (eq != std::string::npos && trim(body.substr(0, eq)) == key)
            last = static_cast<int>(lines.size());
        lines.push_back(line);
    }
    // Replaces the whole line, including a comment that stood at its end.
    std::string mine = key + " = " + value;
    if (last >= 0)
        lines[static_cast<size_t>(last)] = mine;
    else
        lines.push_back(mine);
    std::string out;
    for (const auto& l : lines) out += l + "\n";
    // Needed on a first change, when the folder for the user's file may not exist yet.
    makeDirectories(parentOf(path));
    std::string failure;
    if (!writeWhole(path, out, failure)) {
        Log::error("Settings " + path + " not changed: " + failure);
        return false;
    }
    return true;
}

// An empty result means there is no separate file to read: none was found, it is the user's file
// itself, or its contents are now at `userFile`. Otherwise the result is the path that still has
// to be read.
std::string adoptOldSettings(const std::string& dataDir, const std::string& userFile) {
    std::string old = dataDir + "/settings.ini";
    struct stat st {};
    if (::stat(old.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return "";
    if (old == userFile) return "";
    if (::stat(userFile.c_str(), &st) != 0) {
        // rename() does not create folders, so the destination's must be there first.
        makeDirectories(parentOf(userFile));
        std::string bytes, failure;
        bool moved = ::rename(old.c_str(), userFile.c_str()) == 0;
        // Another file system: copied, then the old one goes.
        if (!moved && readFile(old, kMaxSettingsBytes, bytes).ok() &&
            writeWhole(userFile, bytes, failure)) {
            ::unlink(old.c_str());
            moved = true;
        }
        if (moved) {
            Log::info("Settings moved from " + old + " to " + userFile);
            return "";
        }
        Log::error("Settings " + old + " could not be moved to " + userFile + "; read from " +
                   "where it is");
        return old;
    }
    // Both exist: the old one is read under the user's this once, then kept aside.
    std::string aside = old + ".old";
    // Once renamed, the next start no longer finds an old file, which is what makes this happen
    // once. An earlier settings.ini.old is replaced.
    if (::rename(old.c_str(), aside.c_str()) != 0) {
        Log::error("Settings " + old + " could not be kept aside: " + std::strerror(errno));
        // Still read from its old place, so a failed rename does not lose the values; the next
        // start tries again.
        return old;
    }
    Log::info("Settings " + old + " read under " + userFile + " and kept aside as " + aside + "; " +
              userFile + " is the one to edit");
    return aside;
}

}  // namespace pipoca::platform
