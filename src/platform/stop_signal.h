// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// SIGTERM and SIGINT (a session logging out, Ctrl-C in a terminal) end the game the way its
// own exit does: the frame loop or the script stops between frames, so a save in progress
// finishes and the last one is made, instead of the process dying in the middle of one. A
// second signal of the same kind ends the process at once.

namespace pipoca::platform {

// Installs the handlers (once, from main, before SDL starts, so SDL leaves them alone).
void installStopSignals();
// The signal that asked the game to stop, or 0. Safe to call every frame.
int stopSignal();
// The signal's name for log lines ("SIGTERM").
const char* stopSignalName(int sig);
// For tests: forgets a stop that was asked for, and puts the default handlers back.
void resetStopSignals();

}  // namespace pipoca::platform
