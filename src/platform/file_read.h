// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Whole-file reads for everything the game loads: opened without blocking (a named pipe, a
// device or a folder where a file is expected is refused at once, never waited on), checked to
// be a regular file, and refused when larger than the caller's limit. No log line: the caller
// says which file it was and what it was for.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace pipoca::platform {

enum class ReadStatus { Ok, Missing, NotRegular, TooBig, Failed };

struct FileRead {
    ReadStatus status = ReadStatus::Failed;
    std::string error;  // e.g. "not a regular file", "larger than 1 MiB"; empty when Ok
    bool ok() const { return status == ReadStatus::Ok; }
};

FileRead readFile(const std::string& path, size_t maxBytes, std::string& out);
FileRead readFile(const std::string& path, size_t maxBytes, std::vector<uint8_t>& out);
// The first `count` bytes at most (for headers), with the same checks but no size limit.
FileRead readFileHead(const std::string& path, size_t count, std::vector<uint8_t>& out);

// "12 KiB", "64 MiB": limits in messages.
std::string byteSize(size_t bytes);

}  // namespace pipoca::platform
