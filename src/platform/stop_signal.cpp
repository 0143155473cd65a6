// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/stop_signal.h"

#include <csignal>

namespace pipoca::platform {
namespace {
volatile std::sig_atomic_t gStop = 0;

extern "C" void onStopSignal(int sig) {
    gStop = sig;
    // A second one (a game that no longer answers) ends the process at once.
    std::signal(sig, SIG_DFL);
}
}  // namespace

void installStopSignals() {
    std::signal(SIGTERM, onStopSignal);
    std::signal(SIGINT, onStopSignal);
}

int stopSignal() {
    return gStop;
}

const char* stopSignalName(int sig) {
    switch (sig) {
        case SIGTERM:
            return "SIGTERM";
        case SIGINT:
            return "SIGINT";
        default:
            return "a signal";
    }
}

void resetStopSignals() {
    std::signal(SIGTERM, SIG_DFL);
    std::signal(SIGINT, SIG_DFL);
    gStop = 0;
}

}  // namespace pipoca::platform
