// SPDX-License-Identifier: MIT
#pragma once
// The parts of the table the round engine works with, handed to it by the
// scene description when the scene is built, so that it never looks a seat up
// by name: a misspelt name would be a seat that silently never plays.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "motion/CardsAnim.h"
#include "platform/scene/ObjectRef.h"
#include "platform/ui/Slider.h"
#include "round/TableSeat.h"

namespace tt::online {
class OnlineSession;
}

namespace tt {

struct EngineParts {
  Ref<HumanSeat> human;
  // "Bot1", "Bot2", "Bot3": seat number n is entry n - 2.
  std::array<Ref<ComputerSeat>, 3> bots;
  // The computer seats' fans of back objects, in the same order.
  std::array<Ref<CardsAnim>, 3> fans;
  // The bidding panel's slider, read when the bid is confirmed.
  Ref<Slider> bidSlider;
  // The server's table this match is played at; null for a match at this
  // device alone. The session has a seat and the server has dealt.
  online::OnlineSession* online = nullptr;
  // Where the server's deal goes (the hands by card name, in the table's
  // seats), for the dealer to hand out; only with online.
  std::function<void(std::vector<std::vector<std::string>>)> dealThese;
};

}  // namespace tt
