/*
 * Builds the addresses of the menu's pages from the settings, which are read again on each call. A
 * whole address found in the settings wins; failing that, the two store addresses are put together
 * from a package id, which is itself a setting with a default. Only that id is percent-encoded.
 */
#include "menus/web_links.h"

#include "platform/engine.h"

namespace pipoca::game::weblinks {

namespace {

std::string percentEncode(const std::string& s) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    // Unsigned, so a byte above 127 can't give a negative index into hex. A space (0x20) becomes
    // "%20".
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

// An empty value counts as unset, so a blank setting gives the default.
std::string setting(const char* key, const std::string& def) {
    std::string v = platform::Engine::get().settings().get(key);
    return v.empty() ? def : v;
}

}  // namespace

std::string storePage(const std::string& packageId) {
    return std::string(kStorePage) + "?id=" + percentEncode(packageId);
}

std::string rateAddress() {
    return setting("url_rate", storePage(setting("app_package_id", kDefaultAppPackage)));
}

std::string siblingAddress() {
    return setting("url_sibling", storePage(setting("sibling_package_id", kDefaultSiblingPackage)));
}

std::string makerAddress() {
    return setting("url_maker", kDefaultMakerPage);
}

std::string privacyAddress() {
    return setting("url_privacy", kDefaultPrivacyPage);
}

}  // namespace pipoca::game::weblinks
