// SPDX-License-Identifier: MIT
#pragma once
// Deals a round: 52 cards from the templates, 13 to each seat as its children,
// then three back objects to each computer seat showing the chosen back design.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/scene/Assets.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"

namespace tt {

class LoadCards : public ComponentOf<LoadCards> {
 public:
  // Template of a back object; it carries a sprite.
  ObjectRef CardBack;
  // "Player", "Bot1", "Bot2", "Bot3".
  std::vector<ObjectRef> players;
  // The 52 card templates.
  std::vector<ObjectRef> cards;
  // What the current deal has still to hand out; empty between deals.
  std::vector<ObjectRef> TempCards;
  std::vector<ObjectRef> TempPlayers;
  // The back design chosen when the table was switched on.
  Picture CardImage;
  // Where the chosen design is kept (the menu's card-back chooser); set by the
  // scene, so that dealing needs nothing of the menus. Nothing when no design
  // has been chosen.
  std::function<std::optional<Picture>()> ChosenBack;
  // The hands of a resumed round, by card name in the order of players: the
  // next deal hands these out instead of drawing, then forgets them.
  std::vector<std::vector<std::string>> PresetHands;

  // One whole deal; every following round of a match calls it again.
  void LoadCardsInScene();
  // Deals one card.
  void DistributeCards();

 protected:
  void OnCreate() override;
  void OnFirstFrame() override;

 private:
  void MakeBacks();
  void DealPreset();
  void PlaceCard(const GameObject& original, GameObject& seat);
};

}  // namespace tt
