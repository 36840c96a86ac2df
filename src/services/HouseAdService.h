// SPDX-License-Identifier: MIT
#pragma once
// The advertising service of the desktop build: it serves one full-screen
// advert for Trick Table itself. A load completes a short while after it was
// asked for, by the clock it is given, so it behaves like a network service;
// it can be told to fail every load or to leave every load pending. The scene's
// HouseAdvertView draws the advert while it is shown and closes it.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/devices/Services.h"

namespace tt {

class HouseAdService : public AdService {
 public:
  enum class Outcome { Load, Fail, Never };
  using Clock = std::function<std::int64_t()>;  // microseconds

  explicit HouseAdService(Clock nowMicros, std::int64_t loadDelayMicros = 1'500'000);

  void Initialize() override {}
  int CreateInterstitial(std::string_view adUnitId) override;
  void Load(int advert) override;
  bool IsLoaded(int advert) const override;
  // Like the real services, showing uses the load up: the next show needs a new one.
  void Show(int advert) override;
  bool Showing() const override { return showing_; }

  // The player closed the advert.
  void Close() { showing_ = false; }
  // Applies to every later load.
  void SetOutcome(Outcome outcome) { outcome_ = outcome; }

 private:
  struct Advert {
    std::string unitId;
    bool requested = false;
    bool failed = false;
    std::int64_t readyAtMicros = 0;
  };
  const Advert* Find(int advert) const;

  Clock now_;
  std::int64_t loadDelayMicros_;
  Outcome outcome_ = Outcome::Load;
  std::vector<Advert> adverts_;
  bool showing_ = false;
};

}  // namespace tt
