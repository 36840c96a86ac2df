// SPDX-License-Identifier: MIT
#pragma once
// Chooses one of the card-back designs and keeps the choice in the store.
#include <vector>

#include "platform/scene/Assets.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "platform/ui/Image.h"
#include "prefs/Preferences.h"

namespace tt {

class CardBackSelector : public ComponentOf<CardBackSelector> {
 public:
  static constexpr int Designs = prefs::CardBackDesigns;

  // The chosen design's picture; the table's dealer copies it when it is created.
  Picture CardBackImage;
  // The marks of a design button that is not chosen and of the chosen one.
  Picture SelectBtn;
  Picture SelectedBtn;
  // The design buttons' marks, by design number.
  std::vector<Ref<Image>> CardButton;
  // The back pictures, by design number.
  std::vector<Picture> CardPlayImages;

  void SetShoppingButton();
  void ResetSelectButtons(int CardNo);
  void SelectPreLoadedCard();
  void SelectFirstCard();
  void SelectSecondCard();
  // The same for any design: its button's mark, the store, the click.
  void SelectDesign(int design);

 protected:
  void OnCreate() override;
  void OnFirstFrame() override;

 private:
  // The stored design; a damaged store's number outside the designs reads as design 0.
  int StoredDesign() const;
  void Mark(int button, const Picture& mark);
  void PlayClick();
};

}  // namespace tt
