#include "seats/BotAI.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "cards/CardNames.h"
#include "motion/Animate.h"
#include "motion/CardsAnim.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/SoundSource.h"
#include "platform/Sprite.h"
#include "platform/Text.h"
#include "round/GameController.h"
#include "round/SeatNames.h"
#include "seats/PlayerScript.h"

namespace tt {

namespace {

constexpr int kHandSize = 13;
constexpr int kFirstBack = 13;
constexpr std::size_t kTableFull = 4;
constexpr float kSlideStep = 0.5f;
constexpr double kPlayDelaySeconds = 1;
// The rank to beat when the range is of a suit that is neither led nor winning.
constexpr std::string_view kUnbeatable = "0";

struct Range {
  int first = 0;
  int last = 0;
};

// "firstxlast"; a text that does not fit the hand stands for the whole hand.
Range ParseRange(std::string_view text, int handSize) {
  Range range{0, handSize - 1};
  const auto x = text.find('x');
  if (x == std::string_view::npos) return range;
  Range parsed;
  const auto a = std::from_chars(text.data(), text.data() + x, parsed.first);
  const auto b = std::from_chars(text.data() + x + 1, text.data() + text.size(), parsed.last);
  const bool ok = a.ec == std::errc() && b.ec == std::errc() && parsed.first >= 0 &&
                  parsed.first <= parsed.last && parsed.last < handSize;
  return ok ? parsed : range;
}

// Moves (x, y) towards the target by one slide step; true once it stands there.
bool SlideTowards(GameObject& seat, Vec2 target) {
  const Vec3 here = seat.Position();
  const Vec3 next = MoveTowards({here.x, here.y, 0}, {target.x, target.y, 0}, kSlideStep);
  seat.SetPosition(next);
  return next.x == target.x && next.y == target.y;
}

}  // namespace

void BotAI::OnCreate() {
  const ScreenSize screen = GetScene().Screen();
  XPositionToSet = screen.width < 2100 ? 8.0f : 9.5f;
  YPositionToSet = screen.height < 1080 ? 5.0f : 4.5f;
}

void BotAI::OnFrame() {
  if (!TakePositions) return;
  const float X = XPositionToSet;
  const float Y = YPositionToSet;
  const float side = X == 8 ? 15.0f : 16.0f;
  GameObject& seat = Object();
  // The cards are parked after the seat has moved, so they stand on their
  // parking place and not one slide step beside it.
  if (seat.Name() == seats::Bot1) {
    const bool placed = SlideTowards(seat, {-X, 0});
    ParkCards({-side, 0, 0});
    if (placed) TakePositions = false;
  } else if (seat.Name() == seats::Bot2) {
    if (SlideTowards(seat, {0, Y})) TakePositions = false;
    ParkCards({0, 10, 0});
  } else if (seat.Name() == seats::Bot3) {
    const bool placed = SlideTowards(seat, {X, 0});
    ParkCards({side, 0, 0});
    if (placed) TakePositions = false;
  }
}

void BotAI::ParkCards(Vec3 place) {
  for (const ObjectRef& ref : CardsInDeck) {
    if (GameObject* card = ref.Get()) card->SetPosition(place);
  }
}

void BotAI::RunAtStart() {
  IsBetSet = false;
  TakePositions = true;
  Scene& scene = GetScene();
  GameObject* engine = scene.FindWithTag(tags::GameController);
  gc = engine ? engine->GetComponent<GameController>() : nullptr;
  GameObject& seat = Object();
  const int count = std::min(kHandSize, seat.ChildCount());
  for (int i = 0; i < count; ++i) CardsInDeck.push_back(seat.Child(i).Ref());
  if (GameObject* human = scene.Find(seats::Player)) {
    if (auto* ps = human->GetComponent<PlayerScript>()) ps->SortCards(CardsInDeck);
  }
  for (const ObjectRef& card : CardsInDeck) {
    if (card) CountSuit(*card, +1);
  }
  if (auto* backs = seat.GetComponent<CardsAnim>()) {
    auto back = [&seat](int i) { return i < seat.ChildCount() ? seat.Child(i).Ref() : ObjectRef(); };
    backs->Back1 = back(kFirstBack);
    backs->Back2 = back(kFirstBack + 1);
    backs->Back3 = back(kFirstBack + 2);
  }
}

void BotAI::SetTheBet() {
  int spades = 0;
  int hearts = 0;
  int clubs = 0;
  int diamonds = 0;
  for (const ObjectRef& ref : CardsInDeck) {
    const GameObject* card = ref.Get();
    if (!card) continue;
    switch (cards::GetSymbol(*card)) {
      case cards::Spades: ++spades; break;
      case cards::Hearts: ++hearts; break;
      case cards::Clubs: ++clubs; break;
      case cards::Diamonds: ++diamonds; break;
      default: break;
    }
    const char16_t rank = cards::RankChar(card->Name());
    if (rank == u'A' || rank == u'K') ++BidMade;
  }
  if (spades >= 3 && (hearts <= 2 || clubs <= 2 || diamonds <= 2)) ++BidMade;
  if (BidMade == 0) BidMade = 1;
  IsBetSet = true;
  if (GameObject* display = BidText.Get()) {
    display->SetActive(true);
    if (display->ChildCount() > 0) {
      if (auto* text = display->Child(0).GetComponent<Text>()) text->text = std::to_string(BidMade);
    }
  }
  if (gc) gc->ChangeTurn();
}

void BotAI::BotsChance(Vec2 Pos) {
  if (!IsBetSet) {
    SetTheBet();
    return;
  }
  if (!gc) return;
  if (gc->ActiveCards.empty()) {
    PlayFirstCard(Pos);
    return;
  }
  const std::string range = gc->CardToPlay(Object());
  PlayThisCard(range, Pos);
  Device().log->Write(range);
}

void BotAI::PlayFirstCard(Vec2 Pos) {
  const int count = static_cast<int>(CardsInDeck.size());
  if (count == 0) return;
  const int i = count == 1 ? 0 : Device().random->Range(0, count);
  SelectedCard = CardsInDeck[i];
  StartSequence(PlayCard(Pos));
}

void BotAI::PlayThisCard(std::string_view len, Vec2 Pos) {
  const int count = static_cast<int>(CardsInDeck.size());
  if (count == 0 || !gc) return;
  const Range range = ParseRange(len, count);
  const GameObject* first = CardsInDeck[range.first].Get();
  const GameObject* last = CardsInDeck[range.last].Get();
  ObjectRef pick;
  if (range.first == range.last) {
    pick = CardsInDeck[range.first];
  } else if (first && last && Suit(*first) == Suit(*last)) {
    pick = PickInSuit(range.first, range.last);
  } else {
    pick = PickDiscard(range.last);
  }
  SelectedCard = pick ? pick : CardsInDeck[range.last];
  StartSequence(PlayCard(Pos));
}

// The range is one suit: trump low or over-trump, play out the top card with
// the king (or the ace, except on the last seat), else beat the rank cheaply.
ObjectRef BotAI::PickInSuit(int first, int last) const {
  const char16_t suit = Suit(*CardsInDeck[first]);
  const GameObject* led = gc->ActiveCards.empty() ? nullptr : gc->ActiveCards.front().Get();
  const GameObject* big = gc->BigCard.Get();
  const char16_t ledSuit = led ? Suit(*led) : u'\0';
  auto lowestBeating = [&](int rankToBeat) {
    for (int i = last; i >= first; --i) {
      const GameObject* card = CardsInDeck[i].Get();
      if (card && RankPosition(*card) < rankToBeat) return CardsInDeck[i];
    }
    return ObjectRef();
  };
  if (ledSuit != cards::Spades && suit == cards::Spades) {
    if (big && Suit(*big) == cards::Spades) return lowestBeating(RankPosition(*big));
    return CardsInDeck[last];
  }
  bool ace = false;
  bool king = false;
  for (int i = first; i <= last; ++i) {
    const GameObject* card = CardsInDeck[i].Get();
    const char16_t rank = card ? cards::RankChar(card->Name()) : u'\0';
    ace = ace || rank == u'A';
    king = king || rank == u'K';
  }
  if ((ace && gc->TurnValue <= 3) || king) return CardsInDeck[first];
  int rankToBeat = cards::RankPosition(gc->CardOrder, kUnbeatable);
  if (big && suit == Suit(*big)) {
    rankToBeat = RankPosition(*big);
  } else if (led && suit == ledSuit) {
    rankToBeat = RankPosition(*led);
  }
  return lowestBeating(rankToBeat);
}

// Neither the led suit nor spades: throw away by the side suits' lengths.
ObjectRef BotAI::PickDiscard(int last) const {
  if (s != 0) return {};
  const int count = static_cast<int>(CardsInDeck.size());
  auto at = [&](int i) { return i >= 0 && i < count ? CardsInDeck[i] : ObjectRef(); };
  const bool tallyEqual = gc->H_turn == gc->C_turn && gc->C_turn == gc->D_turn;
  if (!tallyEqual) {
    if (h >= c && h >= d) return at(h - 1);
    if (c >= h && c >= d) return at(h + c - 1);
    return at(h + c + d - 1);
  }
  if (h == c && c == d) {
    ObjectRef kept = CardsInDeck[0];
    for (int i = 1; i <= last; ++i) kept = GetSmallest(kept, CardsInDeck[i]);
    return kept;
  }
  return {};
}

ObjectRef BotAI::GetSmallest(ObjectRef Fgo, ObjectRef Sgo) const {
  const GameObject* f = Fgo.Get();
  const GameObject* second = Sgo.Get();
  if (!f || !second) return second ? Sgo : Fgo;
  return RankPosition(*f) < RankPosition(*second) ? Fgo : Sgo;
}

Sequence BotAI::PlayCard(Vec2 Pos) {
  co_await WaitSeconds(kPlayDelaySeconds);
  GameObject* card = SelectedCard.Get();
  if (!card || !gc) co_return;
  RemoveBackFor(static_cast<int>(CardsInDeck.size()));
  CountSuit(*card, -1);
  if (auto* sprite = card->GetComponent<Sprite>()) {
    sprite->drawingOrder = static_cast<int>(gc->ActiveCards.size()) + 1;
  }
  gc->ActiveCards.push_back(SelectedCard);
  if (auto* glide = card->GetComponent<Animate>()) {
    glide->SetEnabled(true);
    glide->FinalPos = Pos;
  }
  std::erase(CardsInDeck, SelectedCard);
  // The fourth card completes the trick; the round engine closes it by itself.
  if (gc->ActiveCards.size() != kTableFull && gc->ct != CardTurn::None) gc->ChangeTurn();
  gc->BiggestCardOnTable();
  GameObject* engine = GetScene().FindWithTag(tags::GameController);
  auto* source = engine ? engine->GetComponent<SoundSource>() : nullptr;
  if (source && !gc->CardSounds.empty()) source->PlayClip(gc->CardSounds[0]);
}

// The seat shows as many back objects as it keeps cards, at most three.
void BotAI::RemoveBackFor(int handSize) {
  auto* backs = Object().GetComponent<CardsAnim>();
  if (!backs) return;
  ObjectRef* gone = handSize == 3 ? &backs->Back1
                  : handSize == 2 ? &backs->Back3
                  : handSize == 1 ? &backs->Back2
                                  : nullptr;
  if (gone && *gone) (*gone)->Destroy();
}

int BotAI::RankPosition(const GameObject& card) const { return gc->RankPosition(card); }

char16_t BotAI::Suit(const GameObject& card) const { return cards::GetSymbol(card); }

void BotAI::CountSuit(const GameObject& card, int delta) {
  switch (cards::GetSymbol(card)) {
    case cards::Spades: s += delta; break;
    case cards::Hearts: h += delta; break;
    case cards::Clubs: c += delta; break;
    case cards::Diamonds: d += delta; break;
    default: break;
  }
}

}  // namespace tt
