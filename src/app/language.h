#pragma once
// The language of the whole process ("ENG" or "POR") and the rule every component uses to
// choose its Portuguese twin: compare with exactly "POR" at the moment the content is needed.

#include <array>
#include <cstdint>
#include <string>

namespace pipoca::game {

class LanguageData {
  public:
    static int32_t currentLanguageId;
    static std::string currentLanguage;
    static const std::array<std::string, 2> languages;

    // Loads the stored choice ("lang"; before the child has chosen, the first-run language of
    // the grown-ups' settings). An unknown code becomes current but
    // leaves the index where it was.
    static void Init();
    // Makes newLang current and stores it (also when it matches no known code).
    static void SetLanguage(const std::string& newLang);

    static void resetForTests();

  private:
    static void matchIndex();
};

// True only when the current code is exactly "POR"; anything else means English.
inline bool isPortuguese() {
    return LanguageData::currentLanguage == "POR";
}

// The English or the Portuguese twin, decided now.
// Copies: for literals, numbers, clips and pictures.
template <class T>
T pick(T en, T por) {
    return isPortuguese() ? por : en;
}
// No copy: for arrays that outlive the call.
template <class T>
const T& pickRef(const T& en, const T& por) {
    return isPortuguese() ? por : en;
}

}  // namespace pipoca::game
