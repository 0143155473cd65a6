// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "content/flashcards.h"

#include "content/catalogue_reader.h"

namespace pipoca::game {

// Fills one screen's card lists from its catalogue class, writing through the references in `out`,
// then checks their lengths. `requireAll` must follow the reads because it is given the sizes of
// the filled lists. Its result and that of `finish` are not used: problems are logged and loading
// goes on.
void loadFlashcards(const FlashcardFields& f, size_t count, const Flashcards& out) {
    CatalogueReader cat(f.cls);
    cat.read(f.pictures, out.pictures);
    cat.read(f.voices, out.voices);
    cat.read(f.voicesPor, out.voicesPor);
    cat.read(f.names, out.names);
    cat.read(f.namesPor, out.namesPor);
    cat.voice(f.title, out.title);
    cat.requireAll({{f.pictures, out.pictures.size()},
                    {f.voices, out.voices.size()},
                    {f.voicesPor, out.voicesPor.size()},
                    {f.names, out.names.size()},
                    {f.namesPor, out.namesPor.size()}},
                   count);
    cat.finish();
}

}  // namespace pipoca::game
