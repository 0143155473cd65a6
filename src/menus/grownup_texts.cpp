// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "menus/grownup_texts.h"

#include "app/texts.h"
#include "content/catalogue_file.h"

namespace pipoca::game {

namespace {
const char* kClass = "GrownUpsTexts";
}

std::string numberInWords(int n) {
    if (n < 0 || n > 9) return std::to_string(n);
    return text("number.word." + std::to_string(n));
}

std::shared_ptr<platform::AudioClip> grownupVoice(const std::string& name) {
    return CatalogueFile::forClass(kClass).voice(kClass, name);
}

}  // namespace pipoca::game
