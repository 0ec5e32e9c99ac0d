#pragma once
// Settings of the product: the studio's pages. The only place these addresses are written.
namespace nw::product {

inline constexpr const char* kTwitterPage = "https://twitter.com/nightwakegame";
inline constexpr const char* kInstagramPage = "https://www.instagram.com/nightwakegame/";
// The studio's developer page on the app store, asked for in US English whatever the device's language.
inline constexpr const char* kStoreDeveloperPage =
    "https://play.google.com/store/apps/developer?id=Nightwake+Game&hl=en_US";

}  // namespace nw::product
