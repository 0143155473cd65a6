/*
 * Looks up values in a parsed JSON file by class, kind of section and field name. A successful
 * load() has to come first; the public getters then go through field(), which walks the three
 * levels, and convert what it finds into texts, sprites or floats. A single value is accepted as a
 * list of one, and a bad item in a list keeps its place so that later items keep their indexes.
 */
#include "menus/catalogue_file.h"

#include "platform/assets.h"
#include "platform/log.h"

namespace pipoca::game {

using nlohmann::json;

bool CatalogueFile::load(const std::string& relative) {
    file_ = relative;
    // Cleared first, so a failed reload cannot go on serving the previous file.
    loaded_ = false;
    std::string text;
    if (!platform::Assets::readText(relative, text)) return false;
    root_ = json::parse(text, nullptr, false);
    // With exceptions off, bad JSON comes back as a discarded value. The tests run in this order
    // because indexing by key needs an object, and indexing a missing key here would insert it.
    if (root_.is_discarded() || !root_.is_object() || !root_.contains("catalogues") ||
        !root_["catalogues"].is_object()) {
        platform::Log::error(file_ + ": not a catalogue file");
        root_ = json();
        return false;
    }
    loaded_ = true;
    return true;
}

void CatalogueFile::fail(const std::string& cls, const std::string& name,
                         const std::string& why) const {
    platform::Log::error(file_ + ": " + cls + "." + name + ": " + why);
}

const json* CatalogueFile::field(const std::string& cls, const char* kind,
                                 const std::string& name) const {
    if (!loaded_) return nullptr;
    // Indexing a const object requires the key to exist, which load() has checked.
    const json& cats = root_["catalogues"];
    auto c = cats.find(cls);
    if (c == cats.end() || !c->is_object()) {
        fail(cls, name, "no such catalogue");
        return nullptr;
    }
    auto section = c->find(kind);
    if (section == c->end() || !section->is_object()) {
        fail(cls, name, std::string("no ") + kind);
        return nullptr;
    }
    auto f = section->find(name);
    if (f == section->end()) {
        fail(cls, name, std::string("missing among the ") + kind);
        return nullptr;
    }
    // Points into root_, so it is valid only until the next load().
    return &*f;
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
            // An empty text holds the place: ["a", 5, "c"] gives "a", "", "c" and logs the item as
            // name[1].
            out.emplace_back();
            continue;
        }
        out.push_back(v.get<std::string>());
    }
    return out;
}

std::vector<std::shared_ptr<platform::Sprite>> CatalogueFile::pictures(
    const std::string& cls, const std::string& name) const {
    std::vector<std::shared_ptr<platform::Sprite>> out;
    // One sprite request per text, so pictures keep the indexes of the list.
    for (const auto& path : strings(cls, "pictures", name))
        out.push_back(platform::Assets::sprite(path));
    return out;
}

std::vector<std::string> CatalogueFile::texts(const std::string& cls,
                                              const std::string& name) const {
    return strings(cls, "texts", name);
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
    // An item that is not a number becomes 0 without a log line, so the count is kept: [0.5, "x",
    // 1] gives 0.5, 0, 1.
    for (const json& v : *f) out.push_back(v.is_number() ? v.get<float>() : 0.0f);
    return out;
}

}  // namespace pipoca::game
