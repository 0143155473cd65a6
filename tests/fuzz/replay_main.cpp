// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Runs every file of the given folders through one fuzzed reader: the seed corpus and the
// crashes once found, kept as regression inputs.
//   fuzz_replay TARGET DIR...
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "fuzz_targets.h"

int main(int argc, char** argv) {
    struct Target {
        const char* name;
        int (*fn)(const uint8_t*, size_t);
    } targets[] = {{"prefs", pipoca::fuzz::prefs},
                   {"catalogue", pipoca::fuzz::catalogue},
                   {"png", pipoca::fuzz::png},
                   {"ogg", pipoca::fuzz::ogg},
                   {"script", pipoca::fuzz::script}};
    if (argc < 3) {
        std::fprintf(stderr, "usage: fuzz_replay TARGET DIR...\n");
        return 2;
    }
    int (*fn)(const uint8_t*, size_t) = nullptr;
    // Names in the table are distinct, so at most one entry matches and running on to the end does
    // no harm.
    for (auto& t : targets)
        if (std::strcmp(t.name, argv[1]) == 0) fn = t.fn;
    if (!fn) {
        std::fprintf(stderr, "fuzz_replay: no target '%s'\n", argv[1]);
        return 2;
    }
    int files = 0;
    for (int i = 2; i < argc; ++i) {
        // An argument that is not a folder is passed over without failing, so a folder of kept
        // crashes need not exist yet.
        if (!std::filesystem::is_directory(argv[i])) continue;
        for (const auto& entry : std::filesystem::directory_iterator(argv[i])) {
            if (!entry.is_regular_file() || entry.path().filename().string()[0] == '.') continue;
            std::ifstream in(entry.path(), std::ios::binary);
            // Binary mode keeps the bytes as stored; an empty file gives an empty vector, which
            // still goes through the reader with size 0.
            std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
            // The result is ignored: a failed check traps or aborts, which ends the process before
            // the summary line.
            fn(bytes.data(), bytes.size());
            ++files;
        }
    }
    std::printf("fuzz_replay %s: %d inputs, no crash\n", argv[1], files);
    // No input at all counts as failure, so a wrong path cannot pass.
    return files > 0 ? 0 : 1;
}
