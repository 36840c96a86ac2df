#include "app/TableScene.h"

#include <string>
#include <vector>

#include "app/ArtNames.h"
#include "app/SceneWidgets.h"
#include "cards/CardNames.h"
#include "cards/LoadCards.h"
#include "cards/SeatNames.h"
#include "menus/CardBackSelector.h"
#include "menus/UIScript.h"
#include "motion/Animate.h"
#include "motion/CardsAnim.h"
#include "motion/YellowAnim.h"
#include "platform/Button.h"
#include "platform/Canvas.h"
#include "platform/FillsView.h"
#include "platform/Image.h"
#include "platform/Slider.h"
#include "platform/SoundSource.h"
#include "platform/Sprite.h"
#include "platform/Text.h"
#include "platform/TouchArea.h"
#include "platform/UiRect.h"
#include "platform/WorldAnchor.h"
#include "round/GameController.h"
#include "seats/BotAI.h"
#include "seats/PlayerScript.h"

namespace tt {

namespace {

constexpr float kCardScale = 0.2f;
constexpr int kFeltOrder = -100;

// Where each seat stands when the table is switched on; the computer seats then
// slide to their places at the table's edge.
const Vec3 kSeatStart[4] = {{0, -5.5f, 0}, {-8, 0, 0}, {0, 5, 0}, {8, 0, 0}};

// The turn marker's mount starts two units below the point YellowAnim takes it
// to, (7.5, 1); the marker comes to rest at (-5.4, -1.5), left of the player's name.
constexpr Vec3 kTurnMarkerRise{7.5f, -1, 0};
constexpr Vec3 kTurnMarkerBesideName{-12.9f, -2.5f, 0};

// A bid display sits beside its seat, by this many scene units from the seat
// object (the human's stands below the screen, under the hand).
struct SeatDisplay {
  std::string_view seat;
  Vec2 offset;
};

const SeatDisplay kDisplays[4] = {{seats::Player, {-3.9f, 3.55f}},
                                  {seats::Bot1, {1.5f, 1.6f}},
                                  {seats::Bot2, {-2.4f, -0.8f}},
                                  {seats::Bot3, {-1.5f, 1.6f}}};

GameObject& Widget(Scene& scene, std::string name, GameObject& parent, UiRect rect) {
  GameObject& o = scene.CreateObject(std::move(name), &parent);
  o.AddComponent<UiRect>(rect);
  return o;
}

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

// Child 0 shows the bid, child 1 the tricks won; hidden until the seat bids.
// It follows its seat once the seat exists (FollowSeats).
GameObject& MakeBidDisplay(Scene& scene, GameObject& canvas, const SeatDisplay& where) {
  const std::string seat(where.seat);
  GameObject& display = Widget(scene, seat + "BidText", canvas, UiRect::At({0, 0}, {0, 0}, {240, 110}));
  display.AddComponent<WorldAnchor>().offset = where.offset;
  auto& bid = Widget(scene, seat + "Bid", display, UiRect::At({0.5f, 1}, {0, -28}, {240, 56}));
  bid.AddComponent<Text>("0", 44);
  auto& wins = Widget(scene, seat + "Wins", display, UiRect::At({0.5f, 0}, {0, 28}, {240, 56}));
  wins.AddComponent<Text>("0", 36);
  display.SetActive(false);
  return display;
}

GameObject& MakeBidPanel(Scene& scene, GameObject& canvas, GameController& engine) {
  // Raised above the middle so that the human's name below it stays in view.
  GameObject& panel = Widget(scene, std::string(names::BidPanel), canvas, UiRect::At({0.5f, 0.5f}, {0, 120}, {1100, 420}));
  panel.AddComponent<Image>(art::Panel);
  auto& title = Widget(scene, "BidTitle", panel, UiRect::At({0.5f, 1}, {0, -60}, {900, 80}));
  title.AddComponent<Text>("Your bid", 52).bold = true;
  auto& slider = Widget(scene, std::string(names::BidSlider), panel, UiRect::At({0.5f, 0.5f}, {0, 0}, {900, 70}));
  slider.AddComponent<Image>(art::SliderTrack);
  auto& value = slider.AddComponent<Slider>();
  value.minValue = 1;
  value.maxValue = 13;
  value.SetValue(1);
  widgets::MakeButton(scene, std::string(table::BidConfirm), panel, UiRect::At({0.5f, 0}, {0, 80}, {300, 100}), "Bid",
                      art::ButtonAccent)
      .GetComponent<Button>()
      ->Bind(engine, &GameController::SetBidButton);
  panel.SetActive(false);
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
  bot.SetEnabled(false);
  seat.AddComponent<CardsAnim>();
  return seat;
}

}  // namespace

void BuildTable(Scene& scene) {
  GameObject& root = scene.CreateObject(std::string(table::Root));
  root.SetActive(false);
  GameObject& canvas = scene.CreateObject(std::string(table::Canvas));
  canvas.AddComponent<Canvas>().sortOrder = 1;
  canvas.SetActive(false);

  // Wide and tall enough to cover every screen shape from 4:3 to 21:9.
  ShowAt(scene.CreateObject("Felt", &root), art::Felt, {32, 18}, kFeltOrder);

  GameObject& manager = scene.CreateObject(std::string(names::SceneManager), &root);
  manager.SetTag(std::string(tags::GameController));
  auto& engine = manager.AddComponent<GameController>();
  auto& dealer = manager.AddComponent<LoadCards>();
  dealer.ChosenBack = [&scene]() -> std::optional<Picture> {
    GameObject* menu = scene.FindWithTag(tags::GameManager);
    const auto* selector = menu ? menu->GetComponent<CardBackSelector>() : nullptr;
    if (!selector) return std::nullopt;
    return selector->CardBackImage;
  };
  manager.AddComponent<SoundSource>();
  engine.CardSounds = {art::CardPut, art::TrickTaken};
  engine.interfaceSounds.PlayButtonSound = [&scene](int index) {
    GameObject* menu = scene.FindWithTag(tags::GameManager);
    if (auto* ui = menu ? menu->GetComponent<UIScript>() : nullptr) ui->PlayButtonSound(index);
  };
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
  engine.BidPanel = &MakeBidPanel(scene, canvas, engine);

  std::vector<GameObject*> displays;
  for (const SeatDisplay& where : kDisplays) displays.push_back(&MakeBidDisplay(scene, canvas, where));

  GameObject& player = MakeSeat(scene, seats::Player, &root, 0);
  auto& human = player.AddComponent<PlayerScript>();
  human.BidText = displays[0];
  human.CardsOrder = cards::StandardCardsOrder();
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
  dealer.cards = MakeCardTemplates(scene);
}

void SwitchOnTable(Scene& scene) {
  std::vector<GameObject*> parts;
  for (GameObject* o : scene.Roots()) {
    if (!o->IsTemplate() && (o->Name() == table::Root || o->Name() == table::Canvas)) parts.push_back(o);
  }
  for (GameObject* o : parts) o->SetActive(true);
}

}  // namespace tt
