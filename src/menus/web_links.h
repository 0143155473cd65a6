// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The four web pages of the main menu. Every address is a setting (the settings files, or
// --set key=value), so a build for another store or maker changes no code:
//   url_rate, url_sibling, url_maker, url_privacy   whole addresses; empty hides the button
//   app_package_id, sibling_package_id              the ids a store build's pages carry
// A desktop or browser build points at the project's own pages, a store build at the store.
// Only http(s) addresses with a host are ever opened (anything else is refused with one line
// and its button hidden); opening is the platform's job, nothing here sends anything.

#include <string>

namespace pipoca::game::weblinks {

inline constexpr const char* kStorePage = "https://play.google.com/store/apps/details";
inline constexpr const char* kDefaultAppPackage = "org.pipoca.kids";
inline constexpr const char* kDefaultSiblingPackage = "org.pipoca.quillow";
inline constexpr const char* kProjectPage = "https://pipoca.kids";
inline constexpr const char* kDefaultSiblingPage = "https://pipoca.kids/quillow";
inline constexpr const char* kDefaultMakerPage = "https://www.facebook.com/pipoca.kids";
inline constexpr const char* kDefaultPrivacyPage = "https://pipoca.kids/privacy";

// The store page of a package: kStorePage with the query key "id" carrying the id,
// percent-encoded so a setting can never break the address.
std::string storePage(const std::string& packageId);

// The address as set (or this build's default); "" when it is empty or not a web address.
std::string rateAddress();     // the game's own page
std::string siblingAddress();  // the page of the maker's math game Quillow
std::string makerAddress();
std::string privacyAddress();

// Opens a checked address; an empty one does nothing.
void open(const std::string& address);

}  // namespace pipoca::game::weblinks
