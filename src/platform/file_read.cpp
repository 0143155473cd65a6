// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/file_read.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace pipoca::platform {
namespace {

// Reads at most `limit` bytes into `out` (plus one more to tell "exactly the limit" from
// "larger"). The file is fstat'ed on the open descriptor, so it can't be swapped in between.
template <class Buffer>
FileRead readInto(const std::string& path, size_t limit, bool capIsError, Buffer& out) {
    // Cleared before the open, so a caller that reuses its buffer finds it empty after a failure,
    // not holding the previous file.
    out.clear();
    FileRead r;
    // O_NONBLOCK lets the open of a pipe with no writer return at once, so the regular-file check
    // below gets its turn. O_NOCTTY keeps a terminal at this path from becoming the controlling
    // one.
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        // ENOTDIR means a parent in the path is a plain file, so nothing can exist at the path and
        // it counts as missing too.
        r.status = errno == ENOENT || errno == ENOTDIR ? ReadStatus::Missing : ReadStatus::Failed;
        r.error = r.status == ReadStatus::Missing ? "missing" : std::strerror(errno);
        return r;
    }
    struct stat st;
    if (::fstat(fd, &st) != 0) {
        // The message is taken before close(), which may overwrite errno. The status is still the
        // default, Failed.
        r.error = std::strerror(errno);
        ::close(fd);
        return r;
    }
    if (!S_ISREG(st.st_mode)) {
        r.status = ReadStatus::NotRegular;
        r.error = S_ISDIR(st.st_mode) ? "not a regular file (a folder)" : "not a regular file";
        ::close(fd);
        return r;
    }
    if (capIsError && static_cast<unsigned long long>(st.st_size) > limit) {
        r.status = ReadStatus::TooBig;
        r.error = "larger than " + byteSize(limit);
        ::close(fd);
        return r;
    }
    size_t want = capIsError ? limit + 1 : limit;
    out.reserve(std::min<size_t>(static_cast<size_t>(st.st_size), want));
    char buf[65536];
    while (out.size() < want) {
        // Never asks for more than is left, so `out` cannot grow past `want`: with a limit of 10,
        // reading stops at 11 bytes, enough to prove the file too big.
        size_t ask = std::min(sizeof buf, want - out.size());
        ssize_t n = ::read(fd, buf, ask);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            r.error = std::strerror(errno);
            ::close(fd);
            // A half-read file is not handed over.
            out.clear();
            return r;
        }
        // End of file: one that shrank after fstat is still Ok, with the bytes it had.
        if (n == 0) break;
        out.insert(out.end(), buf, buf + n);
    }
    ::close(fd);
    if (capIsError && out.size() > limit) {  // it grew while we read
        out.clear();
        r.status = ReadStatus::TooBig;
        r.error = "larger than " + byteSize(limit);
        return r;
    }
    r.status = ReadStatus::Ok;
    return r;
}

}  // namespace

FileRead readFile(const std::string& path, size_t maxBytes, std::string& out) {
    return readInto(path, maxBytes, true, out);
}

FileRead readFile(const std::string& path, size_t maxBytes, std::vector<uint8_t>& out) {
    return readInto(path, maxBytes, true, out);
}

FileRead readFileHead(const std::string& path, size_t count, std::vector<uint8_t>& out) {
    return readInto(path, count, false, out);
}

// Picks a larger unit only for exact multiples, so no limit is rounded in a message: 65536 gives
// "64 KiB", 1536 stays "1536 bytes".
std::string byteSize(size_t bytes) {
    if (bytes >= (1u << 20) && bytes % (1u << 20) == 0) return std::to_string(bytes >> 20) + " MiB";
    if (bytes >= 1024 && bytes % 1024 == 0) return std::to_string(bytes >> 10) + " KiB";
    return std::to_string(bytes) + " bytes";
}

}  // namespace pipoca::platform
