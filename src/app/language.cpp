// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/language.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include "app/grownup_settings.h"
#include "app/texts.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/prefs.h"

namespace pipoca::game {

int32_t LanguageData::currentLanguageId = 0;
std::string LanguageData::currentLanguage = "ENG";
// The order fixes the index that translation arrays are read with, so those must follow it.
const std::array<std::string, 2> LanguageData::languages{"ENG", "POR"};

namespace {
// The browser page fetches each category's voices in the language in use; one picked now has
// its common voices fetched at once, so the panel can tell if they cannot come.
// `code` is the language table's ("en", "pt").
void announce(const std::string& code, bool picked) {
#ifdef __EMSCRIPTEN__
    EM_ASM(
        {
            if (Module.pipocaLanguage) Module.pipocaLanguage(UTF8ToString($0), $1 != 0);
        },
        code.c_str(), picked ? 1 : 0);
#else
    (void)code;
    (void)picked;
#endif
}
}  // namespace

void LanguageData::matchIndex() {
    // The index is the code's row in the language table, which starts with these two.
    const auto& rows = game::languages();
    for (size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].id == currentLanguage) {
            currentLanguageId = static_cast<int32_t>(i);
            return;
        }
    }
}

void LanguageData::Init() {
    // Until the child chooses, a grown-up's lang= or the system's locale decides.
    auto& prefs = platform::Engine::get().prefs();
    const bool stored = prefs.hasKey("lang");
    currentLanguage = stored ? prefs.getString("lang", "ENG") : grownups::firstRunLanguage();
    const auto& rows = game::languages();
    auto known = [&](const std::string& code) {
        for (const Language& l : rows)
            if (l.id == code) return true;
        return false;
    };
    if (stored && !known(currentLanguage)) {
        // A code the game has no texts for ("por", "XYZ", empty) would be kept for good and
        // quietly read as the first language: say so once and store what is used.
        std::string ids;
        for (const Language& l : rows) ids += (ids.empty() ? "" : ", ") + l.id;
        platform::Log::error("Stored language '" + currentLanguage +
                             "' is not one the game knows (" + ids + "): using " + rows.front().id);
        currentLanguage = rows.front().id;
        prefs.setString("lang", currentLanguage);
        prefs.save();
    }
    matchIndex();
    announce(game::currentLanguage().code, false);
}

void LanguageData::SetLanguage(const std::string& newLang) {
    currentLanguage = newLang;
    matchIndex();
    announce(game::currentLanguage().code, true);
    auto& prefs = platform::Engine::get().prefs();
    prefs.setString("lang", newLang);
    prefs.save();
}

void LanguageData::resetForTests() {
    currentLanguageId = 0;
    currentLanguage = "ENG";
}

}  // namespace pipoca::game
