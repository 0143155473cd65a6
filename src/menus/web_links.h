#pragma once
// The four web pages of the main menu. Every address is a setting (the settings file in the
// data folder, or --set key=value), so a build for another store or maker changes no code:
//   url_rate, url_sibling, url_maker, url_privacy   whole addresses, used as given
//   app_package_id, sibling_package_id              the ids the default store pages carry
// Opening a page is the platform's job; nothing here sends anything.

#include <string>

namespace pipoca::game::weblinks {

inline constexpr const char* kStorePage = "https://play.google.com/store/apps/details";
inline constexpr const char* kDefaultAppPackage = "org.pipoca.kids";
inline constexpr const char* kDefaultSiblingPackage = "org.pipoca.quillow";
inline constexpr const char* kDefaultMakerPage = "https://www.facebook.com/pipoca.kids";
inline constexpr const char* kDefaultPrivacyPage = "https://pipoca.kids/privacy";

// The store page of a package: kStorePage with the query key "id" carrying the id,
// percent-encoded so a setting can never break the address.
std::string storePage(const std::string& packageId);

std::string rateAddress();     // the game's own store page
std::string siblingAddress();  // the store page of the maker's math game Quillow
std::string makerAddress();
std::string privacyAddress();

}  // namespace pipoca::game::weblinks
