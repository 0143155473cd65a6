#include "content/game_data_loader.h"

#include "platform/assets.h"
#include "platform/audio_clip.h"
#include "platform/log.h"

namespace pipoca::game {

using nlohmann::json;
using platform::Assets;
using platform::Log;

static const char* kClass = "GameDataScript";

bool loadGameData(GameDataScript& data, std::optional<int32_t> onlySlot, const std::string& file) {
    CatalogueFile cat;
    if (!cat.load(file)) return false;

    // Every category's pictures and names (they are cheap); voices only for the slot asked for.
    for (const auto& c : GameDataScript::categories()) {
        data.*c.sprites.member = cat.pictures(kClass, c.sprites.name);
        for (auto names : {c.names, c.namesPor})
            if (names.member) data.*names.member = cat.strings(kClass, "texts", names.name);
        if (onlySlot && c.slot != *onlySlot) continue;
        for (auto voices : {c.voices, c.voicesPor})
            if (voices.member) data.*voices.member = cat.clips(kClass, voices.name);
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
