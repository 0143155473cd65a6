// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The browser page's frame loop: the backend's frame runs from the browser's animation frames,
// with the real frame time (clamped as in a window), and only when the window's loop would
// draw one (planFrame). Browser build only.

namespace pipoca::platform {

class SdlBackend;

namespace web {

// Hands the frames to the browser and does not return to the caller: the caller's locals stay
// alive, as its stack frame is never unwound. The game's quit is ignored, since a page cannot
// close itself. While it runs, the page (its tests) can ask where an object is drawn:
//   Module.ccall('pipoca_object_centre', 'string', ['string'], [name])
// gives "x y" in CSS pixels of the canvas, or "" when no active object has that name, and
//   Module.ccall('pipoca_accepts_presses', 'number', [], [])
// is 1 once the active scene takes presses (0 in a new scene's first moments);
// pipoca_tap_targets() lists the buttons that take a press with their rectangles, and
// pipoca_object_text(name) the text an object shows.
// pipoca_voices_arrived() tells the game that a language's voices were fetched, and
// pipoca_fullscreen_state(on, refused) how the page's full-screen request went.
void runMainLoop(SdlBackend& backend);

}  // namespace web
}  // namespace pipoca::platform
