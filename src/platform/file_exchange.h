// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How a grown-up takes a file out of the game and gives one back, with no command line: on the
// desktop one known file name in a folder they can find (their Downloads folder); in a browser a
// download, and a file chosen with the page's file input.

#include <string>

namespace pipoca::platform {

class FileExchange {
  public:
    virtual ~FileExchange() = default;
    // Where the game writes a file called `name` before give() hands it over.
    virtual std::string outPath(const std::string& name) const = 0;
    // Hands over the file written at outPath(name): on the desktop it is already where the
    // grown-up looks; a browser downloads it. False and why when it cannot.
    virtual bool give(const std::string& name, std::string& error) = 0;
    // Starts taking a file back; poll() tells, frame by frame, when it has come.
    virtual void ask(const std::string& name) = 0;
    enum class Answer { Idle, Waiting, Ready, Missing };
    // Ready once (with the file's path in this file system); Missing when there is no such file
    // to take; Waiting while a grown-up is choosing one.
    virtual Answer poll(std::string& path) = 0;
    // True when the grown-up chooses the file (a browser); false when the game finds it by name
    // in folder().
    virtual bool picks() const = 0;
    virtual std::string folder() const { return ""; }
};

// The desktop's: files keep one known name in one folder, both ways.
class FolderExchange : public FileExchange {
  public:
    explicit FolderExchange(std::string folder) : folder_(std::move(folder)) {}
    std::string outPath(const std::string& name) const override { return folder_ + "/" + name; }
    bool give(const std::string&, std::string&) override { return true; }
    void ask(const std::string& name) override { asked_ = name; }
    Answer poll(std::string& path) override;
    bool picks() const override { return false; }
    std::string folder() const override { return folder_; }

  private:
    std::string folder_;
    std::string asked_;
};

// The folder a grown-up finds downloads in: XDG_DOWNLOAD_DIR (from the environment, or the
// user-dirs.dirs file of XDG_CONFIG_HOME or ~/.config), else ~/Downloads, when it is a folder;
// otherwise `fallback`.
std::string downloadsFolder(const std::string& fallback);

}  // namespace pipoca::platform
