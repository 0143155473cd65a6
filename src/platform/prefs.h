// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The persistent key-value store of ints and strings (the game's progress and language).
// Main thread only. Never crashes and never loses the last good file: a bad file found on
// load is moved aside (to "<path>.corrupt-N") with one error line, and save() replaces the
// file atomically. When the folder can't be written the values live on in memory and only
// the first failing save logs.

#include <map>
#include <string>

namespace pipoca::platform {

class Prefs {
  public:
    // Loads `path` at once. An empty path keeps everything in memory (save() does nothing).
    explicit Prefs(std::string path);

    int getInt(const std::string& key, int def = 0) const;
    std::string getString(const std::string& key, const std::string& def = "") const;
    // A key holds one type; setting the other type replaces it.
    void setInt(const std::string& key, int value);
    void setString(const std::string& key, const std::string& value);
    bool hasKey(const std::string& key) const;
    void deleteKey(const std::string& key);
    void deleteAll();

    // Writes every value to a temporary file in the same folder, syncs it and renames it over
    // the old file. Creates the folder if needed. False if the values could not be stored.
    bool save();

    const std::string& path() const { return path_; }
    // Where a bad file found on load was moved; empty if none.
    const std::string& keptAsidePath() const { return keptAside_; }

    // The file's format in memory, for tests and the fuzzer: parseBytes replaces the values
    // only when the whole text is valid (false and the reason otherwise).
    bool parseBytes(const std::string& bytes, std::string& error) { return parse(bytes, error); }
    std::string serialize() const;

  private:
    struct Value {
        bool isInt = false;
        int i = 0;
        std::string s;
    };
    void load();
    bool clearTemporary();
    bool parse(const std::string& bytes, std::string& error);

    std::string path_;
    std::map<std::string, Value> values_;
    std::string keptAside_;
    bool savesBlocked_ = false;  // a bad file could not be moved aside: never write over it
    bool saveFailing_ = false;   // the last save failed and said so
};

// mkdir -p. True if the folder exists afterwards; no log line.
bool makeDirectories(const std::string& path);
// Writes to a temporary file beside `path` (making its folders), syncs it and renames it over:
// a kill leaves the old file or the new one. False and the reason in `error`.
bool writeFileAtomic(const std::string& path, const std::string& bytes, std::string& error);
// Tells the page that the data folder changed, so it copies the folder to IndexedDB (a
// browser keeps files in memory only); nothing to do on the desktop.
void dataFolderChanged();
// Can the game keep files in dir? It must be a folder in which a file can really be written
// (checked by writing one and removing it); false with the reason otherwise.
bool checkWritableFolder(const std::string& dir, std::string& why);
// $XDG_DATA_HOME/pipoca, else $HOME/.local/share/pipoca, else ./pipoca-data.
std::string defaultDataDir();

}  // namespace pipoca::platform
