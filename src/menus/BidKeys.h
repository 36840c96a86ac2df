// SPDX-License-Identifier: MIT
#pragma once
// The bid by keys: while the bidding panel shows, Left and Right move the bid
// slider a whole trick, and the digits set it (two digits typed within a
// second make 10 to 13). Enter bids, as the panel's Bid button takes it.
#include <cstdint>

#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "platform/ui/Slider.h"

namespace tt {

class BidKeys : public ComponentOf<BidKeys> {
 public:
  ObjectRef BidPanel;
  Ref<Slider> BidSlider;

  static constexpr std::int64_t SecondDigitMicros = 1'000'000;

 protected:
  void OnFrame() override;

 private:
  void TakeDigit(Slider& slider, int digit);

  int firstDigit_ = -1;
  std::int64_t firstDigitAt_ = 0;
};

}  // namespace tt
