// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The language of the whole process: the stored "lang" value ("ENG", "POR"). What it means
// (texts, voices, which catalogue column) is the language table's, in app/texts.h.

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

}  // namespace pipoca::game
