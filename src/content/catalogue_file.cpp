// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "content/catalogue_file.h"

#include <cmath>
#include <map>

#include "app/texts.h"
#include "platform/assets.h"
#include "platform/audio_clip.h"
#include "platform/log.h"

namespace pipoca::game {

using nlohmann::json;
using platform::Assets;
using platform::Log;

const CatalogueFile& CatalogueFile::forClass(const std::string& cls) {
    struct Cache {
        std::string root;
        json manifest;
        std::map<std::string, CatalogueFile> files;
    };
    static Cache cache;
    if (cache.root != Assets::root() || cache.manifest.is_null()) {
        cache = Cache{};
        cache.root = Assets::root();
        std::string text;
        json parsed;
        if (Assets::readText("catalogue/manifest.json", text))
            parsed = json::parse(text, nullptr, false);
        if (parsed.is_discarded() || !parsed.is_object() || !parsed.contains("catalogues")) {
            if (!text.empty()) Log::error("catalogue/manifest.json: not a catalogue manifest");
            parsed = json::object({{"catalogues", json::object()}});
        }
        cache.manifest = std::move(parsed);
    }
    std::string file;
    const json& classes = cache.manifest["catalogues"];
    auto it = classes.find(cls);
    if (it != classes.end() && it->is_string())
        file = it->get<std::string>();
    else
        Log::error("catalogue/manifest.json: no catalogue for " + cls);
    auto found = cache.files.find(file);
    if (found != cache.files.end()) return found->second;
    CatalogueFile& f = cache.files[file];
    if (!file.empty()) f.load(file);
    return f;
}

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
    if (parsed.is_discarded() || !parsed.is_object() || !parsed.contains("catalogues") ||
        !parsed["catalogues"].is_object()) {
        Log::error(file_ + ": not a catalogue file");
        return false;
    }
    root_ = std::move(parsed);
    loaded_ = true;
    return true;
}

void CatalogueFile::fail(const std::string& cls, const std::string& name,
                         const std::string& why) const {
    Log::error(file_ + ": " + cls + "." + name + ": " + why);
}

bool CatalogueFile::requireLength(const std::string& cls, const std::string& name, size_t have,
                                  size_t need) const {
    if (have >= need) return true;
    fail(cls, name,
         "has " + std::to_string(have) + " entries, needs at least " + std::to_string(need));
    return false;
}

bool CatalogueFile::requireLengths(const std::string& cls, std::initializer_list<Listed> lists,
                                   size_t need) const {
    bool ok = true;
    for (const Listed& l : lists) ok = requireLength(cls, l.name, l.have, need) && ok;
    return ok;
}

const json* CatalogueFile::field(const std::string& cls, const char* kind, const std::string& name,
                                 bool quiet) const {
    if (!loaded_) return nullptr;
    const json& cats = root_["catalogues"];
    auto c = cats.find(cls);
    if (c == cats.end() || !c->is_object()) {
        if (!quiet) fail(cls, name, "no such catalogue");
        return nullptr;
    }
    auto section = c->find(kind);
    if (section == c->end() || !section->is_object()) {
        if (!quiet) fail(cls, name, std::string("no ") + kind);
        return nullptr;
    }
    auto f = section->find(name);
    if (f == section->end()) {
        if (!quiet) fail(cls, name, std::string("missing among the ") + kind);
        return nullptr;
    }
    if (!f->is_object()) return &*f;
    const Language& current = currentLanguage();
    const std::string& code = current.column == 0 ? current.code : languages().front().code;
    auto said = f->find(code);
    if (said == f->end()) {
        if (!quiet) fail(cls, name, "has nothing in " + code);
        return nullptr;
    }
    return &*said;
}

std::vector<std::string> CatalogueFile::perLanguage(const std::string& cls, const char* kind,
                                                    const std::string& name) const {
    std::vector<std::string> out;
    const json* f = field(cls, kind, name);
    if (!f) return out;
    const json& all = root_["catalogues"][cls][kind][name];
    for (const Language& l : languages()) {
        auto it = all.is_object() ? all.find(l.code) : all.end();
        out.push_back(it != all.end() && it->is_string() ? it->get<std::string>() : "");
    }
    return out;
}

bool CatalogueFile::has(const std::string& cls, const char* kind, const std::string& name) const {
    return field(cls, kind, name, true) != nullptr;
}

