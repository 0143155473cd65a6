// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/prefs.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/file_read.h"
#include "platform/log.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace pipoca::platform {
namespace {

// File layout, one record a line, fields split by tabs:
//   pipoca-prefs 1
//   i <key> <int>          s <key> <string>
//   end <record count> <crc32 of every byte before this line, 8 hex digits>
// A file is accepted only if it ends with a complete end line, so any cut is caught.
constexpr const char* kHeader = "pipoca-prefs 1\n";
// A real file holds a few dozen short records; anything this large is not ours.
constexpr size_t kMaxPrefsBytes = 1u << 20;

// Keeps typed preferences in memory and stores them as checksummed text. The constructor loads the
// file through parse, the getters and setters work on the map alone, and nothing reaches the disk
// until save. A save writes a temporary file and renames it over the real one, so a reader finds
// the old contents or the new. A bad file is moved aside at load; if it can't be, savesBlocked_
// makes save refuse, so that it isn't overwritten. The free functions at the end do the same kind
// of work for folders and other files.
uint32_t crc32(const char* data, size_t size) {
    static uint32_t table[256];
    static bool ready = false;
    if (!ready) {
        for (uint32_t i = 0; i < 256; ++i) {
            uint32_t c = i;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            table[i] = c;
        }
        ready = true;
    }
    uint32_t c = 0xFFFFFFFFu;
    for (size_t i = 0; i < size; ++i)
        c = table[(c ^ static_cast<uint8_t>(data[i])) & 0xff] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

// No raw tab or line break survives in a field, so parse can split on them before it undoes any
// escape. The backslash is doubled so that a typed backslash followed by n doesn't come back as a
// line break.
void escapeInto(std::string& out, const std::string& s) {
    for (char c : s) {
        switch (c) {
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            case '\0':
                out += "\\0";
                break;
            default:
                out += c;
        }
    }
}

// The inverse of escapeInto. An unknown escape, or a backslash with nothing after it, is refused;
// the output may then hold part of the text.
bool unescape(const std::string& in, std::string& out) {
    out.clear();
    for (size_t i = 0; i < in.size(); ++i) {
        char c = in[i];
        if (c != '\\') {
            out += c;
            continue;
        }
        if (++i == in.size()) return false;
        switch (in[i]) {
            case '\\':
                out += '\\';
                break;
            case 'n':
                out += '\n';
                break;
            case 'r':
                out += '\r';
                break;
            case 't':
                out += '\t';
                break;
            case '0':
                out += '\0';
                break;
            default:
                return false;
        }
    }
    return true;
}

// Strict: optional '-', digits only, within 32 bits.
bool parseInt(const std::string& s, long long lo, long long hi, long long& out) {
    size_t i = s.size() > 0 && s[0] == '-' ? 1 : 0;
    // A lone '-' or an empty string has no digits. Ten digits are enough for any 32-bit value, and
    // 9999999999 still fits a long long, so the loop below can't overflow before the range test.
    if (i == s.size() || s.size() - i > 10) return false;
    long long v = 0;
    for (size_t k = i; k < s.size(); ++k) {
        if (s[k] < '0' || s[k] > '9') return false;
        v = v * 10 + (s[k] - '0');
    }
    if (i) v = -v;
    if (v < lo || v > hi) return false;
    out = v;
    return true;
}

// "/a/b" gives "/a", "/a" gives "/", and a bare name gives ".".
std::string dirName(const std::string& path) {
    size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// Looks at the name itself and not at what a link points to, so a dangling link counts as taken.
// Any lstat failure reads as absent.
bool pathExists(const std::string& path) {
    struct stat st;
    return ::lstat(path.c_str(), &st) == 0;
}

// A write may take just part of the bytes, so it goes on from where the last one stopped. A signal
// means another try; a write of 0 bytes counts as failure, or the loop could spin for ever.
bool writeAll(int fd, const std::string& bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

}  // namespace

// An empty path means preferences in memory alone: nothing is loaded, and save reports success
// without writing.
Prefs::Prefs(std::string path) : path_(std::move(path)) {
    if (!path_.empty()) load();
}

// A key held as a string gives the default here, as a missing one does; nothing is converted.
// getString mirrors this.
int Prefs::getInt(const std::string& key, int def) const {
    auto it = values_.find(key);
    return it != values_.end() && it->second.isInt ? it->second.i : def;
}

std::string Prefs::getString(const std::string& key, const std::string& def) const {
    auto it = values_.find(key);
    return it != values_.end() && !it->second.isInt ? it->second.s : def;
}

// Replaces a string under the same key too: the type changes and the old text is dropped.
void Prefs::setInt(const std::string& key, int value) {
    Value& v = values_[key];
    v.isInt = true;
    v.i = value;
    v.s.clear();
}

void Prefs::setString(const std::string& key, const std::string& value) {
    Value& v = values_[key];
    v.isInt = false;
    v.i = 0;
    v.s = value;
}

// True for either type, so getInt can still return its default for a key that exists.
bool Prefs::hasKey(const std::string& key) const {
    return values_.count(key) != 0;
}
void Prefs::deleteKey(const std::string& key) {
    values_.erase(key);
}
void Prefs::deleteAll() {
    values_.clear();
}

// The map is walked in key order, so the same values give the same bytes whatever order they were
// set in.
std::string Prefs::serialize() const {
    std::string out = kHeader;
    for (const auto& [key, v] : values_) {
        out += v.isInt ? "i\t" : "s\t";
        escapeInto(out, key);
        out += '\t';
        if (v.isInt)
            out += std::to_string(v.i);
        else
            escapeInto(out, v.s);
        out += '\n';
    }
    char end[64];
    // The checksum is taken before the end line is appended, over the header and the records. Two
    // records give an end line with the count 2 and eight hex digits.
    std::snprintf(end, sizeof end, "end\t%zu\t%08x\n", values_.size(),
                  static_cast<unsigned>(crc32(out.data(), out.size())));
    return out + end;
}

// Records gather in a local map that replaces values_ only once the end line has passed every
// check, so a failed parse leaves the current values alone.
bool Prefs::parse(const std::string& bytes, std::string& error) {
    std::map<std::string, Value> values;
    size_t headerLen = std::strlen(kHeader);
    if (bytes.compare(0, headerLen, kHeader) != 0) {
        // 13 is the length of the header up to its version number, so "pipoca-prefs 2" is told
        // apart from a file of another kind.
        error = bytes.compare(0, 13, "pipoca-prefs ") == 0 ? "unsupported version" : "bad header";
        return false;
    }
    size_t pos = headerLen;
    size_t records = 0;
    int lineNo = 1;
    while (true) {
        ++lineNo;
        size_t nl = bytes.find('\n', pos);
        if (nl == std::string::npos) {
            error = "no end marker (file cut short)";
            return false;
        }
        std::string line = bytes.substr(pos, nl - pos);
        size_t t1 = line.find('\t');
        // A line needs exactly two tabs. When the first is missing the second search is skipped,
        // since npos + 1 would wrap to 0 and search from the start.
        size_t t2 = t1 == std::string::npos ? t1 : line.find('\t', t1 + 1);
        if (t2 == std::string::npos || line.find('\t', t2 + 1) != std::string::npos) {
            error = "line " + std::to_string(lineNo) + " is malformed";
            return false;
        }
        std::string tag = line.substr(0, t1);
        std::string a = line.substr(t1 + 1, t2 - t1 - 1);
        std::string b = line.substr(t2 + 1);
        if (tag == "end") {
            long long count = 0, crc = 0;
            // The count is of lines read, not of distinct keys: a key given twice counts as 2,
            // though the later value replaces the earlier.
            if (!parseInt(a, 0, 0x7fffffff, count) || static_cast<size_t>(count) != records) {
                error = "end marker does not match the records (file cut short?)";
                return false;
            }
            bool hex = b.size() == 8;
            // Checked digit by digit because strtoll would also take leading spaces, a sign or a
            // shorter number.
            for (char c : b) hex = hex && std::isxdigit(static_cast<unsigned char>(c));
            crc = hex ? std::strtoll(b.c_str(), nullptr, 16) : -1;
            // The position still marks the start of the end line, so this covers the same bytes
            // that serialize summed.
            if (!hex || static_cast<uint32_t>(crc) != crc32(bytes.data(), pos)) {
                error = "checksum mismatch";
                return false;
            }
            if (nl + 1 != bytes.size()) {
                error = "data after the end marker";
                return false;
            }
            values_ = std::move(values);
            return true;
        }
        Value v;
        std::string key;
        if ((tag != "i" && tag != "s") || !unescape(a, key)) {
            error = "line " + std::to_string(lineNo) + " is malformed";
            return false;
        }
        if (tag == "i") {
            long long n = 0;
            if (!parseInt(b, INT32_MIN, INT32_MAX, n)) {
                error = "line " + std::to_string(lineNo) + " has a bad number";
                return false;
            }
            v.isInt = true;
            v.i = static_cast<int>(n);
        } else if (!unescape(b, v.s)) {
            error = "line " + std::to_string(lineNo) + " has a bad escape";
            return false;
        }
        values[key] = std::move(v);
        ++records;
        pos = nl + 1;
    }
}

// A save cut short by a kill leaves its temporary file (the real file is still whole): it
// goes. Something that can't be removed there, a folder say, would fail every save of the
// session: it is moved aside instead. True if the way is clear.
bool Prefs::clearTemporary() {
    std::string tmp = path_ + ".tmp";
    if (!pathExists(tmp) || ::unlink(tmp.c_str()) == 0) return true;
    // Kept now, because the calls below overwrite errno and both messages need the first cause.
    std::string why = std::strerror(errno);
    for (int n = 1; n < 1000; ++n) {
        std::string aside = tmp + ".aside-" + std::to_string(n);
        if (pathExists(aside)) continue;
        if (::rename(tmp.c_str(), aside.c_str()) != 0) break;
        Log::error("Couldn't remove " + tmp + " (" + why +
                   "), which is in the way of saving; moved it to " + aside);
        return true;
    }
    Log::error("Couldn't remove " + tmp + " (" + why +
               ") nor move it aside: " + std::strerror(errno));
    return false;
}

void Prefs::load() {
    // Done before the read, so a leftover goes even when there is no preferences file. The result
    // isn't needed here: a way still blocked shows when save opens the temporary file.
    clearTemporary();

    std::string bytes, reason;
    FileRead r = readFile(path_, kMaxPrefsBytes, bytes);
    // No file yet (first run, or no folder yet) is the normal case, not an error.
    if (r.status == ReadStatus::Missing) return;
    // A file that can't be read and one that doesn't parse are treated alike from here on; they
    // differ only in the reason logged.
    if (!r.ok())
        reason = r.status == ReadStatus::Failed ? "unreadable: " + r.error : r.error;
    else if (parse(bytes, reason))
        return;

    values_.clear();
    std::string aside;
    // Takes the first free name, since rename would replace an earlier kept copy: with .corrupt-1
    // present the file becomes .corrupt-2. After 999 kept files it gives up.
    for (int n = 1; n < 1000; ++n) {
        std::string candidate = path_ + ".corrupt-" + std::to_string(n);
        if (!pathExists(candidate)) {
            aside = candidate;
            break;
        }
    }
    if (!aside.empty() && ::rename(path_.c_str(), aside.c_str()) == 0) {
        keptAside_ = aside;
        Log::error("Preferences file " + path_ + " is bad (" + reason + "); kept it as " + aside +
                   " and started from defaults");
        return;
    }
    std::string why = aside.empty() ? "too many kept files" : std::strerror(errno);
    // The bad file is still at the real path, and the rename in save would destroy it.
    savesBlocked_ = true;
    Log::error("Preferences file " + path_ + " is bad (" + reason +
               ") and could not be moved aside (" + why +
               "); started from defaults and will not write over it");
}

bool Prefs::save() {
    if (path_.empty()) return true;
    if (savesBlocked_) return false;
    std::string bytes = serialize();
    // Beside the real file, so that the rename stays within one file system and can replace it in
    // a single step.
    std::string tmp = path_ + ".tmp";
    std::string dir = dirName(path_);
    std::string failure;
    if (!makeDirectories(dir)) {
        failure = "cannot create the folder " + dir + ": " + std::strerror(errno);
    } else {
        int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        // Something put there since the start (a folder) is moved aside, once.
        if (fd < 0 && errno == EISDIR && clearTemporary())
            fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (fd < 0) {
            failure = std::string("cannot create ") + tmp + ": " + std::strerror(errno);
        } else {
            // The data must be on disk before the rename. In the other order a power cut could
            // leave the real name on an empty or partial file.
            bool ok = writeAll(fd, bytes) && ::fsync(fd) == 0;
            // Read before close, which may change errno. A failing close can itself report a lost
            // write, but it doesn't hide an earlier error.
            int err = errno;
            if (::close(fd) != 0 && ok) {
                ok = false;
                err = errno;
            }
            if (!ok) {
                failure = std::string("cannot write ") + tmp + ": " + std::strerror(err);
            } else if (::rename(tmp.c_str(), path_.c_str()) != 0) {
                failure = std::string("cannot replace the file: ") + std::strerror(errno);
            }
            // Covers a failed rename as well as a failed write, so neither leaves the temporary
            // file behind.
            if (!failure.empty()) ::unlink(tmp.c_str());
        }
    }
    if (!failure.empty()) {
        // A run of failures is logged once, at its first; the next successful save clears the
        // flag, so a later failure is logged again.
        if (!saveFailing_)
            Log::error("Couldn't save preferences to " + path_ + " (" + failure +
                       "); keeping the values in memory");
        saveFailing_ = true;
        return false;
    }
    // Make the rename itself durable; failure here leaves a good file either way.
    int dfd = ::open(dir.c_str(), O_RDONLY | O_CLOEXEC);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    saveFailing_ = false;
#ifdef __EMSCRIPTEN__
    // In the browser the folder lives in memory over IndexedDB: copy the new file there.
    EM_ASM({
        if (Module.pipocaStoreData) Module.pipocaStoreData();
    });
#endif
    return true;
}

// Creates each leading part in turn: "/a/b" makes "/a", then "/a/b". Starting at 1 keeps a leading
// slash from giving an empty part. Callers read errno for the reason when this fails.
bool makeDirectories(const std::string& path) {
    if (path.empty()) return false;
    struct stat st;
    for (size_t i = 1; i <= path.size(); ++i) {
        if (i != path.size() && path[i] != '/') continue;
        std::string part = path.substr(0, i);
        // EEXIST is also what mkdir gives when a plain file has the name, so the whole path is
        // checked again after the loop.
        if (::mkdir(part.c_str(), 0755) != 0 && errno != EEXIST) return false;
    }
    if (::stat(path.c_str(), &st) != 0) return false;
    if (!S_ISDIR(st.st_mode)) {
        // The stat succeeded and set no error, so the reason is supplied for the caller's message.
        errno = ENOTDIR;
        return false;
    }
    return true;
}

bool checkWritableFolder(const std::string& dir, std::string& why) {
    struct stat st;
    if (::stat(dir.c_str(), &st) != 0) {
        why = std::strerror(errno);
        return false;
    }
    if (!S_ISDIR(st.st_mode)) {
        why = "not a folder";
        return false;
    }
    // Permission bits say little (root, read-only mounts, /proc): only a real file tells.
    std::string probe = dir + "/.pipoca-write-check-" + std::to_string(::getpid());
    // O_EXCL makes the check fail if the name is taken, so no existing file is emptied; the
    // process id keeps two running copies apart.
    int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) {
        why = std::string("cannot write in it: ") + std::strerror(errno);
        return false;
    }
    // Creating a file can work on a full disk where writing doesn't, so a few bytes are written
    // too. The error is saved before the clean-up calls can change it.
    bool ok = writeAll(fd, "ok\n");
    int err = errno;
    ::close(fd);
    ::unlink(probe.c_str());
    if (!ok) {
        why = std::string("cannot write in it: ") + std::strerror(err);
        return false;
    }
    return true;
}

// XDG_DATA_HOME counts only as an absolute path: "/d" gives "/d/pipoca", while a relative one
// falls through to HOME. With neither, the folder is relative to the working directory.
std::string defaultDataDir() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && xdg[0] == '/') return std::string(xdg) + "/pipoca";
    const char* home = std::getenv("HOME");
    if (home && home[0]) return std::string(home) + "/.local/share/pipoca";
    return "pipoca-data";
}

