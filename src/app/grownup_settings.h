// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The settings a parent or a teacher sets: every key the game knows (for the settings files,
// --set and --help), what they mean while playing, and changes made in the grown-ups' corner,
// which last for the run and are written to the user's settings file at once.

#include <string>
#include <vector>

#include "platform/settings.h"

namespace pipoca::game::grownups {

// Every key the game and its platform read, with what each does in one line.
const std::vector<platform::SettingSpec>& settingKeys();
// The keys as a settings store checks them: lang= takes any code of the language table. The
// table is content, so this is called once the asset root is set.
std::vector<platform::SettingSpec> checkedSettingKeys();
// "  key   what it does" lines for --help.
std::string settingsHelp();

bool adultGateOn();    // adult_gate, on unless set off
bool classroom();      // classroom: no Exit, no web links, full screen
bool webLinksOn();     // web_links, and never in classroom mode
bool fullscreen();     // fullscreen, or classroom mode
bool familyVoiceOn();  // family_voice, on unless set off
// Where the family's takes are kept: "family-voice" in the data folder ("" with no data folder).
std::string familyVoiceDir();
int sfxVolume();    // sfx_volume, 0..100 (100 unless set)
int musicVolume();  // music_volume, 0..100

// The first run's language: lang= if it is a code of the language table, else the locale's
// language where it is a row's (pt* is Portuguese), else English.
std::string firstRunLanguage();

// Hands the two volumes to the mixer and full screen to the window: at start and after a change.
void apply();

// Takes a checked value now and writes it to the user's settings file; false (one line) when
// the value does not fit the key.
bool change(const std::string& key, const std::string& value);

}  // namespace pipoca::game::grownups
