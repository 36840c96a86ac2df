#pragma once
// The seat whose turn comes next when the score sheet's mid-round view closes.
namespace tt {

enum class StoredTurn { Player = 0, Bot1 = 1, Bot2 = 2, Bot3 = 3, None = 4 };

}  // namespace tt
