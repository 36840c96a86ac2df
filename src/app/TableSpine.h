// SPDX-License-Identifier: MIT
#pragma once
// The spine of the scene: typed handles to every part of the table and the
// menu that the components work with. The scene description fills it in as it
// builds the objects and hands each component its share, so no component
// looks another up by name; a part the scene failed to build stops the load
// with its name instead of leaving a component that silently does nothing.
#include <array>

#include "cards/LoadCards.h"
#include "menus/CardBackSelector.h"
#include "menus/UIScript.h"
#include "motion/CardsAnim.h"
#include "platform/scene/ObjectRef.h"
#include "platform/scene/SoundSource.h"
#include "platform/ui/Slider.h"
#include "round/GameController.h"
#include "scores/ScoreBoard.h"
#include "seats/BotAI.h"
#include "seats/PlayerScript.h"

namespace tt {

struct TableSpine {
  // The table's parts, made by BuildTable.
  Ref<GameController> engine;
  Ref<LoadCards> dealer;
  Ref<PlayerScript> human;
  // "Bot1", "Bot2", "Bot3", with their fans of back objects.
  std::array<Ref<BotAI>, 3> bots;
  std::array<Ref<CardsAnim>, 3> fans;
  ObjectRef bidPanel;
  Ref<Slider> bidSlider;
  // On "Bot1", which stays on with the menu.
  Ref<SoundSource> interfaceSource;
  // The menu's parts, on "GameManager" and the menu page.
  Ref<ScoreBoard> board;
  Ref<UIScript> menu;
  Ref<CardBackSelector> backs;
  ObjectRef menuPage;
  ObjectRef creditsPanel;
};

// Throws, naming the first part that is missing.
void CheckWired(const TableSpine& spine);
// Hands every component present its share of the spine.
void HandOut(const TableSpine& spine);

}  // namespace tt
