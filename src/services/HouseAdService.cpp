// SPDX-License-Identifier: MIT
#include "services/HouseAdService.h"

#include <limits>
#include <utility>

namespace tt {

// Imitates an advertising service by comparing times, with no work in the background. Load stamps
// the advert with the time it becomes ready, IsLoaded checks that against the clock, and Show
// spends the load and sets the flag that Close clears.
HouseAdService::HouseAdService(Clock nowMicros, std::int64_t loadDelayMicros)
    : now_(std::move(nowMicros)), loadDelayMicros_(loadDelayMicros) {}

// Numbered from 1 so that 0 can mean "no advert yet".
int HouseAdService::CreateInterstitial(std::string_view adUnitId) {
  adverts_.push_back({std::string(adUnitId)});
  return static_cast<int>(adverts_.size());
}

void HouseAdService::Load(int advert) {
  if (!Find(advert)) return;
  Advert& a = adverts_[static_cast<std::size_t>(advert - 1)];
  a.requested = true;
  a.failed = outcome_ == Outcome::Fail;
  // Loaded at 2000000 with the default delay, an advert is ready at 3500000. Loading again
  // restarts the wait.
  a.readyAtMicros = outcome_ == Outcome::Never ? std::numeric_limits<std::int64_t>::max()
                                               : now_() + loadDelayMicros_;
}

bool HouseAdService::IsLoaded(int advert) const {
  const Advert* a = Find(advert);
  return a && a->requested && !a->failed && now_() >= a->readyAtMicros;
}

void HouseAdService::Show(int advert) {
  if (!IsLoaded(advert)) return;
  adverts_[static_cast<std::size_t>(advert - 1)].requested = false;
  showing_ = true;
}

const HouseAdService::Advert* HouseAdService::Find(int advert) const {
  // With two adverts, 1 and 2 are valid, while 0 and 3 give null.
  if (advert < 1 || advert > static_cast<int>(adverts_.size())) return nullptr;
  return &adverts_[static_cast<std::size_t>(advert - 1)];
}

}  // namespace tt
