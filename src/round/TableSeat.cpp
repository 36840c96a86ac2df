/*
 * Writes a number into one child label of a seat's line; a missing line, child or text is skipped.
 */
#include "round/TableSeat.h"

#include <string>

#include "platform/GameObject.h"
#include "platform/Text.h"

namespace tt {

void ShowOnSeatLine(const ObjectRef& line, int child, int value) {
  if (!line || line->ChildCount() <= child) return;
  if (auto* text = line->Child(child).GetComponent<Text>()) text->text = std::to_string(value);
}

}  // namespace tt
