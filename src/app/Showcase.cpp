/*
 * Watches a running scene and asks for each picture once, after its condition has held without a
 * break for its settling time. AfterFrame does the timing and has to run after every frame;
 * Holding and AllTaken only read what it left behind.
 */
#include "app/Showcase.h"

#include "app/MenuPanels.h"
#include "app/ScoreSheetScene.h"
#include "app/TableScene.h"
#include "cards/SeatNames.h"
#include "menus/MenuNames.h"
#include "round/GameController.h"
#include "scores/MatchNames.h"

namespace tt {

Showcase::Showcase(Scene& scene, std::string directory, Save save)
    : scene_(scene), directory_(std::move(directory)), save_(std::move(save)) {
  // The conditions keep this object's address, so a Showcase must stay where it was constructed.
  // They copy noAdvert because the local one ends with the constructor.
  const auto noAdvert = [this] { return !Shown(names::HouseAdvert); };
  moments_ = {
      {"menu.png", [this, noAdvert] { return Shown(names::MenuPage) && noAdvert(); }, 500'000},
      {"bidding.png", [this] { return Shown(names::BidPanel); }, 600'000},
      {"trick.png", [this] { return PlayerFollows(); }, 700'000},
      {"hint.png", [this] { return Shown(table::Hint); }, 350'000},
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
  return controller && controller->ct == CardTurn::Player && controller->ActiveCards.size() >= 2;
}

void Showcase::AfterFrame() {
  saving_ = false;
  const std::int64_t now = scene_.NowMicros();
  for (Moment& m : moments_) {
    if (m.taken) continue;
    if (!m.showing()) {
      // A break starts the wait again: a hint first seen at 1,000,000 is due from 1,350,000, but
      // not if it vanished in between.
      m.since = -1;
      continue;
    }
    if (m.since < 0) m.since = now;
    if (now - m.since < m.settleMicros) continue;
    m.taken = true;
    saving_ = true;
    save_(directory_ + "/" + m.file);
  }
}

bool Showcase::Holding() const {
  if (saving_) return true;
  for (const Moment& m : moments_) {
    // A moment that ends early has since back at -1, so it no longer holds the player.
    if (!m.taken && m.since >= 0) return true;
  }
  return false;
}

// This turns true in the very frame that asks for the last picture, while Holding is still true;
// one more frame must be drawn before that picture is saved.
bool Showcase::AllTaken() const {
  for (const Moment& m : moments_) {
    if (!m.taken) return false;
  }
  return true;
}

}  // namespace tt
