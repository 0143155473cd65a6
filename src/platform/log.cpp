// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/log.h"

#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>

namespace pipoca::platform {
namespace {

// Hands each log line, in turn, to a process-wide list of sinks. The list lives in a
// function-local static, created on first use with a stderr sink in it, so logging works before
// any set-up. Sinks are known by an id from a rising counter, and LogCapture uses that id to leave
// the list when it is destroyed.
struct SinkEntry {
    int id;
    Log::Sink sink;
};

struct LogState {
    std::vector<SinkEntry> sinks;
    int nextId = 1;
    LogState() {
        sinks.push_back({nextId++, [](const LogLine& l) {
                             std::fprintf(stderr, "%s%s\n",
                                          l.level == LogLevel::Error ? "[error] " : "",
                                          l.text.c_str());
                         }});
    }
};

LogState& state() {
    static LogState s;
    return s;
}

void emit(LogLevel level, std::string_view text) {
    LogLine line{level, std::string(text)};
    // Copy so a sink may add or remove sinks while being called.
    auto sinks = state().sinks;
    // Because the copy is walked, a sink removed during this loop still gets the current line, and
    // one added starts with the next.
    for (auto& e : sinks) e.sink(line);
}

}  // namespace

void Log::info(std::string_view text) {
    emit(LogLevel::Info, text);
}
void Log::error(std::string_view text) {
    emit(LogLevel::Error, text);
}

// Ids are not reused, so a stale id cannot remove somebody else's sink.
int Log::addSink(Sink sink) {
    int id = state().nextId++;
    state().sinks.push_back({id, std::move(sink)});
    return id;
}

void Log::removeSink(int id) {
    auto& s = state().sinks;
    for (auto it = s.begin(); it != s.end(); ++it) {
        if (it->id == id) {
            s.erase(it);
            return;
        }
    }
}

// This drops the initial stderr sink as well; addStderrSink() brings one back.
void Log::clearSinks() {
    state().sinks.clear();
}

void Log::addStderrSink() {
    addSink([](const LogLine& l) {
        std::fprintf(stderr, "%s%s\n", l.level == LogLevel::Error ? "[error] " : "",
                     l.text.c_str());
    });
}

bool Log::addFileSink(const std::string& path) {
    // Shared, because std::function needs a copyable callable and a stream cannot be copied.
    // Opening empties an existing file.
    auto out = std::make_shared<std::ofstream>(path, std::ios::out | std::ios::trunc);
    if (!*out) {
        error("Cannot open log file " + path);
        return false;
    }
    addSink([out](const LogLine& l) {
        *out << (l.level == LogLevel::Error ? "[error] " : "") << l.text << '\n';
        // Flushed line by line, so the last lines before a crash reach the file.
        out->flush();
    });
    return true;
}

LogCapture::LogCapture() {
    // The sink holds `this`, so the object must stay at its address, which is why copying is
    // deleted.
    id_ = Log::addSink([this](const LogLine& l) { lines_.push_back(l); });
}

LogCapture::~LogCapture() {
    Log::removeSink(id_);
}

bool LogCapture::contains(std::string_view text) const {
    return count(text) > 0;
}

// Compares whole lines, not parts of them: "load" does not count "load failed". contains() follows
// the same rule.
int LogCapture::count(std::string_view text) const {
    int n = 0;
    for (auto& l : lines_)
        if (l.text == text) ++n;
    return n;
}

std::string formatNumber(double value) {
    std::ostringstream os;
    // Six significant digits hide float noise, so 0.1f prints as 0.1, but 1234567 becomes
    // 1.23457e+06.
    os.precision(6);
    os << value;
    return os.str();
}

}  // namespace pipoca::platform
