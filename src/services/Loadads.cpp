// SPDX-License-Identifier: MIT
#include "services/Loadads.h"

#include "platform/devices/Services.h"

namespace tt {

// Keeps one advert in a record shared by all scenes. OnFirstFrame binds it to the service and
// requests the advert; GameOver shows it when loaded and otherwise loads it again.
Loadads::Interstitial Loadads::interstitial;

Loadads::~Loadads() {
  // A newer scene may already have taken the record over; only its present owner clears it.
  if (interstitial.owner == this) interstitial = {};
}

void Loadads::OnFirstFrame() {
  AdService* service = Device().ads;
  // Nothing waits for the initialisation: the request below goes out at once.
  service->Initialize();
  // Must be filled before the request, which does nothing without a service and an owner.
  interstitial = {service, 0, this};
  RequestInterstitial();
}

void Loadads::RequestInterstitial() {
  if (!interstitial.service || !interstitial.owner) return;
  interstitial.advert = interstitial.service->CreateInterstitial(interstitial.owner->InterstitialAdUnitId);
  interstitial.service->Load(interstitial.advert);
}

void Loadads::GameOver() {
  AdService* service = interstitial.service;
  if (!service || interstitial.advert == 0 || service->Showing()) return;
  if (service->IsLoaded(interstitial.advert)) {
    service->Show(interstitial.advert);
  } else {
    service->Load(interstitial.advert);
  }
}

}  // namespace tt
