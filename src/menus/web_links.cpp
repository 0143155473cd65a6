// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "menus/web_links.h"

#include <set>

#include "platform/engine.h"
#include "platform/log.h"
#include "platform/settings.h"

namespace pipoca::game::weblinks {

namespace {

// Works on bytes, so a UTF-8 letter of two bytes becomes two escapes. A slash, 0x2F, gives "%2F":
// the high half picks '2', the low half 'F'.
std::string percentEncode(const std::string& s) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    // Unsigned matters: a byte above 127 in a signed char would shift to a negative index into
    // hex.
    for (unsigned char c : s) {
        bool unreserved = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                          (c >= '0' && c <= '9') || c == '-' || c == '.' || c == '_' || c == '~';
        if (unreserved) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

#ifdef __ANDROID__
// Here an empty value falls back to the default, unlike in setting(), where it hides the button.
// There is no address check because the value is a package id, which storePage encodes.
std::string plainSetting(const char* key, const std::string& def) {
    std::string v = platform::Engine::get().settings().get(key);
    return v.empty() ? def : v;
}
#endif

// Set and empty means no button; a value that is not a web address is refused, once a run.
std::string setting(const char* key, const std::string& def) {
    auto& settings = platform::Engine::get().settings();
    // Asking has() first keeps an unset key, which takes the default, apart from one set to
    // nothing, which stays empty.
    std::string v = settings.has(key) ? settings.get(key) : def;
    if (v.empty() || platform::isWebAddress(v)) return v;
    static std::set<std::string> told;
    // The value is part of the entry, so the same refusal is logged once, but a different bad
    // value for that key is logged again.
    if (told.insert(std::string(key) + "=" + v).second)
        platform::Log::error("Web address " + std::string(key) + " = '" + v +
                             "' refused: only http:// and https:// addresses with a host open; "
                             "its button is hidden");
    return "";
}

}  // namespace

std::string storePage(const std::string& packageId) {
    return std::string(kStorePage) + "?id=" + percentEncode(packageId);
}

#ifdef __ANDROID__
std::string rateAddress() {
    return setting("url_rate", storePage(plainSetting("app_package_id", kDefaultAppPackage)));
}

std::string siblingAddress() {
    return setting("url_sibling",
                   storePage(plainSetting("sibling_package_id", kDefaultSiblingPackage)));
}
#else
// No store here: the project's own pages, which say where the game and Quillow are found.
std::string rateAddress() {
    return setting("url_rate", kProjectPage);
}

std::string siblingAddress() {
    return setting("url_sibling", kDefaultSiblingPage);
}
#endif

std::string makerAddress() {
    return setting("url_maker", kDefaultMakerPage);
}

std::string privacyAddress() {
    return setting("url_privacy", kDefaultPrivacyPage);
}

void open(const std::string& address) {
    // Checked again here because a caller may pass an address that did not come through setting().
    if (address.empty() || !platform::isWebAddress(address)) return;
    platform::Log::info("Open " + address);
    platform::Engine::get().app().openURL(address);
}

}  // namespace pipoca::game::weblinks
