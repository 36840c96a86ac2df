#pragma once
// Chooses one of three card-back designs and keeps the choice in the store.
#include "platform/Assets.h"
#include "platform/Component.h"

namespace tt {

class CardBackSelector : public ComponentOf<CardBackSelector> {
 public:
  // The chosen design's picture; the table's dealer copies it when it is created.
  Picture CardBackImage;
};

}  // namespace tt
