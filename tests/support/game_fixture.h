// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What every game test needs beside its own fixture: the app's class-level state reset as a
// fresh process has it, a temporary data folder, and a log recorder that keeps the game
// time at which each line was written.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/game_manager.h"
#include "app/language.h"
#include "app/sound_manager.h"
#include "menus/adult_gate.h"
#include "platform/assets.h"
#include "platform/engine.h"
#include "platform/headless/headless_backend.h"
#include "platform/log.h"

namespace pipoca::game::testing {

inline void resetAppState() {
    GameManagerScript::resetForTests();
    LanguageData::resetForTests();
    SoundManager::resetForTests();
    AdultGateScript::resetForTests();
}

class TempDir {
  public:
    TempDir() {
        char tmpl[] = "/tmp/pipoca-test-XXXXXX";
        path = mkdtemp(tmpl);
    }
    ~TempDir() { std::filesystem::remove_all(path); }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    std::string path;
};

class TimedLog {
  public:
    struct Line {
        platform::LogLevel level;
        std::string text;
        double time;  // game time; -1 when no engine runs
    };
    TimedLog() {
        id_ = platform::Log::addSink([this](const platform::LogLine& l) {
            auto* e = platform::Engine::current();
            lines.push_back({l.level, l.text, e ? e->time() : -1.0});
        });
    }
    ~TimedLog() { platform::Log::removeSink(id_); }
    TimedLog(const TimedLog&) = delete;
    TimedLog& operator=(const TimedLog&) = delete;

    // Index of the first line equal to text at or after `from`; -1 if none.
    int find(const std::string& text, int from = 0) const {
        for (int i = from; i < static_cast<int>(lines.size()); ++i)
            if (lines[i].text == text) return i;
        return -1;
    }
    int count(const std::string& text) const {
        int n = 0;
        for (auto& l : lines) n += l.text == text;
        return n;
    }
    int countPrefix(const std::string& prefix) const {
        int n = 0;
        for (auto& l : lines) n += l.text.rfind(prefix, 0) == 0;
        return n;
    }
    int errorCount() const { return static_cast<int>(errors().size()); }
    std::vector<std::string> errors() const {
        std::vector<std::string> out;
        for (auto& l : lines)
            if (l.level == platform::LogLevel::Error) out.push_back(l.text);
        return out;
    }
    std::vector<Line> lines;

  private:
    int id_;
};

// One headless engine at a time over the generated assets, with the app's state reset
// before and after each case.
class GameTest : public ::testing::Test {
  protected:
    void SetUp() override {
        resetAppState();
        platform::Assets::setRoot(PIPOCA_ASSET_DIR);
    }
    void TearDown() override {
        backend_.reset();
        resetAppState();
    }
    platform::Engine& engine() { return backend_->engine(); }

    std::unique_ptr<platform::HeadlessBackend> backend_;
};

}  // namespace pipoca::game::testing
