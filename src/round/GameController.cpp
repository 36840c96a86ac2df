// SPDX-License-Identifier: MIT
#include "round/GameController.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>

#include "cards/CardNames.h"
#include "cards/CardObjects.h"
#include "motion/Animate.h"
#include "motion/CardsAnim.h"
#include "motion/SeatPlaces.h"
#include "names/SeatNames.h"
#include "platform/devices/Services.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SoundSource.h"
#include "platform/scene/Sprite.h"
#include "platform/scene/TouchArea.h"
#include "platform/ui/Slider.h"
#include "prefs/Pace.h"
#include "prefs/PrefKeys.h"
#include "prefs/Preferences.h"
#include "round/TableModel.h"
#include "round/TableSeat.h"

namespace tt {

namespace {

constexpr int kSeats = 4;
constexpr int kTricksPerRound = 13;
constexpr std::size_t kFullTable = 4;
constexpr float kRestScale = 0.2f;
constexpr float kPlayableScale = 0.25f;
constexpr std::size_t kCardPutSound = 0;
constexpr std::size_t kTrickTakenSound = 1;
constexpr int kSecondClick = 1;

// A stored first leader outside 1 to 3 was never written by the game: 0, none.
int StoredFirstLeader(const PreferenceStore& store) { return prefs::StoredInt(store, prefs::LastMatchPlayer); }

void SetCardScale(GameObject& card, float scale) { card.SetLocalScale({scale, scale, 0}); }

// The tally's place of a led suit: hearts, clubs, diamonds; 3 for spades.
std::size_t LedSuitIndex(char16_t suit) {
  switch (suit) {
    case cards::Hearts: return 0;
    case cards::Clubs: return 1;
    case cards::Diamonds: return 2;
    default: return 3;
  }
}

}  // namespace

char16_t GameController::GetSymbol(const GameObject& go) { return cards::GetSymbol(go); }

cards::Card GameController::CardOf(const ObjectRef& card) const { return cards::ReadCard(card, CardOrder); }

void GameController::OnCreate() {
  LastMatchPlayer = StoredFirstLeader(*Device().prefs);
  online::OnlineSession* session = parts.online;
  if (!session || !session->Ticket() || session->Stage() != online::RoomStage::Playing) return;
  online_ = std::make_shared<OnlineRound>(*session);
  online_->Poll();
  // Every first-frame call comes after every creation: the dealer hands out
  // the server's deal, and the engine takes the round up as a resumed one.
  std::optional<model::MatchState> round = online_->TakeRound();
  if (!round) {
    Device().log->Write("The server's table has no round dealt yet; the match is played at this device");
    online_.reset();
    return;
  }
  TakeOnlineRound(*round);
  resumeAt = RoundResume{*round};
}

void GameController::TakeOnlineRound(const model::MatchState& round) {
  if (!parts.dealThese) return;
  std::vector<std::vector<std::string>> hands(kSeats);
  for (int seat = 0; seat < kSeats; ++seat) {
    for (model::CardCode card : round.hands[seat]) hands[seat].emplace_back(model::CardName(card));
  }
  parts.dealThese(std::move(hands));
}

void GameController::OnFirstFrame() {
  if (resumeAt) return ResumeRound(*resumeAt);
  ct = CardTurn::None;
  // "Bot3" never opens a match, and no match opens with the seat that opened the last.
  do {
    TurnValue = Device().random->Range(1, 4);
  } while (TurnValue == LastMatchPlayer);
  Device().prefs->SetInt(prefs::LastMatchPlayer, TurnValue);
  // The value takes the leader the table has drawn, so it draws nothing itself.
  model::MatchState fresh = model::Match::New(LastMatchPlayer).state();
  fresh.firstLeader = static_cast<std::uint8_t>(TurnValue);
  match_ = model::Match::FromState(fresh);
  TakeHumanSeat();
  StartSequence(ChangePlayer(TurnValue));
}

// Nothing is drawn and the match's first leader stays as stored; the first
// hand-over comes as at the start of a round.
void GameController::ResumeRound(const RoundResume& at) {
  ct = CardTurn::None;
  KeepMatch(at.match);
  resumeAt.reset();
  TurnValue = match_.toAct() + 1;
  // A server's round may be taken up after this seat's bid while the others
  // still bid; a saved one only ever in the play.
  const bool bidMade = match_.phase() == model::Phase::Playing || (online_ && match_.state().bids[0] != 0);
  if (bidMade) {
    SetYourBids = SetBid = false;
    BidSet = true;
  }
  TakeHumanSeat();
  // The seat is made afresh with the program, so it holds no bid of its own yet.
  if (online_ && bidMade && ps) ps->FinishBid();
  ShowMatch();
  StartSequence(ChangePlayer(TurnValue));
}

void GameController::TakeHumanSeat() {
  if (HumanSeat* human = parts.human.Get(); human && human->Object().ActiveInHierarchy()) ps = human;
}

ComputerSeat* GameController::Bot(int seatNumber) const {
  if (seatNumber < 2 || seatNumber > kSeats) return nullptr;
  ComputerSeat* bot = parts.bots[static_cast<std::size_t>(seatNumber - 2)].Get();
  return bot && bot->Object().ActiveInHierarchy() ? bot : nullptr;
}

void GameController::CloneStart() {
  SetCompleted = FirstChance = SetYourBids = SetBid = true;
  BidSet = false;
  if (online_) return StartOnlineRound();
  match_.NextRound();
  ShowMatch();
  TurnValue = StoredFirstLeader(*Device().prefs) + 1;
  TakeHumanSeat();
  StartSequence(ChangePlayer(TurnValue));
}

// The server's next round, in place of the one the value would deal.
void GameController::StartOnlineRound() {
  if (!NextRoundDealt()) return;
  const model::MatchState round = *std::exchange(nextRound_, std::nullopt);
  TakeOnlineRound(round);
  ct = CardTurn::None;
  KeepMatch(round);
  TurnValue = match_.toAct() + 1;
  ShowMatch();
  TakeHumanSeat();
  StartSequence(ChangePlayer(TurnValue));
}

void GameController::ChangeTurn() {
  if (ct == CardTurn::None) return;
  TurnValue = SeatToAct().value_or(TurnValue + 1 > kSeats ? 1 : TurnValue + 1);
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
  // On an empty table the human leads, so the whole hand is shown as playable. In the last trick
  // only one card is left and there is no choice to mark.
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
  ComputerSeat* bot = Bot(value);
  if (!bot) return;
  bot->TakeTurn(motion::LandingPoints[value - 1]);
  // The seat's play may have changed the scene; the handles say what is left.
  if (!Bot(value)) return;
  if (CardsAnim* fan = parts.fans[static_cast<std::size_t>(value - 2)].Get()) fan->AnimateNow = true;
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
  // OnFrame compares the table with this count: marked at 2 cards, the dimming is lifted as soon
  // as there are 3.
  cardsWhenMarked_ = ActiveCards.size();
  for (int i = 0; i < static_cast<int>(hand.size()); ++i) {
    GameObject& card = *hand[i];
    // Both ends belong to the range: with first 3 and last 5, cards 3, 4 and 5 stay bright and the
    // others are dimmed.
    const bool isPlayable = i >= playable.first && i <= playable.last;
    SetCardScale(card, isPlayable ? kPlayableScale : kRestScale);
    if (auto* sprite = card.GetComponent<Sprite>()) sprite->dimmed = !isPlayable;
    if (isPlayable) continue;
    // LiftRestriction undoes only the dimming; the touch area and the scale set here stay until
    // something else changes them.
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
  const model::Trick& trick = match_.trick();
  if (TableIsModelsTrick() && trick.winner != model::NoSeat) {
    for (std::size_t i = 0; i < trick.count; ++i) {
      if (trick.plays[i].seat == trick.winner) BigCard = ActiveCards[i];
    }
    return;
  }
  BigCard = ActiveCards[cards::WinningIndex(cards::ReadHand(ActiveCards, CardOrder))];
}

std::string GameController::CardToPlay(GameObject& Bot) {
  // BigCard is brought up to date on the way; the returned range itself rests only on the hand and
  // the led suit.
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
  const model::Events played = TellModel(SeatOf(card), model::Move::PlayCard(CodeOfCard(card)));
  ActiveCards.push_back(card);
  // The fourth card completes the trick; the frame step closes it by itself.
  if (!TableFull()) ChangeTurn();
  BiggestCardOnTable();
  if (withSound && played.Has(model::EventKind::CardPlayed)) PlayCardSound(kCardPutSound);
}

void GameController::OnFrame() {
  if (online_) {
    online_->Poll();
    if (const std::string refused = online_->TakeRefusal(); !refused.empty()) Device().log->Write("The server refused: " + refused);
    ApplyToldToHuman();
  }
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
  // Cleared whether or not the panel was opened, so this runs once until CloneStart sets the flag
  // again.
  SetYourBids = false;
}

void GameController::TrickCheck() {
  if (!SetCompleted || !TableFull()) return;
  if (!BigCard) BiggestCardOnTable();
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
}

// The match credits the trick, counts its led suit and keeps it as the last
// trick; the winner the table saw must be the one it credits.
void GameController::UpdateWinCount(const std::string& WinnerName) {
  const model::Seat winner = match_.trick().winner;
  if (seats::SeatNumber(WinnerName) != winner + 1 && refused_.empty()) refused_ = "the trick's winner";
  const model::Outcome gathered = match_.Gather();
  // Its led suit is counted when the table clears it.
  clearing_ = true;
  ShowMatch();
  if (gathered.events.Has(model::EventKind::TrickWon)) PlayCardSound(kTrickTakenSound);
}

void GameController::PlayCardSound(std::size_t clip) {
  auto* source = Object().GetComponent<SoundSource>();
  if (source && CardSounds.size() > clip) source->PlayClip(CardSounds[clip]);
}

bool GameController::RoundOver() const {
  return match_.phase() == model::Phase::RoundScored || match_.phase() == model::Phase::MatchOver;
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
  // The match has scored the round with its last trick; the table says so once that trick is in.
  if (RoundOver()) {
    if (roundEnd.GameOver) roundEnd.GameOver();
    if (roundEnd.UpdateRecord) roundEnd.UpdateRecord();
  }
  clearing_ = false;
  ShowMatch();
  if (seat && TrickArrived(*seat)) {
    while (!ActiveCards.empty()) {
      if (ActiveCards.back()) ActiveCards.back()->Destroy();
      ActiveCards.pop_back();
    }
  }
  SetCompleted = true;
  TurnReset();
}

void GameController::TurnReset() {
  if (RoundPlayed == kTricksPerRound) {
    Winner = ObjectRef();
    TurnValue = 0;
    ct = CardTurn::None;
    return;
  }
  if (const std::optional<int> leader = SeatToAct()) {
    TurnValue = *leader;
  } else if (Winner) {
    if (const int seat = seats::SeatNumber(Winner->Name()); seat != 0) TurnValue = seat;
  }
  Winner = ObjectRef();
  CheckModel();
  if (safePoints.TrickGathered) safePoints.TrickGathered();
  if (TurnValue != 0) StartSequence(ChangePlayer(TurnValue));
}

Sequence GameController::SettingBid() {
  if (BidPanel) BidPanel->SetActive(true);
  auto bidMade = Until([this] { return Bid(); });
  co_await bidMade;
  if (BidPanel) BidPanel->SetActive(false);
  SetBid = false;
  // The bid takes the place of a card in this turn, so play moves to the next seat.
  ChangeTurn();
}

void GameController::SetBidButton() {
  BidSet = true;
  const Slider* slider = parts.bidSlider.Get();
  if (slider && !slider->Object().ActiveInHierarchy()) slider = nullptr;
  // The bid is the slider as it stands, its fraction dropped.
  TakeBid(1, slider ? static_cast<int>(slider->Value()) : 0);
  if (Pturn) Pturn->SetActive(false);
  StartSequence(Wait3sec());
  if (interfaceSounds.PlayButtonSound) interfaceSounds.PlayButtonSound(kSecondClick);
}

Sequence GameController::Wait3sec() {
  co_await WaitSeconds(prefs::PlaySeconds(*Device().prefs, 3.0));
  if (ps) ps->FinishBid();
}

}  // namespace tt

namespace tt {

model::SeatView GameController::ViewFor(int seatNumber) const {
  return model::ViewOf(match_, static_cast<model::Seat>(seatNumber - 1));
}

void GameController::HandsTaken() {
  if (match_.phase() != model::Phase::Dealing) return;
  std::array<model::HandCards, model::Seats> hands;
  if (ps) hands[0] = HandOf(ps->HandCards());
  for (int seat = 2; seat <= kSeats; ++seat) {
    if (const ComputerSeat* bot = Bot(seat)) hands[static_cast<std::size_t>(seat - 1)] = HandOf(bot->HandCards());
  }
  NoDraws drawn;
  if (!match_.DealThese(hands, drawn) && refused_.empty()) refused_ = "the deal";
}

void GameController::TakeBid(int seatNumber, int bid) { TellModel(seatNumber, model::Move::MakeBid(bid)); }

void GameController::ShowMatch() {
  const model::MatchState& s = match_.state();
  // A full trick counts as completed from the moment its fourth card is down.
  RoundPlayed = s.tricksPlayed + (s.phase == model::Phase::TrickFull ? 1 : 0);
  std::array<int, 3> tally{s.tally[0], s.tally[1], s.tally[2]};
  if (clearing_ && s.lastTrick.count > 0) {
    const std::size_t led = LedSuitIndex(model::CardOf(s.lastTrick.plays[0].card).suit);
    if (led < tally.size()) --tally[led];
  }
  H_turn = tally[0];
  C_turn = tally[1];
  D_turn = tally[2];
  if (HumanSeat* human = ps.Get()) human->ShowBidAndWon(s.bids[0], s.won[0]);
  for (std::size_t i = 0; i < parts.bots.size(); ++i) {
    if (ComputerSeat* bot = parts.bots[i].Get()) bot->ShowBidAndWon(s.bids[i + 1], s.won[i + 1]);
  }
}

model::Events GameController::TellModel(int seatNumber, const model::Move& move) {
  const model::Seat seat = static_cast<model::Seat>(seatNumber - 1);
  // At a server's table the others' moves are the server's, applied as told.
  const bool told = online_ && seatNumber != 1;
  const model::Outcome outcome = told ? match_.Impose(seat, move) : match_.Apply(seat, move);
  if (outcome.Applied() && online_ && seatNumber == 1 && !applyingTold_) online_->Send(move);
  if (outcome.Applied()) {
    ShowMatch();
  } else if (refused_.empty()) {
    refused_ = "a move of seat " + std::to_string(seatNumber) + ": " +
               model::RefusalText(outcome.refused, match_.trick().Table());
  }
  return outcome.events;
}

bool GameController::TableIsModelsTrick() const {
  const model::Trick& trick = match_.trick();
  if (!refused_.empty() || trick.count != ActiveCards.size()) return false;
  for (std::size_t i = 0; i < trick.count; ++i) {
    if (CodeOfCard(ActiveCards[i]) != trick.plays[i].card) return false;
  }
  return true;
}

std::optional<int> GameController::SeatToAct() const {
  const model::Phase phase = match_.phase();
  if (phase != model::Phase::Bidding && phase != model::Phase::Playing) return std::nullopt;
  if (match_.toAct() == model::NoSeat || !TableIsModelsTrick()) return std::nullopt;
  return match_.toAct() + 1;
}

bool GameController::TableFull() const {
  const bool fourCards = ActiveCards.size() == kFullTable;
  const bool trickFull = match_.phase() == model::Phase::TrickFull;
  // The frame step asks every frame; the cards are read only when either says full.
  if (!fourCards && !trickFull) return false;
  return TableIsModelsTrick() ? trickFull : fourCards;
}

int GameController::SeatOf(const ObjectRef& card) {
  const GameObject* object = card.Get();
  const GameObject* seat = object ? object->Parent() : nullptr;
  return seat ? seats::SeatNumber(seat->Name()) : 0;
}

// The table is at rest here, so it must show the match it keeps; a difference
// is the table's fault, reported once (and fatal in a debugging build).
void GameController::CheckModel() {
  if (outOfStep_) return;
  const std::string off = ModelMismatch();
  if (off.empty()) return;
  outOfStep_ = true;
  Device().log->Write("The match kept as a value differs from the table: " + off);
#ifndef NDEBUG
  std::abort();
#endif
}

// A move the match refused is what puts it out of step; the hands are compared
// card by card in a debugging build, by their sizes otherwise.
std::string GameController::ModelMismatch() const {
  if (!refused_.empty()) return refused_;
  std::array<const TableSeat*, kSeats> seatsAtTable{ps.Get(), Bot(2), Bot(3), Bot(4)};
  TableAtRest table;
#ifndef NDEBUG
  table.hands.emplace();
#endif
  for (std::size_t seat = 0; seat < seatsAtTable.size(); ++seat) {
    if (!seatsAtTable[seat]) continue;
    table.handSizes[seat] = seatsAtTable[seat]->HandCards().size();
    if (table.hands) (*table.hands)[seat] = HandOf(seatsAtTable[seat]->HandCards());
  }
  table.tricksPlayed = RoundPlayed;
  table.tally = {H_turn, C_turn, D_turn};
  table.leader = TurnValue;
  return Mismatch(match_, table);
}

}  // namespace tt

namespace tt {

std::optional<model::Move> GameController::ToldMove(int seatNumber) const {
  return online_ ? online_->NextMove(seatNumber - 1) : std::nullopt;
}

void GameController::TakeToldMove() {
  if (online_) online_->TakeMove();
}

void GameController::BringIntoHand(int seatNumber, model::CardCode card) {
  ComputerSeat* seat = Bot(seatNumber);
  if (!seat || HandOf(seat->HandCards()).Contains(card) || seat->HandCards().empty()) return;
  for (int other = 2; other <= kSeats; ++other) {
    ComputerSeat* holder = Bot(other);
    if (!holder || holder == seat) continue;
    const std::vector<ObjectRef>& hand = holder->HandCards();
    const auto found = std::find_if(hand.begin(), hand.end(), [&](const ObjectRef& c) { return CodeOfCard(c) == card; });
    if (found == hand.end()) continue;
    const ObjectRef theirs = *found;
    const ObjectRef mine = seat->HandCards().front();
    model::MatchState state = match_.state();
    model::HandCards& from = state.hands[static_cast<std::size_t>(other - 1)];
    model::HandCards& to = state.hands[static_cast<std::size_t>(seatNumber - 1)];
    from.RemoveAt(from.Find(card));
    to.RemoveAt(to.Find(CodeOfCard(mine)));
    from.Insert(CodeOfCard(mine));
    to.Insert(card);
    holder->Trade(theirs, mine);
    seat->Trade(mine, theirs);
    KeepMatch(state);
    return;
  }
  Device().log->Write("The server's card " + std::string(model::CardName(card)) + " is in no hidden hand");
}

bool GameController::NextRoundDealt() {
  if (!online_) return true;
  if (!nextRound_) nextRound_ = online_->TakeRound();
  return nextRound_.has_value();
}

void GameController::SheetClosed() {
  if (online_) online_->Session().Ready();
}

void GameController::ApplyToldToHuman() {
  const std::optional<model::Move> move = online_->NextMove(0);
  if (!move || ct != CardTurn::Player || !ps) return;
  applyingTold_ = true;
  if (move->kind == model::Move::Kind::Bid && SetYourBids == false && !BidSet) {
    if (Slider* slider = parts.bidSlider.Get()) slider->SetValue(static_cast<float>(move->bid));
    SetBidButton();
    online_->TakeMove();
  } else if (move->kind == model::Move::Kind::Card) {
    const std::vector<ObjectRef>& hand = ps->HandCards();
    const auto card = std::find_if(hand.begin(), hand.end(), [&](const ObjectRef& c) { return CodeOfCard(c) == move->card; });
    if (card != hand.end() && ps->PlayThis(*card)) online_->TakeMove();
  }
  applyingTold_ = false;
}

}  // namespace tt
