// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "content/catalogue_file.h"

#include <map>

#include "platform/assets.h"
#include "platform/log.h"

namespace pipoca::game {

using nlohmann::json;
using platform::Assets;
using platform::Log;

// The returned reference points into the static cache. It survives later calls that add files,
// since map entries do not move, but it ends when a call finds a changed asset root and replaces
// the cache. Do not hold it across such a change.
const CatalogueFile& CatalogueFile::forClass(const std::string& cls) {
    struct Cache {
        std::string root;
        json manifest;
        std::map<std::string, CatalogueFile> files;
    };
    static Cache cache;
    if (cache.root != Assets::root() || cache.manifest.is_null()) {
        // Drops the manifest and the parsed files together, so nothing read under the old root is
        // mixed with the new one.
        cache = Cache{};
        cache.root = Assets::root();
        std::string text;
        json parsed;
        if (Assets::readText("catalogue/manifest.json", text))
            parsed = json::parse(text, nullptr, false);
        // The parse reports bad JSON as a discarded value instead of throwing, so it has to be
        // tested before use.
        if (parsed.is_discarded() || !parsed.is_object() || !parsed.contains("catalogues")) {
            if (!text.empty()) Log::error("catalogue/manifest.json: not a catalogue manifest");
            parsed = json::object({{"catalogues", json::object()}});
        }
        // A failed read is stored as an object with no entries, not as null. The test above then
        // sees a filled cache and does not read the manifest again on each call.
        cache.manifest = std::move(parsed);
    }
    std::string file;
    const json& classes = cache.manifest["catalogues"];
    auto it = classes.find(cls);
    if (it != classes.end() && it->is_string())
        file = it->get<std::string>();
    else
        Log::error("catalogue/manifest.json: no catalogue for " + cls);
    // Files are cached by path, so two classes that name the same file share one parse. Unknown
    // classes share the entry under the empty path, which is not loaded and so answers lookups
    // without further error lines.
    auto found = cache.files.find(file);
    if (found != cache.files.end()) return found->second;
    // The entry is created before loading and stays if the load fails, so a bad file is tried once
    // per asset root.
    CatalogueFile& f = cache.files[file];
    if (!file.empty()) f.load(file);
    return f;
}

// Clears the old content before reading, so a failed read leaves the object unloaded and not still
// answering from the previous file.
bool CatalogueFile::load(const std::string& relative) {
    file_ = relative;
    loaded_ = false;
    root_ = json();
    std::string text;
    if (!Assets::readText(relative, text)) return false;
    return loadText(relative, text);
}

bool CatalogueFile::loadText(const std::string& name, const std::string& text) {
    file_ = name;
    loaded_ = false;
    root_ = json();
    json parsed = json::parse(text, nullptr, false);
    // The order matters: the key may only be looked up once the value is known to be an object
    // that has it. Passing this test is what lets field index "catalogues" unchecked whenever
    // loaded_ is true.
    if (parsed.is_discarded() || !parsed.is_object() || !parsed.contains("catalogues") ||
        !parsed["catalogues"].is_object()) {
        Log::error(file_ + ": not a catalogue file");
        return false;
    }
    root_ = std::move(parsed);
    loaded_ = true;
    return true;
}

const nlohmann::json* CatalogueFile::classBody(const std::string& cls) const {
    if (!loaded_) return nullptr;
    const json& cats = root_["catalogues"];
    auto c = cats.find(cls);
    return c != cats.end() && c->is_object() ? &*c : nullptr;
}

}  // namespace pipoca::game
