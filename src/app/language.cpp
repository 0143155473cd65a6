#include "app/language.h"

#include "platform/engine.h"
#include "platform/prefs.h"

namespace pipoca::game {

int32_t LanguageData::currentLanguageId = 0;
std::string LanguageData::currentLanguage = "ENG";
const std::array<std::string, 2> LanguageData::languages{"ENG", "POR"};

void LanguageData::matchIndex() {
    for (size_t i = 0; i < languages.size(); ++i) {
        if (languages[i] == currentLanguage) {
            currentLanguageId = static_cast<int32_t>(i);
            return;
        }
    }
}

void LanguageData::Init() {
    currentLanguage = platform::Engine::get().prefs().getString("lang", "ENG");
    matchIndex();
}

void LanguageData::SetLanguage(const std::string& newLang) {
    currentLanguage = newLang;
    matchIndex();
    auto& prefs = platform::Engine::get().prefs();
    prefs.setString("lang", newLang);
    prefs.save();
}

void LanguageData::resetForTests() {
    currentLanguageId = 0;
    currentLanguage = "ENG";
}

}  // namespace pipoca::game
