// SPDX-License-Identifier: MIT
#include "cards/LoadCards.h"

#include <algorithm>
#include <string_view>

#include "cards/Card.h"
#include "names/SeatNames.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Sprite.h"

namespace tt {

namespace {
constexpr int kDeckSize = 52;
constexpr int kBacksPerSeat = 3;
constexpr int kFirstBackOrder = 5;
}  // namespace

void LoadCards::OnCreate() {
  if (!ChosenBack) return;
  // Without a chosen design, CardImage keeps the picture it already had.
  if (const std::optional<Picture> chosen = ChosenBack()) CardImage = *chosen;
}

void LoadCards::OnFirstFrame() { LoadCardsInScene(); }

void LoadCards::LoadCardsInScene() {
  if (!PresetHands.empty()) {
    DealPreset();
    MakeBacks();
    return;
  }
  TempCards.insert(TempCards.end(), cards.begin(), cards.end());
  TempPlayers.insert(TempPlayers.end(), players.begin(), players.end());
  for (int i = 0; i < kDeckSize; ++i) DistributeCards();
  MakeBacks();
}

void LoadCards::DistributeCards() {
  if (TempCards.empty() || TempPlayers.empty()) return;
  RandomSource& random = *Device().random;
  // Every template left may be drawn; the seat draw leaves the last seat
  // listed to take what remains once the others are full.
  const int c = random.Range(0, static_cast<int>(TempCards.size()));
  // The upper bound is exclusive: with four seats listed the draw is from 0 to 2, so the fourth is
  // not drawn until another has filled up and left the list.
  const int p = random.Range(0, static_cast<int>(TempPlayers.size()) - 1);
  GameObject& seat = *TempPlayers[p];
  PlaceCard(*TempCards[c], seat);
  TempCards.erase(TempCards.begin() + c);
  // This relies on the seat having no other children when the deal begins.
  if (seat.ChildCount() == cards::HandSize) TempPlayers.erase(TempPlayers.begin() + p);
}

void LoadCards::PlaceCard(const GameObject& original, GameObject& seat) {
  GameObject& card = GetScene().Instantiate(original, Vec3{}, Quat{}, &seat);
  // A computer seat's cards are dealt face down: nothing shows them until one is played.
  if (seat.Name() != seats::Player) {
    if (auto* sprite = card.GetComponent<Sprite>()) sprite->SetEnabled(false);
  }
}

void LoadCards::DealPreset() {
  // Stops at the shorter of the two lists, and a name that matches no template is passed over.
  for (std::size_t seat = 0; seat < players.size() && seat < PresetHands.size(); ++seat) {
    GameObject& holder = *players[seat];
    for (const std::string& name : PresetHands[seat]) {
      const auto found =
          std::find_if(cards.begin(), cards.end(), [&](const ObjectRef& c) { return c && c->Name() == name; });
      if (found != cards.end()) PlaceCard(**found, holder);
    }
  }
  PresetHands.clear();
}

void LoadCards::MakeBacks() {
  // Each computer seat ("Bot1", "Bot2", "Bot3": every seat after the human's)
  // gets its backs in turn, one of each layer at a time.
  for (int k = 0; k < kBacksPerSeat; ++k) {
    for (std::size_t i = 1; i < players.size(); ++i) {
      GameObject& seat = *players[i];
      GameObject& back = GetScene().Instantiate(*CardBack, Vec3{}, Quat{}, &seat);
      if (auto* sprite = back.GetComponent<Sprite>()) {
        sprite->drawingOrder = kFirstBackOrder + k;
        sprite->picture = CardImage;
      }
    }
  }
}

}  // namespace tt
