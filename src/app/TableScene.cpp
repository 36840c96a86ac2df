// SPDX-License-Identifier: MIT
#include "app/TableScene.h"

#include <array>
#include <string>
#include <vector>

#include "app/ArtNames.h"
#include "app/SceneWidgets.h"
#include "cards/CardNames.h"
#include "cards/LoadCards.h"
#include "menus/CardBackSelector.h"
#include "menus/UIScript.h"
#include "motion/Animate.h"
#include "motion/CardsAnim.h"
#include "motion/YellowAnim.h"
#include "names/SceneNames.h"
#include "names/SeatNames.h"
#include "platform/scene/FillsView.h"
#include "platform/scene/SoundSource.h"
#include "platform/scene/Sprite.h"
#include "platform/scene/TouchArea.h"
#include "platform/scene/UiRect.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/WorldAnchor.h"
#include "prefs/Preferences.h"
#include "round/GameController.h"
#include "scores/ScoreBoard.h"
#include "seats/BotAI.h"
#include "seats/Coach.h"
#include "seats/PlayerScript.h"

namespace tt {

namespace {

constexpr float kCardScale = 0.2f;
constexpr int kFeltOrder = -100;

// Where each seat stands when the table is switched on; the computer seats then
// slide to their places at the table's edge. The human's seat is where the
// tricks it wins are gathered, just over the hand, so they stay in view.
const Vec3 kSeatStart[4] = {{0, -4.5f, 0}, {-8, 0, 0}, {0, 5, 0}, {8, 0, 0}};

// What must always be in view, in scene units: the side seats' fans at the
// wider seat distance, the top seat's fan and the hand raised for a turn.
constexpr Vec2 kShownArea{22, 13};

// The turn marker's mount starts two units below the point YellowAnim takes it
// to, (7.5, 1); the marker comes to rest at (-7, -1.05), left of the player's name.
constexpr Vec3 kTurnMarkerRise{7.5f, -1, 0};
constexpr Vec3 kTurnMarkerBesideName{-14.5f, -2.05f, 0};

// A bid display sits beside its seat, by this many scene units from the seat
// object, in a row under the seat's name: clear of the seat's fan, its played
// card and the bidding panel at every screen shape.
struct SeatDisplay {
  std::string_view seat;
  Vec2 offset;
};

const SeatDisplay kDisplays[4] = {{seats::Player, {-4.4f, 2.9f}},
                                  {seats::Bot1, {0, 1.85f}},
                                  {seats::Bot2, {-3.7f, -0.25f}},
                                  {seats::Bot3, {0, 1.85f}}};

// The line that says why a card may not be played, right of the human's place.
constexpr Vec2 kHintOffset{4.6f, 3.15f};

void ShowAt(GameObject& o, Picture picture, Vec2 size, int order) {
  o.AddComponent<Sprite>(std::move(picture), size, order);
}

std::vector<ObjectRef> MakeCardTemplates(Scene& scene) {
  std::vector<ObjectRef> templates;
  for (const std::string& name : cards::StandardCardsOrder()) {
    GameObject& card = scene.CreateTemplate(name);
    card.AddComponent<Sprite>(art::Face(name), Vec2{7, 10}, 0);
    card.AddComponent<TouchArea>();
    // A dealt card stays where it is put until its seat starts its glide.
    card.AddComponent<Animate>().SetEnabled(false);
    card.SetLocalScale({kCardScale, kCardScale, 0});
    templates.push_back(&card);
  }
  return templates;
}

GameObject& MakeBackTemplate(Scene& scene) {
  GameObject& back = scene.CreateTemplate(std::string(table::CardBack));
  back.AddComponent<Sprite>(art::Back(0), Vec2{7, 10}, 5);
  back.SetLocalScale({kCardScale, kCardScale, 0});
  return back;
}

// On a phone the interface grows against the table: there the display is
// smaller by this much, so that it keeps clear of the cards.
constexpr float kSmallDisplay = 0.72f;

GameObject& Caption(Scene& scene, std::string name, GameObject& parent, float x, std::string_view text, bool value) {
  // A value's box reaches further right from the same left edge, so that a
  // bid of two digits ("10") stays on one line where the font is small.
  const float width = value ? 70.0f : 90.0f;
  if (value) x += 13;
  auto& o = widgets::MakeRect(scene, std::move(name), parent, UiRect::At({0.5f, 0.5f}, {x, 0}, {width, 46}));
  widgets::Small(o, UiRect::At({0.5f, 0.5f}, {x * kSmallDisplay, 0}, {width * kSmallDisplay, 36}));
  auto& t = o.AddComponent<Text>(std::string(text), 34, value ? widgets::Gold : widgets::Paper);
  t.smallFontSize = 24;
  t.bold = value;
  t.align = value ? TextAlign::Left : TextAlign::Right;
  return o;
}

// Child 0 shows the bid, child 1 the tricks won, each after its caption
// ("Bid 3  Won 1"); hidden until the seat bids. It follows its seat once the
// seat exists (the seats are wired below).
GameObject& MakeBidDisplay(Scene& scene, GameObject& canvas, const SeatDisplay& where) {
  const std::string seat(where.seat);
  GameObject& display = widgets::MakeRect(scene, seat + "BidText", canvas, UiRect::At({0, 0}, {0, 0}, {300, 46}));
  widgets::Small(display, UiRect::At({0, 0}, {0, 0}, {300 * kSmallDisplay, 36}));
  display.AddComponent<WorldAnchor>().offset = where.offset;
  Caption(scene, seat + "Bid", display, -22, "0", true);
  Caption(scene, seat + "Wins", display, 126, "0", true);
  Caption(scene, seat + "BidCaption", display, -95, "Bid", false);
  Caption(scene, seat + "WinsCaption", display, 55, "Won", false);
  display.SetActive(false);
  return display;
}

GameObject& MakeHint(Scene& scene, GameObject& canvas) {
  GameObject& hint = widgets::MakeRect(scene, std::string(table::Hint), canvas, UiRect::At({0, 0}, {0, 0}, {640, 56}));
  hint.AddComponent<WorldAnchor>().offset = kHintOffset;
  auto& text = hint.AddComponent<Text>("", 36, widgets::Gold);
  text.bold = true;
  hint.SetActive(false);
  return hint;
}

// Low and narrow enough to leave every seat's name and bid in view.
GameObject& MakeBidPanel(Scene& scene, GameObject& canvas, GameController& engine, TableSpine& spine) {
  GameObject& panel = widgets::MakeRect(scene, std::string(names::BidPanel), canvas, UiRect::At({0.5f, 0.5f}, {0, 110}, {900, 330}));
  // On a phone, low: the interface grows against the table there, and the
  // seats' bids must stay in view; Bid goes beside the slider.
  widgets::Small(panel, UiRect::At({0.5f, 0.5f}, {0, 104}, {680, 200}));
  panel.AddComponent<Image>(art::Panel);
  auto& title = widgets::MakeRect(scene, "BidTitle", panel, UiRect::At({0.5f, 1}, {-160, -58}, {420, 80}));
  widgets::Small(title, UiRect::At({0.5f, 1}, {-130, -45}, {360, 80}));
  auto& caption = title.AddComponent<Text>("Your bid:", 52);
  caption.bold = true;
  caption.align = TextAlign::Right;
  auto& slider = widgets::MakeRect(scene, std::string(names::BidSlider), panel, UiRect::At({0.5f, 0.5f}, {0, -5}, {760, 64}));
  widgets::Small(slider, UiRect::At({0.5f, 0}, {-125, 58}, {400, 96}));
  slider.AddComponent<Image>(art::SliderTrack);
  auto& value = slider.AddComponent<Slider>();
  value.minValue = 1;
  value.maxValue = 13;
  // A bid is a whole number of tricks, so the knob moves from one to the next.
  value.wholeNumbers = true;
  value.SetValue(1);
  auto& confirm = *widgets::Small(widgets::MakeButton(scene, std::string(table::BidConfirm), panel,
                                                      UiRect::At({0.5f, 0}, {0, 60}, {260, 86}), "Bid",
                                                      art::ButtonAccent),
                                   UiRect::At({0.5f, 0}, {230, 58}, {190, 96}))
                       .GetComponent<Button>();
  confirm.Bind(engine, &GameController::SetBidButton);
  confirm.pressedByEnter = true;
  panel.SetActive(false);
  spine.bidPanel = &panel;
  spine.bidSlider = &value;
  return panel;
}

GameObject& MakeSeat(Scene& scene, std::string_view name, GameObject* parent, int index) {
  GameObject& seat = scene.CreateObject(std::string(name), parent);
  seat.SetTag(std::string(index == 0 ? tags::Player : tags::Bot));
  seat.SetPosition(kSeatStart[index]);
  return seat;
}

GameObject& MakeBotSeat(Scene& scene, std::string_view name, GameObject* parent, int index,
                        GameObject& display) {
  GameObject& seat = MakeSeat(scene, name, parent, index);
  auto& bot = seat.AddComponent<BotAI>();
  bot.BidText = &display;
  bot.ChosenLevel = [&scene] { return static_cast<policies::Level>(prefs::StoredOpponents(*scene.Device().prefs)); };
  bot.SetEnabled(false);
  seat.AddComponent<CardsAnim>();
  return seat;
}

}  // namespace

TableSpine BuildTable(Scene& scene) {
  GameObject& root = scene.CreateObject(std::string(table::Root));
  root.SetActive(false);
  GameObject& canvas = scene.CreateObject(std::string(table::Canvas));
  canvas.AddComponent<Canvas>().sortOrder = 1;
  canvas.SetActive(false);

  scene.MainCamera().SetShownArea(kShownArea);
  // Sized to what the camera shows, so it reaches every edge of any window.
  GameObject& felt = scene.CreateObject("Felt", &root);
  ShowAt(felt, art::Felt, kShownArea, kFeltOrder);
  felt.AddComponent<FillsView>();

  GameObject& manager = scene.CreateObject(std::string(names::SceneManager), &root);
  manager.SetTag(std::string(tags::GameController));
  auto& engine = manager.AddComponent<GameController>();
  auto& dealer = manager.AddComponent<LoadCards>();
  manager.AddComponent<SoundSource>();
  engine.CardSounds = {art::CardPut, art::TrickTaken};
  engine.CardOrder = cards::StandardCardOrder();

  // YellowAnim carries the mount up to its point at the table's right; the
  // marker hangs from it beside the player's name, so that it is read as the
  // player's turn and not as the seat on the right's.
  GameObject& mount = scene.CreateObject("TurnMarkerMount", &root);
  mount.SetPosition(kTurnMarkerRise);
  mount.AddComponent<YellowAnim>();
  GameObject& marker = scene.CreateObject(std::string(table::TurnMarker), &mount);
  ShowAt(marker, art::TurnMarker, {1.2f, 1.2f}, 20);
  marker.SetLocalPosition(kTurnMarkerBesideName);
  marker.SetActive(false);
  engine.Pturn = &marker;
  // Over the table's cards (1 to 4) and under nothing that lies near them.
  GameObject& glow = scene.CreateObject(std::string(table::TrickGlow), &root);
  ShowAt(glow, art::TrickGlow, {9, 12}, 8);
  glow.SetActive(false);
  engine.TrickGlow = &glow;
  TableSpine spine;
  engine.BidPanel = &MakeBidPanel(scene, canvas, engine, spine);

  std::vector<GameObject*> displays;
  for (const SeatDisplay& where : kDisplays) displays.push_back(&MakeBidDisplay(scene, canvas, where));

  GameObject& player = MakeSeat(scene, seats::Player, &root, 0);
  auto& human = player.AddComponent<PlayerScript>();
  human.BidText = displays[0];
  human.CardsOrder = cards::StandardCardsOrder();
  // One step short of the field's first value, so a fresh hand of 13 lies
  // centred under the table.
  human.StartX = -9.1f;
  human.Hint = &MakeHint(scene, canvas);
  auto& coach = player.AddComponent<Coach>();
  coach.human = &human;
  coach.gc = &engine;
  coach.BidSlider = scene.FindAny(names::BidSlider)->GetComponent<Slider>();
  coach.HintGiven = [&scene] {
    GameObject* menu = scene.FindWithTag(tags::GameManager);
    if (auto* board = menu ? menu->GetComponent<ScoreBoard>() : nullptr) ++board->HintsUsed;
  };
  // "Bot1" stays on with the menu: its source plays the button sounds.
  GameObject& bot1 = MakeBotSeat(scene, seats::Bot1, nullptr, 1, *displays[1]);
  bot1.AddComponent<SoundSource>();
  GameObject& bot2 = MakeBotSeat(scene, seats::Bot2, &root, 2, *displays[2]);
  GameObject& bot3 = MakeBotSeat(scene, seats::Bot3, &root, 3, *displays[3]);
  for (GameObject* bot : {&bot1, &bot2, &bot3}) bot->GetComponent<CardsAnim>()->bai = bot1.GetComponent<BotAI>();

  dealer.CardBack = &MakeBackTemplate(scene);
  dealer.players = {&player, &bot1, &bot2, &bot3};
  for (std::size_t seat = 0; seat < displays.size(); ++seat) {
    displays[seat]->GetComponent<WorldAnchor>()->target = dealer.players[seat];
  }
  human.Hint->GetComponent<WorldAnchor>()->target = &player;
  dealer.cards = MakeCardTemplates(scene);

  spine.engine = &engine;
  spine.dealer = &dealer;
  spine.human = &human;
  const std::array<GameObject*, 3> bots{&bot1, &bot2, &bot3};
  for (std::size_t i = 0; i < bots.size(); ++i) {
    spine.bots[i] = bots[i]->GetComponent<BotAI>();
    spine.fans[i] = bots[i]->GetComponent<CardsAnim>();
  }
  spine.interfaceSource = bot1.GetComponent<SoundSource>();
  HandOut(spine);
  return spine;
}

void SwitchOnTable(Scene& scene) {
  std::vector<GameObject*> parts;
  for (GameObject* o : scene.Roots()) {
    if (!o->IsTemplate() && (o->Name() == table::Root || o->Name() == table::Canvas)) parts.push_back(o);
  }
  for (GameObject* o : parts) o->SetActive(true);
}

}  // namespace tt
