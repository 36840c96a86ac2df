// SPDX-License-Identifier: MIT
#pragma once
// Full-screen adverts: one advert object for the whole application, requested
// when the scene starts and shown at the end of a round, on the back key in the
// menu and when a match is left. An advert already on screen is never shown again
// over itself, and the game carries on whether or not one is shown.
#include <string>

#include "platform/scene/Component.h"
#include "services/GameSettings.h"

namespace tt {

class AdService;

class Loadads : public ComponentOf<Loadads> {
 public:
  Loadads() = default;
  Loadads(const Loadads& other) : ComponentOf(other), InterstitialAdUnitId(other.InterstitialAdUnitId) {}
  ~Loadads() override;

  std::string InterstitialAdUnitId = GameSettings{}.InterstitialAdUnitId;

  // A new advert object for the unit, loaded with a default request.
  static void RequestInterstitial();
  // Shows the advert when it is loaded, else asks for it again; nothing before
  // the first request, and nothing while an advert is on screen.
  static void GameOver();

 protected:
  void OnFirstFrame() override;

 private:
  // The advert every scene shares, and the component of the scene that made it:
  // when that scene goes, so does the service it was bound to.
  struct Interstitial {
    AdService* service = nullptr;
    int advert = 0;
    const Loadads* owner = nullptr;
  };
  static Interstitial interstitial;
};

}  // namespace tt
