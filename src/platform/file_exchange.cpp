// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/file_exchange.h"

#include <sys/stat.h>

#include <cstdlib>
#include <sstream>

#include "platform/file_read.h"

namespace pipoca::platform {

namespace {
// Finds the user's downloads folder and answers whether a file asked for by name lies in the
// exchange folder. downloadsFolder tries the environment, then the user-dirs file, then
// ~/Downloads, and settles for the caller's fallback if the chosen path is not an existing folder.
// poll checks the disk once for each ask.
bool isFolder(const std::string& path) {
    struct stat sb;
    return !path.empty() && ::stat(path.c_str(), &sb) == 0 && S_ISDIR(sb.st_mode);
}

// XDG_DOWNLOAD_DIR="$HOME/Downloads" as xdg-user-dirs writes it: a quoted absolute path or one
// that starts with $HOME/.
std::string fromUserDirs(const std::string& file, const std::string& home) {
    std::string text;
    if (!readFile(file, 64u << 10, text).ok()) return "";
    std::istringstream in(text);
    std::string line;
    const std::string key = "XDG_DOWNLOAD_DIR=\"";
    while (std::getline(in, line)) {
        // An empty line fails the comparison first, so back() is not called on it.
        if (line.compare(0, key.size(), key) != 0 || line.back() != '"') continue;
        std::string v = line.substr(key.size(), line.size() - key.size() - 1);
        // Dropping five characters keeps the slash: "$HOME/Music" with home "/home/user" gives
        // "/home/user/Music".
        if (v.compare(0, 6, "$HOME/") == 0) return home.empty() ? "" : home + v.substr(5);
        return v.empty() || v[0] != '/' ? "" : v;
    }
    return "";
}
}  // namespace

FileExchange::Answer FolderExchange::poll(std::string& path) {
    if (asked_.empty()) return Answer::Idle;
    path = outPath(asked_);
    // Cleared before the check, so one ask gets one answer and later polls are Idle.
    asked_.clear();
    struct stat sb;
    return ::stat(path.c_str(), &sb) == 0 && S_ISREG(sb.st_mode) ? Answer::Ready : Answer::Missing;
}

std::string downloadsFolder(const std::string& fallback) {
    const char* env = std::getenv("XDG_DOWNLOAD_DIR");
    // An absolute path here settles the matter: if it is not a folder, the fallback is used and
    // the user-dirs file is not read.
    if (env && env[0] == '/') return isFolder(env) ? env : fallback;
    const char* h = std::getenv("HOME");
    std::string home = h && h[0] == '/' ? h : "";
    const char* config = std::getenv("XDG_CONFIG_HOME");
    std::string dirs = config && config[0] == '/' ? std::string(config) + "/user-dirs.dirs"
                       : !home.empty()            ? home + "/.config/user-dirs.dirs"
                                                  : "";
    std::string found = dirs.empty() ? "" : fromUserDirs(dirs, home);
    if (found.empty() && !home.empty()) found = home + "/Downloads";
    return isFolder(found) ? found : fallback;
}

}  // namespace pipoca::platform
