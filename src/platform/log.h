// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The engine log: plain info and error lines handed to every registered sink.
// Sinks are called synchronously on the main thread, in registration order.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace pipoca::platform {

enum class LogLevel { Info, Error };

struct LogLine {
    LogLevel level;
    std::string text;
};

class Log {
  public:
    using Sink = std::function<void(const LogLine&)>;

    static void info(std::string_view text);
    static void error(std::string_view text);

    // Returns an id for removeSink. A fresh process has the stderr sink installed.
    static int addSink(Sink sink);
    static void removeSink(int id);
    static void clearSinks();
    static void addStderrSink();
    // Appends every line to a file; false (and an error line on the other sinks) if it can't open.
    static bool addFileSink(const std::string& path);
};

// Collects lines for tests; removes itself when destroyed.
class LogCapture {
  public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogLine>& lines() const { return lines_; }
    bool contains(std::string_view text) const;
    int count(std::string_view text) const;
    void clear() { lines_.clear(); }

  private:
    std::vector<LogLine> lines_;
    int id_;
};

// Shortest general decimal form of a float: 4, 0.3, 0.15.
std::string formatNumber(double value);

}  // namespace pipoca::platform
