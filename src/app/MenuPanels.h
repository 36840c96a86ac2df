// SPDX-License-Identifier: MIT
#pragma once
// The menu's panels and dialogs, the table's own controls and name labels, the
// advert cover and the share note. Built into a scene that already holds
// "GameManager" (with its music source) and "MenuPage"; it adds to them and
// wires UIScript, CardBackSelector, Loadads and ShareAndRate.
#include <string_view>

#include "platform/scene/Scene.h"
#include "services/GameSettings.h"

namespace tt {

void BuildMenuPanels(Scene& scene, const GameSettings& settings = {});

}  // namespace tt
