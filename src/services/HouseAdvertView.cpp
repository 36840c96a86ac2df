// SPDX-License-Identifier: MIT
#include "services/HouseAdvertView.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Text.h"
#include "services/HouseAdService.h"

namespace tt {

void HouseAdvertView::OnFirstFrame() { StartSequence(FollowService()); }

void HouseAdvertView::CloseAdvert() {
  if (auto* house = dynamic_cast<HouseAdService*>(Device().ads)) house->Close();
  if (GameObject* advert = Advert.Get()) advert->SetActive(false);
}

Sequence HouseAdvertView::FollowService() {
  for (;;) {
    co_await EndOfFrame();
    const bool showing = Device().ads->Showing();
    GameObject* advert = Advert.Get();
    // Android closes an advert on the back key, but not the key press that
    // brought it up; the menu ignores that key while one is up.
    const bool upBefore = advert && advert->ActiveSelf();
    if (showing && upBefore && GetScene().Input().backPressed) {
      CloseAdvert();
      continue;
    }
    if (!advert || advert->ActiveSelf() == showing) continue;
    Text* words = Words.Get();
    if (showing && words && WordsNow) words->text = WordsNow();
    advert->SetActive(showing);
  }
}

}  // namespace tt
