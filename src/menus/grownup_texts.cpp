// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "menus/grownup_texts.h"

#include "app/texts.h"
#include "content/catalogue_reader.h"

namespace pipoca::game {

// A number outside 0 to 9 comes back as digits: 12 gives "12", while 7 looks up number.word.7.
std::string numberInWords(int n) {
    if (n < 0 || n > 9) return std::to_string(n);
    return text("number.word." + std::to_string(n));
}

// Test the clip before playing it, as SimplePageScript::start does.
std::shared_ptr<platform::AudioClip> grownupVoice(const std::string& name) {
    Clip out;
    CatalogueReader("GrownUpsTexts").voice(name, out);
    return out;
}

}  // namespace pipoca::game