// Lets code that changed files in the data folder by other means ask the page to store them;
// outside the browser it does nothing.
void dataFolderChanged() {
#ifdef __EMSCRIPTEN__
    EM_ASM({
        if (Module.pipocaStoreData) Module.pipocaStoreData();
    });
#endif
}

// The same steps as Prefs::save for any file: temporary file, fsync, close, rename. A failure
// before or at the rename leaves the old file at the path as it was. It doesn't ask the browser
// page to store the result; dataFolderChanged does that.
bool writeFileAtomic(const std::string& path, const std::string& bytes, std::string& error) {
    auto slash = path.rfind('/');
    std::string dir = slash == std::string::npos ? "." : (slash == 0 ? "/" : path.substr(0, slash));
    if (!makeDirectories(dir)) {
        error = "cannot create the folder " + dir + ": " + std::strerror(errno);
        return false;
    }
    std::string tmp = path + ".tmp";
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = "cannot create " + tmp + ": " + std::strerror(errno);
        return false;
    }
    bool ok = true;
    size_t done = 0;
    while (ok && done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0)
            ok = false;
        else
            done += static_cast<size_t>(n);
    }
    ok = ok && ::fsync(fd) == 0;
    int err = errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        err = errno;
    }
    if (!ok || ::rename(tmp.c_str(), path.c_str()) != 0) {
        // If the writing went well it was the rename that failed, and errno is its own; otherwise
        // the error saved before close is the one to report.
        error = "cannot write " + path + ": " + std::strerror(ok ? errno : err);
        ::unlink(tmp.c_str());
        return false;
    }
    // Syncing the folder makes the rename last through a power cut. Its result is ignored, because
    // the new file is already whole and in place.
    int dfd = ::open(dir.c_str(), O_RDONLY | O_CLOEXEC);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    return true;
}

}  // namespace pipoca::platform
