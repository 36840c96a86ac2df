#pragma once
// Chooses one of three card-back designs and keeps the choice in the store.
#include <vector>

#include "platform/Assets.h"
#include "platform/Component.h"
#include "platform/Image.h"
#include "platform/ObjectRef.h"

namespace tt {

class CardBackSelector : public ComponentOf<CardBackSelector> {
 public:
  static constexpr int Designs = 3;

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
