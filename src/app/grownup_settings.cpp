// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/grownup_settings.h"

#include <cmath>
#include <cstdlib>

#include "app/texts.h"
#include "platform/assets.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/mixer.h"
#include "platform/prefs.h"

namespace pipoca::game::grownups {

using platform::Engine;
using platform::SettingSpec;

// Describes the keys a parent or teacher can set, reads their values while the game plays, and
// hands the results to the mixer, the assets and the window. The key list is built once and
// shared: the help text walks it, and the checked list is a copy with the language codes filled
// in. The readers ask the engine's settings afresh on each call and keep nothing, so a change
// shows at the next call. A change goes through the check, then the file, then apply, which pushes
// the volumes, voice folder and full screen out again.
const std::vector<SettingSpec>& settingKeys() {
    // Built on the first call and kept for the rest of the process, so the returned reference
    // stays valid and the platform is asked for its keys once.
    static const std::vector<SettingSpec> keys = [] {
        std::vector<SettingSpec> k = {
            SettingSpec::choice(
                "lang",
                "the language of the first run, a code of the language table: ENG, POR "
                "(default: the locale, pt* is Portuguese); the child's choice in the game wins "
                "after that",
                {"ENG", "POR"}),
            SettingSpec::flag(
                "adult_gate",
                "on (default): a question for grown-ups before Exit, the web links and the "
                "grown-ups' settings; off: they open at once"),
            SettingSpec::flag(
                "classroom",
                "on: no Exit button, no web links, full screen; the game closes only through the "
                "grown-ups' question or the window's close"),
            SettingSpec::flag("fullscreen", "on: the game fills the screen"),
            SettingSpec::flag("web_links",
                              "on (default) shows the menu's web links; off hides them"),
            SettingSpec::flag("family_voice",
                              "on (default): the family's own recordings speak in place of the "
                              "generated voices; off keeps them but plays the generated ones"),
            SettingSpec::flag("hindi_enabled", "on shows the Hindi categories (off by default)"),
            SettingSpec::number(
                "sfx_volume",
                "level of sound effects and voices, 0 to 100 (default 100); the menu's speaker "
                "button still mutes them for the session",
                0, 100),
            SettingSpec::number("music_volume",
                                "level of the music, 0 to 100 (default 100); the menu's music "
                                "button still mutes it "
                                "for the session",
                                0, 100),
            SettingSpec::address(
                "url_rate",
                "the page the star button opens (default: the game's own page); empty hides it"),
            SettingSpec::address(
                "url_sibling", "the page of the maker's math game Quillow; empty hides its button"),
            SettingSpec::address("url_maker",
                                 "the maker's page (thumbs-up); empty hides its button"),
            SettingSpec::address("url_privacy",
                                 "the privacy policy (shield); empty hides its button"),
            SettingSpec::text("app_package_id",
                              "the game's id in the store, for a store build's default rate page"),
            SettingSpec::text("sibling_package_id",
                              "Quillow's id in the store, for a store build's default page"),
            SettingSpec::flag(
                "internet_check",
                "on lets the game check whether the network is reachable (off by default)"),
            SettingSpec::text("ping_address",
                              "the address that check connects to (default 8.8.8.8)"),
            SettingSpec::number("ping_port", "the port it connects to (default 53)", 1, 65535),
        };
        // The platform's keys follow the game's, and the help text prints them in that order.
        for (const auto& p : platform::platformSettingKeys()) k.push_back(p);
        return k;
    }();
    return keys;
}

std::vector<SettingSpec> checkedSettingKeys() {
    // A copy, because the shared list is const and keeps its two fixed language choices.
    std::vector<SettingSpec> keys = settingKeys();
    std::vector<std::string> codes;
    for (const Language& l : languages()) codes.push_back(l.id);
    // With an empty language table the choices stay ENG and POR instead of being replaced by an
    // empty list.
    for (SettingSpec& k : keys)
        if (k.key == "lang" && !codes.empty()) k.choices = codes;
    return keys;
}

std::string settingsHelp() {
    std::string out;
    for (const auto& k : settingKeys()) {
        // The indent counts towards the 22 columns: "  lang" is 6 characters and gets 16 spaces,
        // while sibling_package_id makes 20 with its indent and gets two.
        std::string key = "  " + k.key;
        while (key.size() < 22) key += ' ';
        out += key + k.help + "\n";
    }
    return out;
}

namespace {
platform::Settings& settings() {
    return Engine::get().settings();
}

// Checks the stored text against a 0 to 100 spec before parsing it, so a value that fails the
// check plays at full level instead of at whatever number atof would make of it. An unset key
// takes the same path with the text "100".
int level(const char* key) {
    std::string v = settings().get(key, "100");
    SettingSpec spec = SettingSpec::number(key, "", 0, 100);
    if (!platform::Settings::whyNot(spec, v).empty()) return 100;
    // Rounds to the nearest whole level, halves away from zero, where a plain cast would cut the
    // fraction off: 62.5 becomes 63, not 62.
    return static_cast<int>(std::lround(std::atof(v.c_str())));
}
}  // namespace

bool adultGateOn() {
    return settings().getBool("adult_gate", true);
}
bool classroom() {
    return settings().getBool("classroom", false);
}
bool webLinksOn() {
    return settings().getBool("web_links", true) && !classroom();
}
bool fullscreen() {
    return settings().getBool("fullscreen", false) || classroom();
}
bool familyVoiceOn() {
    return settings().getBool("family_voice", true);
}
// Derives the folder from the path of the preferences file: everything before its last slash, plus
// the folder name. A file at /data/game/prefs gives /data/game/family-voice. An empty path, or one
// without a slash, gives an empty string.
std::string familyVoiceDir() {
    const std::string& prefs = Engine::get().prefs().path();
    auto slash = prefs.rfind('/');
    if (prefs.empty() || slash == std::string::npos) return "";
    return prefs.substr(0, slash) + "/family-voice";
}

int sfxVolume() {
    return level("sfx_volume");
}
int musicVolume() {
    return level("music_volume");
}

// The setting is compared with the table's ids exactly, case included, so "por" does not select
// POR and the locale decides instead.
std::string firstRunLanguage() {
    const std::vector<Language>& table = languages();
    std::string lang = settings().get("lang");
    for (const Language& l : table)
        if (l.id == lang) return lang;
    // The locale as the C library reads it: LC_ALL over LC_MESSAGES over LANG. Its language
    // ("pt" of "pt_BR.UTF-8") is a row's code, or the game starts in English.
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* v = std::getenv(var);
        // A variable that is unset or empty leaves the decision to the next one in the list.
        if (!v || !*v) continue;
        std::string loc = v;
        // Keeps what stands before the first underscore, dot or at sign. Without any of them the
        // search returns npos and the whole value is kept, so "pt" stays "pt".
        std::string code = loc.substr(0, loc.find_first_of("_.@"));
        for (const Language& l : table)
            if (l.code == code) return l.id;
        // The first variable with a value decides alone. With LC_ALL=fr_FR and LANG=pt_BR, and no
        // row for "fr", the answer is ENG and LANG is not looked at.
        return "ENG";
    }
    return "ENG";
}