std::vector<std::string> CatalogueFile::strings(const std::string& cls, const char* kind,
                                                const std::string& name) const {
    std::vector<std::string> out;
    const json* f = field(cls, kind, name);
    if (!f) return out;
    if (f->is_string()) return {f->get<std::string>()};
    if (!f->is_array()) {
        fail(cls, name, "not a list");
        return out;
    }
    for (size_t i = 0; i < f->size(); ++i) {
        const json& v = (*f)[i];
        if (!v.is_string()) {
            fail(cls, name + "[" + std::to_string(i) + "]", "not a text");
            out.emplace_back();
            continue;
        }
        out.push_back(v.get<std::string>());
    }
    return out;
}

std::string CatalogueFile::string(const std::string& cls, const char* kind,
                                  const std::string& name) const {
    const json* f = field(cls, kind, name);
    if (!f) return {};
    if (!f->is_string()) {
        fail(cls, name, "not a single value");
        return {};
    }
    return f->get<std::string>();
}

bool CatalogueFile::number(const std::string& cls, const std::string& name, double& out) const {
    const json* f = field(cls, "numbers", name);
    if (!f) return false;
    if (!f->is_number()) {
        fail(cls, name, "not a number");
        return false;
    }
    out = f->get<double>();
    return true;
}

std::vector<std::shared_ptr<platform::Sprite>> CatalogueFile::pictures(
    const std::string& cls, const std::string& name) const {
    std::vector<std::shared_ptr<platform::Sprite>> out;
    for (const auto& path : strings(cls, "pictures", name))
        out.push_back(path.empty() ? nullptr : Assets::sprite(path));
    return out;
}

std::shared_ptr<platform::Sprite> CatalogueFile::picture(const std::string& cls,
                                                         const std::string& name) const {
    std::string path = string(cls, "pictures", name);
    return path.empty() ? nullptr : Assets::sprite(path);
}

std::vector<std::shared_ptr<platform::AudioClip>> CatalogueFile::clips(
    const std::string& cls, const std::string& name) const {
    std::vector<std::shared_ptr<platform::AudioClip>> out;
    for (const auto& path : strings(cls, "clips", name))
        out.push_back(path.empty() ? nullptr : Assets::clip(path));
    return out;
}

size_t CatalogueFile::clipsOrCount(const std::string& cls, const std::string& name, bool decode,
                                   std::vector<std::shared_ptr<platform::AudioClip>>& out) const {
    if (!decode) return strings(cls, "clips", name).size();
    out = clips(cls, name);
    return out.size();
}

std::shared_ptr<platform::AudioClip> CatalogueFile::clip(const std::string& cls,
                                                         const std::string& name) const {
    std::string path = string(cls, "clips", name);
    return path.empty() ? nullptr : Assets::clip(path);
}

std::shared_ptr<platform::AudioClip> CatalogueFile::voice(const std::string& cls,
                                                          const std::string& name) const {
    return clip(cls, currentLanguage().column ? name + "_Por" : name);
}

std::vector<float> CatalogueFile::numbers(const std::string& cls, const std::string& name) const {
    std::vector<float> out;
    const json* f = field(cls, "numbers", name);
    if (!f) return out;
    if (f->is_number()) return {f->get<float>()};
    if (!f->is_array()) {
        fail(cls, name, "not a list");
        return out;
    }
    for (const json& v : *f) out.push_back(v.is_number() ? v.get<float>() : 0.0f);
    return out;
}

std::vector<int32_t> CatalogueFile::ids(const std::string& cls, const std::string& name, int32_t lo,
                                        int32_t hi, int32_t fallback) const {
    std::vector<int32_t> out;
    const json* f = field(cls, "numbers", name);
    if (!f) return out;
    if (!f->is_array()) {
        fail(cls, name, "not a list");
        return out;
    }
    for (size_t i = 0; i < f->size(); ++i) {
        const json& v = (*f)[i];
        double d = v.is_number() ? v.get<double>() : std::nan("");
        if (std::isfinite(d) && d == std::floor(d) && d >= lo && d <= hi) {
            out.push_back(static_cast<int32_t>(d));
            continue;
        }
        fail(cls, name + "[" + std::to_string(i) + "]",
             v.dump() + " is not an id from " + std::to_string(lo) + " to " + std::to_string(hi));
        out.push_back(fallback);
    }
    return out;
}

}  // namespace pipoca::game
