/*
 * Returns a callback that furnishes a demo table in whatever scene it is given. The callback lays
 * the felt, deals the faces and then the backs through one shared helper, and finishes with the
 * dragger and the caption. The ace of spades is remembered while the faces are dealt, because the
 * dragger is created after them and needs that reference for autoplay.
 */
#include "app/art/ArtDemo.h"

#include "app/ArtNames.h"
#include "app/art/CardBacks.h"
#include "app/art/CardDragger.h"
#include "app/art/CardFaces.h"
#include "platform/Canvas.h"
#include "platform/Sprite.h"
#include "platform/Text.h"
#include "platform/TouchArea.h"
#include "platform/UiRect.h"

namespace tt::art {

namespace {

constexpr float kColumnStep = 1.22f;
constexpr float kTopRow = 3.9f;
constexpr float kRowStep = 1.78f;

GameObject& AddCard(Scene& scene, const std::string& name, Picture picture, Vec3 at, float scale, int order) {
  GameObject& card = scene.CreateObject(name);
  card.SetPosition(at);
  card.SetLocalScale({scale, scale, 1});
  card.AddComponent<Sprite>(std::move(picture), Vec2{7, 10}, order);
  card.AddComponent<TouchArea>();
  return card;
}

void AddCaption(Scene& scene) {
  GameObject& canvas = scene.CreateObject("Canvas");
  canvas.AddComponent<Canvas>();
  GameObject& caption = scene.CreateObject("Caption", &canvas);
  caption.AddComponent<UiRect>(UiRect::At({1, 0}, {-330, 60}, {600, 60}));
  caption.AddComponent<Text>("Drag any card", 40.0f, Color{1, 0.92f, 0.7f, 1});
}

}  // namespace

Scene::Builder ArtDemoScene(ArtDemoOptions options) {
  return [options](Scene& scene) {
    scene.CreateObject("Felt").AddComponent<Sprite>(Felt, Vec2{24, 13.5f}, -100);
    const std::vector<std::string> names = AllCardNames();
    ObjectRef traveller;
    for (std::size_t i = 0; i < names.size(); ++i) {
      const auto column = static_cast<float>(i % 13), row = static_cast<float>(i / 13);
      // Column 6 is the middle of 0 to 12, so a row runs from x = -7.32 to 7.32. At rest scale a
      // card is 7 x 0.16 = 1.12 wide, which leaves 0.1 between neighbours.
      const Vec3 at{(column - 6) * kColumnStep, kTopRow - row * kRowStep, 0};
      GameObject& card = AddCard(scene, names[i], Face(names[i]), at, CardDragger::kRestScale, static_cast<int>(i % 13));
      if (names[i] == "AS") traveller = card.Ref();
    }
    for (int design = 0; design < kBackDesigns; ++design) {
      const Vec3 at{(design - 1) * 2.6f, kTopRow - 4 * kRowStep - 0.3f, 0};
      // Orders 20 to 22 put the backs over the faces' 0 to 12 and under the first card picked up,
      // which gets 101.
      AddCard(scene, "Back" + std::to_string(design), Back(design), at, 0.2f, 20 + design);
    }
    auto& dragger = scene.CreateObject("Table").AddComponent<CardDragger>();
    dragger.autoplay = options.autoplay;
    dragger.traveller = traveller;
    AddCaption(scene);
  };
}

}  // namespace tt::art
