#pragma once
// A seat's view of the match as the table shows it: the seat's own hand, the
// cards played this round and by whom, the bids, the tricks won, the scores
// and the led-suit tally, read from the table's components. The levels and
// the coach choose from this, as they do from the model's own views.
#include <optional>

#include "model/SeatView.h"
#include "platform/Scene.h"

namespace tt {

// The view of the seat (0 Player .. 3 Bot3) at its turn; nothing when the
// table is not set for one, or the round was resumed after its first trick,
// so that which seat played what before is not known.
std::optional<model::SeatView> TableViewOf(Scene& scene, model::Seat seat);

}  // namespace tt
