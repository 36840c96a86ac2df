// SPDX-License-Identifier: MIT
#pragma once
// The scene content of the game table: the felt, the round engine with its
// dealer, the four seats with their bid displays, the turn marker, the card
// and back templates and the bidding panel.
//
// Everything but "Bot1" starts switched off; "Bot1" stays on because its sound
// source also plays the menu's button sounds. SwitchOnTable starts a match's table.
#include "app/TableSpine.h"
#include "platform/scene/Scene.h"

namespace tt {

namespace table {
// The root that holds the table's objects, and the canvas of its interface.
inline constexpr std::string_view Root = "Table";
inline constexpr std::string_view Canvas = "TableCanvas";
inline constexpr std::string_view BidConfirm = "BidConfirm";
inline constexpr std::string_view TurnMarker = "TurnMarker";
inline constexpr std::string_view Hint = "Hint";
inline constexpr std::string_view TrickGlow = "TrickGlow";
inline constexpr std::string_view CardBack = "CardBack";
}  // namespace table

// The table's half of the spine, already handed out within the table.
TableSpine BuildTable(Scene& scene);
// Switches the table's objects on; their components start then.
void SwitchOnTable(Scene& scene);

}  // namespace tt
