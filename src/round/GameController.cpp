#include "round/GameController.h"

#include <algorithm>
#include <string_view>

#include "cards/CardNames.h"
#include "cards/CardObjects.h"
#include "cards/SeatNames.h"
#include "motion/Animate.h"
#include "motion/CardsAnim.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/Services.h"
#include "platform/Slider.h"
#include "platform/SoundSource.h"
#include "platform/Sprite.h"
#include "platform/TouchArea.h"
#include "prefs/Pace.h"
#include "prefs/PrefKeys.h"
#include "round/TableSeat.h"

namespace tt {

namespace {

constexpr int kSeats = 4;
constexpr int kTricksPerRound = 13;
constexpr std::size_t kFullTable = 4;
constexpr float kRestScale = 0.2f;
constexpr float kPlayableScale = 0.25f;
constexpr int kTrickTakenSound = 1;
constexpr int kSecondClick = 1;

// A stored first leader outside 1 to 3 was never written by the game.
int StoredFirstLeader(const PreferenceStore& store) {
  if (!store.HasKey(prefs::LastMatchPlayer)) return 0;
  const int value = store.GetInt(prefs::LastMatchPlayer);
  return value >= 1 && value <= 3 ? value : 0;
}

void SetCardScale(GameObject& card, float scale) { card.SetLocalScale({scale, scale, 0}); }

}  // namespace

char16_t GameController::GetSymbol(const GameObject& go) { return cards::GetSymbol(go); }

cards::Card GameController::CardOf(const ObjectRef& card) const { return cards::ReadCard(card, CardOrder); }

void GameController::OnCreate() { LastMatchPlayer = StoredFirstLeader(*Device().prefs); }

void GameController::OnFirstFrame() {
  if (resumeAt) return ResumeRound(*resumeAt);
  ct = CardTurn::None;
  // "Bot3" never opens a match, and no match opens with the seat that opened the last.
  do {
    TurnValue = Device().random->Range(1, 4);
  } while (TurnValue == LastMatchPlayer);
  Device().prefs->SetInt(prefs::LastMatchPlayer, TurnValue);
  FindHumanSeat();
  StartSequence(ChangePlayer(TurnValue));
}

// Nothing is drawn and the match's first leader stays as stored; the first
// hand-over comes as at the start of a round.
void GameController::ResumeRound(const RoundResume& at) {
  ct = CardTurn::None;
  TurnValue = at.leader;
  RoundPlayed = at.tricksPlayed;
  H_turn = at.tally[0];
  C_turn = at.tally[1];
  D_turn = at.tally[2];
  if (at.bidsMade) {
    SetYourBids = SetBid = false;
    BidSet = true;
  }
  resumeAt.reset();
  FindHumanSeat();
  StartSequence(ChangePlayer(TurnValue));
}

void GameController::FindHumanSeat() {
  if (GameObject* player = GetScene().FindWithTag(tags::Player)) ps = player->GetComponent<HumanSeat>();
}

void GameController::CloneStart() {
  RoundPlayed = 0;
  SetCompleted = FirstChance = SetYourBids = SetBid = true;
  BidSet = false;
  TurnValue = StoredFirstLeader(*Device().prefs) + 1;
  FindHumanSeat();
  StartSequence(ChangePlayer(TurnValue));
}

void GameController::ChangeTurn() {
  if (ct == CardTurn::None) return;
  TurnValue = TurnValue + 1 > kSeats ? 1 : TurnValue + 1;
  Device().log->Write(std::to_string(TurnValue));
  StartSequence(ChangePlayer(TurnValue));
}

void GameController::ChangeTurn(int TurnVal) {
  TurnValue = TurnVal;
  StartSequence(ChangePlayer(TurnVal));
}

Sequence GameController::ChangePlayer(int value) {
  const bool firstOfRound = FirstChance;
  co_await WaitSeconds(prefs::PlaySeconds(*Device().prefs, firstOfRound ? 4.0 : 1.0));
  if (firstOfRound) FirstChance = false;
  if (value == 1) {
    HandOverToPlayer();
  } else if (value >= 2 && value <= kSeats) {
    HandOverToBot(value);
  }
}

void GameController::HandOverToPlayer() {
  held_ = false;
  if (Pturn) Pturn->SetActive(true);
  if (ActiveCards.empty()) {
    for (const ObjectRef& card : ps->HandCards()) {
      if (card) SetCardScale(*card, kPlayableScale);
    }
  } else if (RoundPlayed != kTricksPerRound - 1) {
    MarkPlayableRange();
  }
  ct = CardTurn::Player;
}

void GameController::HandOverToBot(int value) {
  held_ = false;
  ct = static_cast<CardTurn>(value - 1);
  GameObject* seat = GetScene().Find(seats::BySeatNumber[value - 1]);
  if (!seat) return;
  if (auto* bot = seat->GetComponent<ComputerSeat>()) bot->TakeTurn(seats::LandingPoints[value - 1]);
  // The seat's play may have changed the scene; look the seat up again.
  seat = GetScene().Find(seats::BySeatNumber[value - 1]);
  if (!seat) return;
  if (auto* fan = seat->GetComponent<CardsAnim>()) fan->AnimateNow = true;
}

void GameController::MarkPlayableRange() {
  const std::vector<ObjectRef>& hand = ps->HandCards();
  const cards::SuitCounts counts = ps->HandSuits();
  const cards::Card led = CardOf(ActiveCards.front());
  const cards::SuitRun run = cards::FollowRun(counts, led.suit, static_cast<int>(hand.size()));
  Device().log->Write("S= " + std::to_string(run.range.first) + " && E= " + std::to_string(run.range.last));
  const cards::Range playable =
      BigCard ? cards::BeatingRun(cards::ReadHand(hand, CardOrder), run, {led, CardOf(BigCard)}) : run.range;

  dimmedCards_.clear();
  cardsWhenMarked_ = ActiveCards.size();
  for (int i = 0; i < static_cast<int>(hand.size()); ++i) {
    GameObject& card = *hand[i];
    const bool isPlayable = i >= playable.first && i <= playable.last;
    SetCardScale(card, isPlayable ? kPlayableScale : kRestScale);
    if (auto* sprite = card.GetComponent<Sprite>()) sprite->dimmed = !isPlayable;
    if (isPlayable) continue;
    if (auto* area = card.GetComponent<TouchArea>()) area->SetEnabled(false);
    dimmedCards_.push_back(hand[i]);
  }
}

void GameController::LiftRestriction() {
  for (const ObjectRef& card : dimmedCards_) {
    if (!card) continue;
    if (auto* sprite = card->GetComponent<Sprite>()) sprite->dimmed = false;
  }
  dimmedCards_.clear();
}

void GameController::BiggestCardOnTable() {
  if (ActiveCards.empty()) return;
  BigCard = ActiveCards[cards::WinningIndex(cards::ReadHand(ActiveCards, CardOrder))];
}

std::string GameController::CardToPlay(GameObject& Bot) {
  BiggestCardOnTable();
  const auto* bot = Bot.GetComponent<TableSeat>();
  const cards::Hand hand = bot ? cards::ReadHand(bot->HandCards(), CardOrder) : cards::Hand{};
  const char16_t led = ActiveCards.empty() ? u'\0' : CardOf(ActiveCards.front()).suit;
  return cards::RangeText(cards::FollowRun(cards::CountSuits(hand), led, static_cast<int>(hand.size())).range);
}

void GameController::PutOnTable(const ObjectRef& card, Vec2 landing, int drawingOrder, bool withSound) {
  GameObject& object = *card;
  if (auto* sprite = object.GetComponent<Sprite>()) sprite->drawingOrder = drawingOrder;
  if (auto* glide = object.GetComponent<Animate>()) {
    glide->SetEnabled(true);
    glide->FinalPos = landing;
  }
  ActiveCards.push_back(card);
  // The fourth card completes the trick; the frame step closes it by itself.
  if (ActiveCards.size() < kFullTable) ChangeTurn();
  BiggestCardOnTable();
  auto* source = Object().GetComponent<SoundSource>();
  if (withSound && source && !CardSounds.empty()) source->PlayClip(CardSounds[0]);
}

void GameController::OnFrame() {
  // The dimming ends with the human's play, not a second later when the turn moves on.
  const bool played = ActiveCards.size() != cardsWhenMarked_;
  if (!dimmedCards_.empty() && ((ct != CardTurn::Player && !held_) || played)) LiftRestriction();
  BiddingTrigger();
  TrickCheck();
  FollowTrickGlow();
}

void GameController::ShowTrickGlow(bool shown) {
  if (GameObject* glow = TrickGlow.Get()) glow->SetActive(shown && BigCard);
}

// The glow keeps to the winning card while it lands and lies turned.
void GameController::FollowTrickGlow() {
  GameObject* glow = TrickGlow.Get();
  if (!glow || !glow->ActiveSelf()) return;
  const GameObject* card = BigCard.Get();
  if (!card) {
    glow->SetActive(false);
    return;
  }
  glow->SetPosition(card->Position());
  glow->SetRotation(card->Rotation());
  glow->SetLocalScale(card->LossyScale());
}

void GameController::BiddingTrigger() {
  if (!SetYourBids || ct != CardTurn::Player) return;
  if (SetBid) StartSequence(SettingBid());
  SetYourBids = false;
}

void GameController::TrickCheck() {
  if (ActiveCards.size() != kFullTable || !SetCompleted) return;
  if (!BigCard) BiggestCardOnTable();
  ++RoundPlayed;
  Winner = BigCard ? BigCard->Parent() : nullptr;
  ShowTrickGlow(true);
  ct = CardTurn::None;
  StartSequence(LetUserSeeCards());
  SetCompleted = false;
}

Sequence GameController::LetUserSeeCards() {
  co_await WaitSeconds(prefs::PlaySeconds(*Device().prefs, 1.0));
  StartSequence(SetCompletion());
  UpdateWinCount(Winner ? Winner->Name() : std::string());
  auto* source = Object().GetComponent<SoundSource>();
  if (source && CardSounds.size() > kTrickTakenSound) source->PlayClip(CardSounds[kTrickTakenSound]);
}

void GameController::UpdateWinCount(const std::string& WinnerName) {
  if (WinnerName == seats::Player) {
    if (ps) ps->CountTrickWon();
    return;
  }
  if (seats::SeatNumber(WinnerName) < 2) return;
  GameObject* seat = GetScene().Find(WinnerName);
  if (auto* bot = seat ? seat->GetComponent<ComputerSeat>() : nullptr) bot->CountTrickWon();
}

// A glide stops once it is this close to its target, so a card that close has
// come as far as it ever will: waiting for it to land on the very point would
// wait for ever, and leaving the trick on the table would count it again.
bool GameController::Arrived(const ObjectRef& card, const GameObject& seat) {
  return card && Distance(card->Position(), seat.Position()) <= Animate::kArrived;
}

bool GameController::TrickArrived(const GameObject& seat) const {
  return std::any_of(ActiveCards.begin(), ActiveCards.end(),
                     [&](const ObjectRef& card) { return Arrived(card, seat); });
}

Sequence GameController::SetCompletion() {
  ShowTrickGlow(false);
  const ObjectRef seat = BigCard ? ObjectRef(BigCard->Parent()) : ObjectRef();
  if (seat) {
    const Vec3 target = seat->Position();
    for (const ObjectRef& card : ActiveCards) {
      if (auto* glide = card ? card->GetComponent<Animate>() : nullptr) glide->FinalPos = {target.x, target.y};
    }
  }
  co_await WaitSeconds(prefs::PlaySeconds(*Device().prefs, 1.0));
  // After a slow frame the trick may still be on its way; clearing it only
  // once it has arrived keeps a full table from being resolved twice.
  auto arrived = Until([this, seat] {
    return !seat || ActiveCards.empty() || !ActiveCards.front() || Arrived(ActiveCards.front(), *seat);
  });
  co_await arrived;
  if (ps && ps->HandCards().empty()) {
    if (roundEnd.GameOver) roundEnd.GameOver();
    if (roundEnd.UpdateRecord) roundEnd.UpdateRecord();
  }
  if (seat && TrickArrived(*seat)) {
    CountLedSuit();
    while (!ActiveCards.empty()) {
      if (ActiveCards.back()) ActiveCards.back()->Destroy();
      ActiveCards.pop_back();
    }
  }
  SetCompleted = true;
  TurnReset();
}

void GameController::CountLedSuit() {
  if (ActiveCards.empty() || !ActiveCards.front()) return;
  switch (GetSymbol(*ActiveCards.front())) {
    case cards::Hearts: ++H_turn; break;
    case cards::Clubs: ++C_turn; break;
    case cards::Diamonds: ++D_turn; break;
    default: break;
  }
}

void GameController::TurnReset() {
  if (RoundPlayed == kTricksPerRound) {
    Winner = ObjectRef();
    TurnValue = 0;
    ct = CardTurn::None;
    return;
  }
  if (Winner) {
    if (const int seat = seats::SeatNumber(Winner->Name()); seat != 0) TurnValue = seat;
  }
  Winner = ObjectRef();
  if (safePoints.TrickGathered) safePoints.TrickGathered();
  if (TurnValue != 0) StartSequence(ChangePlayer(TurnValue));
}

Sequence GameController::SettingBid() {
  if (BidPanel) BidPanel->SetActive(true);
  auto bidMade = Until([this] { return Bid(); });
  co_await bidMade;
  if (BidPanel) BidPanel->SetActive(false);
  SetBid = false;
  ChangeTurn();
}

void GameController::SetBidButton() {
  BidSet = true;
  GameObject* sliderObject = GetScene().Find(names::BidSlider);
  const auto* slider = sliderObject ? sliderObject->GetComponent<Slider>() : nullptr;
  // The bid is the slider as it stands, its fraction dropped.
  ps->ShowBid(slider ? static_cast<int>(slider->Value()) : 0);
  if (Pturn) Pturn->SetActive(false);
  StartSequence(Wait3sec());
  if (interfaceSounds.PlayButtonSound) interfaceSounds.PlayButtonSound(kSecondClick);
}

Sequence GameController::Wait3sec() {
  co_await WaitSeconds(prefs::PlaySeconds(*Device().prefs, 3.0));
  if (ps) ps->FinishBid();
}

}  // namespace tt
