// SPDX-License-Identifier: MIT
#pragma once
// The seat that may act; seat number n (TurnValue) is member n - 1.
namespace tt {

enum class CardTurn { Player = 0, Bot1 = 1, Bot2 = 2, Bot3 = 3, None = 4 };

}  // namespace tt
