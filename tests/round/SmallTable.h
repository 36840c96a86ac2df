// SPDX-License-Identifier: MIT
#pragma once
// The round engine and the four seats, with the seats' own components left out
// or switched off, so that only what a test sets up happens: hands and table
// cards are made by the test, and the engine runs no round of its own.
#include <algorithm>
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "cards/CardNames.h"
#include "cards/Rules.h"
#include "names/SceneNames.h"
#include "names/SeatNames.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Sprite.h"
#include "platform/scene/TouchArea.h"
#include "round/GameController.h"
#include "seats/PlayerScript.h"
#include "support/Harness.h"

namespace tt::test {

using Names = std::vector<std::string>;
// A card on the table and the seat number of the seat that played it.
using Played = std::vector<std::pair<int, std::string>>;

// The engine is switched off, so its frame step and first round never run;
// its hand-overs and sequences do, once a test starts them.
class SmallTable {
 public:
  explicit SmallTable(HarnessOptions options = {}) : h_([this](Scene& s) { Build(s); }, options) { h_.Frame(); }

  Harness& H() { return h_; }
  GameController& Engine() { return *engine_; }
  PlayerScript& Human() { return *human_; }

  void Deal(const Names& hand) {
    cards::Hand values;
    for (const std::string& name : hand) {
      human_->CardsInDeck.push_back(&NewCard(name, seat_[0]));
      values.push_back(cards::ReadCard(name));
    }
    // The seat's suit counters, as its own start of round sets them.
    const cards::SuitCounts counts = cards::CountSuits(values);
    human_->S_Cards = counts.s;
    human_->H_Cards = counts.h;
    human_->C_Cards = counts.c;
    human_->D_Cards = counts.d;
  }

  void Table(const Played& played) {
    for (const auto& [seat, name] : played) {
      engine_->ActiveCards.push_back(&NewCard(name, seat_[seat - 1]));
      engine_->BiggestCardOnTable();
    }
  }

 private:
  void Build(Scene& s) {
    GameObject& manager = s.CreateObject(std::string(names::SceneManager));
    manager.SetTag(std::string(tags::GameController));
    engine_ = &manager.AddComponent<GameController>();
    engine_->CardOrder = cards::StandardCardOrder();
    engine_->FirstChance = false;
    engine_->SetEnabled(false);
    for (std::size_t i = 0; i < seat_.size(); ++i) {
      seat_[i] = &s.CreateObject(std::string(seats::BySeatNumber[i]));
    }
    seat_[0]->SetTag(std::string(tags::Player));
    human_ = &seat_[0]->AddComponent<PlayerScript>();
    human_->SetEnabled(false);
    engine_->ps = human_.Get();
  }

  GameObject& NewCard(const std::string& name, const ObjectRef& seat) {
    GameObject& card = h_.GetScene().CreateObject(name, seat.Get());
    card.AddComponent<Sprite>();
    card.AddComponent<TouchArea>();
    card.SetLocalScale({0.2f, 0.2f, 0});
    return card;
  }

  std::array<ObjectRef, 4> seat_;
  Ref<GameController> engine_;
  Ref<PlayerScript> human_;
  Harness h_;
};

}  // namespace tt::test
