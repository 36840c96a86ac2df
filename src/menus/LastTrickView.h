// SPDX-License-Identifier: MIT
#pragma once
// The last trick: the table's Last trick button, or the L key, shows the four
// cards of the trick gathered last, who played each and who took it, until
// the next touch or key. Before the first trick of a round it says so.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Assets.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace tt {

class GameController;

class LastTrickView : public ComponentOf<LastTrickView> {
 public:
  ObjectRef Panel;
  // The four card pictures and the name under each, in playing order.
  std::vector<Ref<Image>> Cards;
  std::vector<Ref<Text>> Players;
  // Who took the trick, or that none has been gathered yet.
  Ref<Text> TakenBy;
  Ref<GameController> engine;
  // The seats' names as the table shows them, in seat order.
  std::vector<Ref<Text>> SeatNames;
  // The picture of a card's face, by card name.
  std::function<Picture(std::string_view)> FacePicture;

  void Show();
  void Hide();
  bool Showing() const;

  static constexpr std::string_view NoneYet = "No trick has been gathered yet this round.";

 protected:
  void OnFrame() override;

 private:
  std::string SeatName(int seat) const;
  // The frame the panel was opened in: the touch or key that opened it does not close it.
  std::int64_t shownAt_ = -1;
};

}  // namespace tt
