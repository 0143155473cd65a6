// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The catalogue reader: any text is refused or read, and every field it holds can be asked for
// as every kind without a crash.
#include <string>
#include <vector>

#include "content/catalogue_file.h"
#include "content/catalogue_reader.h"
#include "fuzz_targets.h"
#include "platform/log.h"

namespace pipoca::fuzz {

int catalogue(const uint8_t* data, size_t size) {
    static bool quiet = [] {
        platform::Log::clearSinks();  // the error lines are expected, by the million
        return true;
    }();
    (void)quiet;
    game::CatalogueFile f;
    if (!f.loadText("fuzz.json", std::string(reinterpret_cast<const char*>(data), size))) return 0;
    nlohmann::json root = nlohmann::json::parse(
        std::string(reinterpret_cast<const char*>(data), size), nullptr, false);
    const char* kinds[] = {"texts", "numbers", "pictures", "clips"};
    int asked = 0;
    for (auto& [cls, body] : root["catalogues"].items()) {
        game::CatalogueReader r(f, cls);
        if (!body.is_object()) continue;
        for (const char* kind : kinds) {
            auto section = body.find(kind);
            if (section == body.end() || !section->is_object()) continue;
            for (auto& [name, value] : section->items()) {
                if (++asked > 64) return 0;
                (void)value;
                // Pictures and clips would open files; their paths go through the same lookup.
                std::vector<std::string> texts;
                std::string text;
                std::vector<float> numbers;
                std::vector<int32_t> ids;
                int32_t number = 0;
                r.read(name, texts);
                r.read(name, text);
                r.read(name, numbers);
                r.read(name, number);
                r.readIds(name, ids, 0, 9, 0);
                r.paths(name, game::CatalogueReader::Kind::Pictures);
                r.perLanguage(name, game::CatalogueReader::Kind::Clips);
            }
        }
        r.finish();
    }
    return 0;
}

}  // namespace pipoca::fuzz

PIPOCA_FUZZ_ENTRY(catalogue)
