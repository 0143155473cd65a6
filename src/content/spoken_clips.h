// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every clip the game speaks in one language, as the voice tool made them
// (voices/manifest.json, and voices/texts.json for what each one says), grouped the way a
// grown-up recording them looks for them: letters, numbers, each category's words, the
// introductions and the praise.

#include <string>
#include <vector>

namespace pipoca::game {

struct SpokenClip {
    std::string voice;  // the clip's id: voices/<lang>/<voice>.ogg
    std::string text;   // what it says, as the screen shows it
};

struct SpokenGroup {
    std::string id;       // "letters", "fruits", "intros", "other"
    std::string nameKey;  // its text key
    std::vector<SpokenClip> clips;
};

// The groups in recording order, each clip once, for `voices` (the language's voice folder
// name, "en"). Files that are missing or damaged give one error line and no groups.
std::vector<SpokenGroup> spokenClips(const std::string& voices);

}  // namespace pipoca::game
