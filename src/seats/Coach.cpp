// SPDX-License-Identifier: MIT
#include "seats/Coach.h"

#include <algorithm>
#include <cmath>

#include "model/Generator.h"
#include "motion/Animate.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Input.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Slider.h"
#include "policies/Coach.h"
#include "round/GameController.h"
#include "seats/PlayerScript.h"

namespace tt {

namespace {
// A lifted card stands clear of the hand and short of the play line.
constexpr float kLiftedY = -3.7f;
constexpr float kLiftedScale = 0.3f;
constexpr float kHandY = -4;

// The card glides up out of the hand, or back into it; the hand's own glide
// would otherwise pull it straight back.
void Lift(GameObject& card, float y) {
  if (auto* glide = card.GetComponent<Animate>(); glide && glide->Enabled()) {
    glide->FinalPos = {glide->FinalPos.x, y};
  } else {
    card.SetPosition({card.Position().x, y, 0});
  }
}
}  // namespace

void Coach::OnFrame() {
  const std::string& typed = GetScene().Input().typedText;
  if (typed.find_first_of("hH") != std::string::npos) ShowHint();
}

void Coach::ShowHint() {
  GameController* engine = gc.Get();
  PlayerScript* seat = human.Get();
  if (!engine || !seat) return;
  const bool bidding = engine->BidPanel && engine->BidPanel->ActiveInHierarchy() && !engine->BidSet;
  const bool playing = engine->ct == CardTurn::Player && seat->IsBidDone && seat->OnlyOnce && engine->RoundPlayed < 12;
  if (!bidding && !playing) return;
  const model::SeatView view = engine->ViewFor(1);
  if (!view.MyTurn() || bidding != view.legal.bidding) return;
  if (bidding) {
    HintBid(view);
  } else {
    HintCard(view);
  }
  ++HintsGiven;
  if (HintGiven) HintGiven();
}

// The coach's generator starts afresh for every hint, so asking changes
// nothing of the match and the same position gets the same advice.
void Coach::HintBid(const model::SeatView& view) {
  model::Generator random(static_cast<std::uint64_t>(HintsGiven) + 1);
  HintedBid = hard_.Bid(view, random);
  if (Slider* slider = BidSlider.Get()) slider->SetValue(static_cast<float>(HintedBid));
}

void Coach::HintCard(const model::SeatView& view) {
  model::Generator random(static_cast<std::uint64_t>(HintsGiven) + 1);
  const policies::Hint hint = policies::HintFor(view, random, hard_);
  PlayerScript& seat = *human;
  const std::string_view name = model::CardName(hint.move.card);
  const auto found = std::find_if(seat.CardsInDeck.begin(), seat.CardsInDeck.end(),
                                  [name](const ObjectRef& card) { return card && card->Name() == name; });
  if (found == seat.CardsInDeck.end()) return;
  GameObject& card = **found;
  if (GameObject* before = HintedCard.Get(); before && before != &card) Lift(*before, kHandY);
  Lift(card, kLiftedY);
  card.SetLocalScale({kLiftedScale, kLiftedScale, 0});
  HintedCard = *found;
  seat.ShowLine(hint.why, card);
}

}  // namespace tt
