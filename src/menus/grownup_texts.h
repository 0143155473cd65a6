// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The voices of the grown-ups' corner (assets/ui/grownups.json) and its numbers in words, in
// the language the child plays in, decided when asked; its texts are text() keys.

#include <memory>
#include <string>

namespace pipoca::platform {
class AudioClip;
}

namespace pipoca::game {

// A number from 0 to 9 in words.
std::string numberInWords(int n);
// The clip `name` or its twin `name_Por`.
std::shared_ptr<platform::AudioClip> grownupVoice(const std::string& name);

}  // namespace pipoca::game
