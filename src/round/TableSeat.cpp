// SPDX-License-Identifier: MIT
#include "round/TableSeat.h"

#include <string>

#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"

namespace tt {

void ShowOnSeatLine(const ObjectRef& line, int child, int value) {
  if (!line || line->ChildCount() <= child) return;
  if (auto* text = line->Child(child).GetComponent<Text>()) text->text = std::to_string(value);
}

void ShowSeatLine(const ObjectRef& line, int bid, int won) {
  // Every bid is at least one trick, so a bid of nought is a seat yet to bid.
  if (bid != 0 && line) line->SetActive(true);
  ShowOnSeatLine(line, 0, bid);
  ShowOnSeatLine(line, 1, won);
}

}  // namespace tt
