// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Files that arrive after the start. On the desktop every file is there from the start; the
// browser page fetches each category's pictures and voices (one package per group and
// language) when the category is first opened, and installs hooks here so the game can ask.
// Without hooks everything is ready and nothing is pending.

#include <functional>
#include <string>

namespace pipoca::platform::packages {

enum class State { Ready, Loading, Failed };

// The key that asks for every voice group of the language in use (and no pictures).
inline constexpr const char* kEveryVoice = "voices";

struct Hooks {
    // Starts fetching what `key` (a category, as sceneTypeName spells it) needs, if it is not
    // in yet, and says how far that is. Called once a frame while a scene waits for it.
    std::function<State(const std::string& key)> ensure;
    // Whether a file (relative to the asset root) is absent because its package has not come
    // (or, for voices, could not come): asking for it then is no fault and logs nothing.
    std::function<bool(const std::string& relative)> pending;
};

void install(Hooks hooks);
State ensure(const std::string& key);
bool pending(const std::string& relative);

// Whether a language's voices (the folder name under voices/) could not be fetched, as the
// page says; the language panel then tells the child. False until the page says otherwise.
void setVoicesMissing(const std::string& folder, bool missing);
bool voicesMissing(const std::string& folder);

}  // namespace pipoca::platform::packages
