// SPDX-License-Identifier: MIT
#include "app/Showcase.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "app/MenuPanels.h"
#include "app/ScoreSheetScene.h"
#include "app/ScreenProbe.h"
#include "app/TableScene.h"
#include "names/SceneNames.h"
#include "names/SeatNames.h"
#include "platform/scene/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"
#include "round/GameController.h"
#include "seats/PlayerScript.h"

namespace tt {

// Takes one picture of each chosen moment of a running game and writes a JSON list of what was on
// the screen beside it. AfterFrame drives the work: it checks each moment's condition, waits until
// it has held without a break for its settle time, then calls the save function and WriteElements.
// Holding and AllTaken read the state that AfterFrame leaves behind, so they are meaningful only
// after it has run for the frame.
Showcase::Showcase(Scene& scene, std::string directory, Save save)
    : scene_(scene), directory_(std::move(directory)), save_(std::move(save)) {
  const auto noAdvert = [this] { return !Shown(names::HouseAdvert); };
  // The last number is the settle time in microseconds: 500'000 is half a second. The conditions
  // capture this object's address, so it must stay where it was built. They hold noAdvert by
  // value, as the local ends with the constructor.
  moments_ = {
      {"menu.png", [this, noAdvert] { return Shown(names::MenuPage) && noAdvert(); }, 500'000},
      {"bidding.png", [this] { return Shown(names::BidPanel); }, 600'000},
      {"trick.png", [this] { return PlayerFollows(); }, 700'000},
      {"hint.png", [this] { return Shown(table::Hint); }, 350'000},
      {"last-trick.png", [this] { return Shown("LastTrickPanel"); }, 300'000},
      {"sheet.png", [this, noAdvert] { return Shown(names::ScoreCardPanel) && noAdvert(); }, 400'000},
      {"final.png", [this, noAdvert] { return Shown(names::MatchResult) && noAdvert(); }, 400'000},
  };
}

bool Showcase::Shown(std::string_view name) const { return scene_.Find(name) != nullptr; }

// The player's turn in the middle of a trick, when the cards that may not be
// played are drawn dim.
bool Showcase::PlayerFollows() const {
  const GameObject* engine = scene_.Find(names::SceneManager);
  const auto* controller = engine ? engine->GetComponent<GameController>() : nullptr;
  // At least two entries in ActiveCards are required, so the player's turn alone is not enough.
  return controller && controller->ct == CardTurn::Player && controller->ActiveCards.size() >= 2;
}

void Showcase::AfterFrame() {
  // Cleared on each call, so it stays true only from a frame that saved a picture until the next
  // one.
  saving_ = false;
  const std::int64_t now = scene_.NowMicros();
  for (Moment& m : moments_) {
    if (m.taken) continue;
    if (!m.showing()) {
      // A break starts the wait over. A bid panel first seen at 2'000'000 is saved at the first
      // frame from 2'600'000 on, but not if it vanished in between.
      m.since = -1;
      continue;
    }
    if (m.since < 0) m.since = now;
    if (now - m.since < m.settleMicros) continue;
    // Nothing resets this, so each picture is saved at most once, however often its moment
    // returns.
    m.taken = true;
    saving_ = true;
    save_(directory_ + "/" + m.file);
    // Cuts the four characters of ".png", so menu.png gets menu.json. A file name in the table
    // needs an ending of that length.
    WriteElements(directory_ + "/" + m.file.substr(0, m.file.size() - 4) + ".json");
  }
}

void Showcase::WriteElements(const std::string& path) const {
  std::ofstream out(path);
  const UiSystem& ui = Ui(scene_);
  std::vector<std::string> items;
  const std::vector<GameObject*> reachable = ui.KeyControls();
  // What a dialog's shade covers is not read through it: a text counts when
  // nothing takes touches over its middle but itself or what it lies on.
  const auto uncovered = [&ui](const GameObject& o) {
    const GameObject* hit = ui.HitTest(ui.ScreenRect(o).Centre());
    // Climbs from the text towards the root. A button's caption counts when the touch lands on the
    // button, its parent.
    for (const GameObject* up = &o; up && hit; up = up->Parent()) {
      if (up == hit) return true;
    }
    return hit == nullptr;
  };
  ui.ForEachShown([&](GameObject& o) {
    const float opacity = ui.Opacity(o);
    if (opacity < 0.99f) return;  // fading in or out: not what the player reads
    const auto* text = o.GetComponent<Text>();
    if (text && text->Enabled() && !text->text.empty() && text->color.a > 0.99f && uncovered(o)) {
      const Color c = text->color;
      std::ostringstream item;
      item << "{\"kind\":\"text\",\"name\":" << JsonText(o.Name()) << ",\"text\":" << JsonText(text->text)
           << ",\"colour\":[" << c.r << ',' << c.g << ',' << c.b << "],\"size\":" << ui.FontPixels(o, *text)
           << ",\"box\":" << JsonBox(ui.ScreenRect(o)) << '}';
      items.push_back(item.str());
    }
    // Independent of the text test above, so one object can give both a text and a control entry.
    if (std::find(reachable.begin(), reachable.end(), &o) != reachable.end()) {
      items.push_back("{\"kind\":\"control\",\"name\":" + JsonText(o.Name()) + ",\"box\":" + JsonBox(ui.ScreenRect(o)) + "}");
    }
  });
  const GameObject* seat = scene_.Find(seats::Player);
  const auto* human = seat ? seat->GetComponent<PlayerScript>() : nullptr;
  // The conditional yields a temporary copy of the hand, or an empty list without a player, and
  // the loop keeps it alive.
  for (const ObjectRef& card : human ? human->CardsInDeck : std::vector<ObjectRef>{}) {
    const auto* sprite = card ? card->GetComponent<Sprite>() : nullptr;
    if (!sprite) continue;
    const Vec3 at = card->Position();
    const Vec3 scale = card->LocalScale();
    // The corners lie half the scaled size from the centre: a width of 2 at scale 0.5 around x = 3
    // runs from 2.5 to 3.5. The first corner is the upper left, the second the lower right, so
    // their difference gives the box's width and height.
    const Vec2 a = scene_.MainCamera().WorldToScreen({at.x - sprite->size.x * scale.x / 2, at.y + sprite->size.y * scale.y / 2});
    const Vec2 b = scene_.MainCamera().WorldToScreen({at.x + sprite->size.x * scale.x / 2, at.y - sprite->size.y * scale.y / 2});
    // Appended piece by piece: g++ 12 warns wrongly (-Warray-bounds) of the "literal" + string form here.
    std::string item = "{\"kind\":\"";
    item += sprite->dimmed ? "ruledout" : "playable";
    item += "\",\"name\":";
    item += JsonText(card->Name());
    item += ",\"box\":";
    item += JsonBox({a.x, a.y, b.x - a.x, b.y - a.y});
    item += "}";
    items.push_back(std::move(item));
  }
  out << "[\n";
  // No comma follows the last item, and an empty list still leaves valid JSON.
  for (std::size_t i = 0; i < items.size(); ++i) out << items[i] << (i + 1 < items.size() ? ",\n" : "\n");
  out << "]\n";
}

// True in the frame of a save and while a moment is showing but has not yet settled. A moment that
// is not showing does not count.
bool Showcase::Holding() const {
  if (saving_) return true;
  for (const Moment& m : moments_) {
    if (!m.taken && m.since >= 0) return true;
  }
  return false;
}

// Stays false as long as a single moment has never held for its full settle time.
bool Showcase::AllTaken() const {
  for (const Moment& m : moments_) {
    if (!m.taken) return false;
  }
  return true;
}

}  // namespace tt
