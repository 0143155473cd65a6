#include "content/match_game_data_loader.h"

#include <vector>

#include "platform/assets.h"
#include "platform/audio_clip.h"

namespace pipoca::game {

using platform::Assets;
using Scene = SceneTypes::eSceneType;
using M = MatchGameData;

static const char* kClass = "MatchGameData";

bool loadMatchGameData(MatchGameData& data, std::optional<Scene> onlyCategory,
                       const std::string& file) {
    CatalogueFile cat;
    if (!cat.load(file)) return false;

    // Every category's pictures and names (they are cheap); voices only for the category asked.
    for (const auto& c : MatchGameData::categories()) {
        for (auto pictures : {c.base, c.match})
            if (pictures.member) data.*pictures.member = cat.pictures(kClass, pictures.name);
        for (auto names : {c.names, c.namesPor})
            if (names.member) data.*names.member = cat.texts(kClass, names.name);
        if (onlyCategory && c.scene != *onlyCategory) continue;
        for (auto voices : {c.voices, c.voicesPor, c.matchVoices, c.matchVoicesPor})
            if (voices.member) data.*voices.member = cat.clips(kClass, voices.name);
    }
    data.fruitsAvocadoSprite = cat.picture(kClass, "fruitsAvocadoSprite");

    // Introductions keep their places; only the entry asked for is decoded.
    int32_t slot = onlyCategory ? MatchGameData::introSlot(*onlyCategory) : -1;
    auto intros = [&](const char* name, std::vector<M::Clip>& out) {
        std::vector<std::string> paths = cat.strings(kClass, "clips", name);
        out.assign(paths.size(), nullptr);
        for (size_t i = 0; i < paths.size(); ++i)
            if ((!onlyCategory || static_cast<int32_t>(i) == slot) && !paths[i].empty())
                out[i] = Assets::clip(paths[i]);
    };
    intros("matchIntroVOs", data.matchIntroVOs);
    intros("matchIntroVOs_Por", data.matchIntroVOs_Por);
    return true;
}

}  // namespace pipoca::game
