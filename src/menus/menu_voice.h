// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The menu's spoken names (a section's, a category's). The newest stops the last one still
// being said, so a child who taps quickly hears the name of what is on screen now, never two
// names at once. A category's name goes on into the screen it opens.

#include "app/handles.h"

namespace pipoca::game {

// Says clip as a voice (heard with effects muted too); nothing for no clip.
void sayMenuVoice(const Clip& clip);

}  // namespace pipoca::game
