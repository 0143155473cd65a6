// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The page's way of handing a grown-up a file and taking one back: a download of a file the game
// wrote in the page's scratch folder, and the page's file input, whose choice lands there too.
// Browser build only.

#include <string>

#include "platform/file_exchange.h"

namespace pipoca::platform::web {

class WebFileExchange : public FileExchange {
  public:
    std::string outPath(const std::string& name) const override { return "/tmp/" + name; }
    bool give(const std::string& name, std::string& error) override;
    void ask(const std::string& name) override;
    Answer poll(std::string& path) override;
    bool picks() const override { return true; }
};

}  // namespace pipoca::platform::web
