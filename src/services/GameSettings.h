// SPDX-License-Identifier: MIT
#pragma once
// The game's three text settings. Their defaults live here and nowhere else;
// the scene description hands them to the components that need them.
#include <string>

namespace tt {

struct GameSettings {
  // The advertising service's name for the full-screen advert unit.
  std::string InterstitialAdUnitId = "house/trick-table-interstitial";
  // The subject line of a shared store link: the game's title.
  std::string ShareSubject = "Trick Table";
  // The game's page in the application store; shared and opened by the rate button.
  std::string StorePageLink = "https://play.google.com/store/apps/details?id=games.tricktable";
};

}  // namespace tt
