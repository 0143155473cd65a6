// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/packages.h"

#include <set>
#include <utility>

namespace pipoca::platform::packages {
namespace {
// Holds the installed hooks and the set of folders whose voices are missing, both in
// function-local statics built on first use, so even a caller running during static initialisation
// finds them ready. The two are independent: installing new hooks leaves the missing marks as they
// were.
Hooks& hooks() {
    static Hooks h;
    return h;
}
std::set<std::string>& missingVoices() {
    static std::set<std::string> s;
    return s;
}
}  // namespace

void install(Hooks h) {
    hooks() = std::move(h);
}

State ensure(const std::string& key) {
    return hooks().ensure ? hooks().ensure(key) : State::Ready;
}

bool pending(const std::string& relative) {
    return hooks().pending && hooks().pending(relative);
}

void setVoicesMissing(const std::string& folder, bool missing) {
    if (missing)
        missingVoices().insert(folder);
    else
        missingVoices().erase(folder);
}

bool voicesMissing(const std::string& folder) {
    return missingVoices().count(folder) > 0;
}

}  // namespace pipoca::platform::packages