void apply() {
    auto& mixer = Engine::get().mixer();
    // Volumes are whole numbers up to 100 and the bus takes a fraction, so a level of 40 is sent
    // as 0.4.
    mixer.setBusGain(platform::Bus::Effects, static_cast<float>(sfxVolume()) / 100.0f);
    mixer.setBusGain(platform::Bus::Music, static_cast<float>(musicVolume()) / 100.0f);
    // The folder is also set when the family voice is off, to an empty path, so that switching it
    // off replaces the folder set earlier.
    platform::Assets::setFamilyVoiceDir(familyVoiceOn() ? familyVoiceDir() : "");
    auto& app = Engine::get().app();
    // A page goes full screen only from a tap of its own; the browser's button does that.
    if (app.canClose() && app.isFullscreen() != fullscreen()) app.setFullscreen(fullscreen());
}

bool change(const std::string& key, const std::string& value) {
    // The check comes first: a refused value is not logged, written or applied.
    if (!settings().offer(key, value, "grown-ups' settings")) return false;
    platform::Log::info("Setting " + key + " = " + value);
    // Without a writable file the change still takes effect, but nothing is written.
    const std::string& file = settings().writableFile();
    if (!file.empty()) platform::writeSetting(file, key, value);
    // Has to follow the offer, because apply reads the settings again rather than taking the new
    // value as an argument.
    apply();
    return true;
}

}  // namespace pipoca::game::grownups
