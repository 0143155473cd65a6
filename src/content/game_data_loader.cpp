#include "content/game_data_loader.h"

#include "platform/assets.h"
#include "platform/audio_clip.h"
#include "platform/log.h"

namespace pipoca::game {

using nlohmann::json;
using platform::Assets;
using platform::Log;

static const char* kClass = "GameDataScript";

bool GeneratedCatalogue::load(const std::string& relative) {
    file_ = relative;
    loaded_ = false;
    root_ = json();
    std::string text;
    if (!Assets::readText(relative, text)) return false;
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

void GeneratedCatalogue::fail(const std::string& cls, const std::string& name,
                              const std::string& why) const {
    Log::error(file_ + ": " + cls + "." + name + ": " + why);
}

const json* GeneratedCatalogue::field(const std::string& cls, const char* kind,
                                      const std::string& name, bool quiet) const {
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
    return &*f;
}

bool GeneratedCatalogue::has(const std::string& cls, const char* kind,
                             const std::string& name) const {
    return field(cls, kind, name, true) != nullptr;
}

std::vector<std::string> GeneratedCatalogue::strings(const std::string& cls, const char* kind,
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

std::string GeneratedCatalogue::string(const std::string& cls, const char* kind,
                                       const std::string& name) const {
    const json* f = field(cls, kind, name);
    if (!f) return {};
    if (!f->is_string()) {
        fail(cls, name, "not a single value");
        return {};
    }
    return f->get<std::string>();
}

bool GeneratedCatalogue::number(const std::string& cls, const std::string& name,
                                double& out) const {
    const json* f = field(cls, "numbers", name);
    if (!f) return false;
    if (!f->is_number()) {
        fail(cls, name, "not a number");
        return false;
    }
    out = f->get<double>();
    return true;
}

std::vector<SpriteRef> GeneratedCatalogue::pictures(const std::string& cls,
                                                    const std::string& name) const {
    std::vector<SpriteRef> out;
    for (const auto& path : strings(cls, "pictures", name))
        out.push_back(path.empty() ? nullptr : Assets::sprite(path));
    return out;
}

SpriteRef GeneratedCatalogue::picture(const std::string& cls, const std::string& name) const {
    std::string path = string(cls, "pictures", name);
    return path.empty() ? nullptr : Assets::sprite(path);
}

std::vector<Clip> GeneratedCatalogue::clips(const std::string& cls, const std::string& name) const {
    std::vector<Clip> out;
    for (const auto& path : strings(cls, "clips", name))
        out.push_back(path.empty() ? nullptr : Assets::clip(path));
    return out;
}

Clip GeneratedCatalogue::clip(const std::string& cls, const std::string& name) const {
    std::string path = string(cls, "clips", name);
    return path.empty() ? nullptr : Assets::clip(path);
}

namespace {

// One category's arrays, by the field names the catalogue file uses.
struct CategoryFields {
    int32_t slot;
    const char* sprites;
    std::vector<SpriteRef> GameDataScript::*spritesField;
    const char* voices;
    std::vector<Clip> GameDataScript::*voicesField;
    const char* voicesPor;  // null: one voice array for both languages
    std::vector<Clip> GameDataScript::*voicesPorField;
    const char* names;  // null: the category has no names
    std::vector<std::string> GameDataScript::*namesField;
    const char* namesPor;
    std::vector<std::string> GameDataScript::*namesPorField;
};

using G = GameDataScript;
const CategoryFields kCategories[] = {
    {0, "alphabetsCapitalSprites", &G::alphabetsCapitalSprites, "alphabetVoiceOvers",
     &G::alphabetVoiceOvers, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {1, "numberSprites", &G::numberSprites, "numberVoiceOvers", &G::numberVoiceOvers, nullptr,
     nullptr, nullptr, nullptr, nullptr, nullptr},
    {2, "colorSprites", &G::colorSprites, "colorVoiceOvers", &G::colorVoiceOvers,
     "colorVoiceOvers_Por", &G::colorVoiceOvers_Por, "colorNames", &G::colorNames, "colorNames_Por",
     &G::colorNames_Por},
    {3, "comHelpersSprites", &G::comHelpersSprites, "comHelpersVoiceOvers",
     &G::comHelpersVoiceOvers, "comHelpersVoiceOvers_Por", &G::comHelpersVoiceOvers_Por,
     "comHelpersNames", &G::comHelpersNames, "comHelpersNames_Por", &G::comHelpersNames_Por},
    {4, "bodypartsSprites", &G::bodypartsSprites, "bodypartsVoiceOvers", &G::bodypartsVoiceOvers,
     "bodypartsVoiceOvers_Por", &G::bodypartsVoiceOvers_Por, "bodypartsNames", &G::bodypartsNames,
     "bodypartsNames_Por", &G::bodypartsNames_Por},
    {5, "vegSprites", &G::vegSprites, "vegVoiceOvers", &G::vegVoiceOvers, "vegVoiceOvers_Por",
     &G::vegVoiceOvers_Por, "vegNames", &G::vegNames, "vegNames_Por", &G::vegNames_Por},
    {6, "flowersSprites", &G::flowersSprites, "flowersVoiceOvers", &G::flowersVoiceOvers,
     "flowersVoiceOvers_Por", &G::flowersVoiceOvers_Por, "flowersNames", &G::flowersNames,
     "flowersNames_Por", &G::flowersNames_Por},
    {7, "domesticAnimalsSprites", &G::domesticAnimalsSprites, "domesticAnimalsVoiceOvers",
     &G::domesticAnimalsVoiceOvers, "domesticAnimalsVoiceOvers_Por",
     &G::domesticAnimalsVoiceOvers_Por, "domesticAnimalsNames", &G::domesticAnimalsNames,
     "domesticAnimalsNames_Por", &G::domesticAnimalsNames_Por},
    {8, "wildAnimalsSprites", &G::wildAnimalsSprites, "wildAnimalsVoiceOvers",
     &G::wildAnimalsVoiceOvers, "wildAnimalsVoiceOvers_por", &G::wildAnimalsVoiceOvers_por,
     "wildAnimalsNames", &G::wildAnimalsNames, "wildAnimalsNames_Por", &G::wildAnimalsNames_Por},
    {9, "birdSprites", &G::birdSprites, "birdVoiceOvers", &G::birdVoiceOvers, "birdVoiceOvers_Por",
     &G::birdVoiceOvers_Por, "birdNames", &G::birdNames, "birdNames_Por", &G::birdNames_Por},
    {10, "fruitsSprites", &G::fruitsSprites, "fruitsVoiceOvers", &G::fruitsVoiceOvers,
     "fruitsVoiceOvers_Por", &G::fruitsVoiceOvers_Por, "fruitsNames", &G::fruitsNames,
     "fruitsNames_Por", &G::fruitsNames_Por},
    {11, "shapesSprites", &G::shapesSprites, "shapesVoiceOvers", &G::shapesVoiceOvers,
     "shapesVoiceOvers_Por", &G::shapesVoiceOvers_Por, "shapesNames", &G::shapesNames,
     "shapesNames_Por", &G::shapesNames_Por},
};

}  // namespace

bool loadGameData(GameDataScript& data, std::optional<int32_t> onlySlot, const std::string& file) {
    GeneratedCatalogue cat;
    if (!cat.load(file)) return false;

    for (const auto& c : kCategories) {
        data.*c.spritesField = cat.pictures(kClass, c.sprites);
        if (c.names) {
            data.*c.namesField = cat.strings(kClass, "texts", c.names);
            data.*c.namesPorField = cat.strings(kClass, "texts", c.namesPor);
        }
        if (onlySlot && c.slot != *onlySlot) continue;
        data.*c.voicesField = cat.clips(kClass, c.voices);
        if (c.voicesPor) data.*c.voicesPorField = cat.clips(kClass, c.voicesPor);
    }

    double count = 0;
    if (cat.number(kClass, "maxNumberCount", count))
        data.maxNumberCount = static_cast<int32_t>(count);
    data.number100Sprite = cat.picture(kClass, "number100Sprite");
    data.fruitAvocadoSprite = cat.picture(kClass, "fruitAvocadoSprite");

    // Introductions: every slot keeps its place; only the slots asked for are decoded.
    auto intros = [&](const char* name, std::vector<Clip>& out) {
        std::vector<std::string> paths = cat.strings(kClass, "clips", name);
        out.assign(paths.size(), nullptr);
        for (size_t i = 0; i < paths.size(); ++i)
            if ((!onlySlot || static_cast<int32_t>(i) == *onlySlot) && !paths[i].empty())
                out[i] = Assets::clip(paths[i]);
    };
    intros("CategoryIntroVoiceOvers", data.CategoryIntroVoiceOvers);
    intros("CategoryIntroVoiceOvers_Por", data.CategoryIntroVoiceOvers_Por);
    // The authored introduction for a category no slot serves.
    data.VO_IntroToGame = cat.clip(kClass, "VO_IntroToGame");
    return true;
}

}  // namespace pipoca::game
