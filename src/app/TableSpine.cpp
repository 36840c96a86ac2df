// SPDX-License-Identifier: MIT
#include "app/TableSpine.h"

#include <stdexcept>
#include <string>

namespace tt {

namespace {

// A template because the spine mixes Ref handles with plain ObjectRef ones; either counts as
// missing when it tests false.
template <class Handle>
void Require(const Handle& part, const std::string& name) {
  if (!part) throw std::logic_error("the scene was built without " + name);
}

// The human and the computer seats receive this same share. The braces fill SeatParts by position,
// so their order must follow its fields.
SeatParts SeatShare(const TableSpine& spine) { return {spine.engine, spine.dealer, spine.human, spine.bots}; }

void HandToEngine(const TableSpine& spine, GameController& engine) {
  engine.parts.human = spine.human.Get();
  for (std::size_t i = 0; i < spine.bots.size(); ++i) engine.parts.bots[i] = spine.bots[i].Get();
  engine.parts.fans = spine.fans;
  engine.parts.bidSlider = spine.bidSlider;
  // BuildTable hands out before the menu's handles are set, so this test is false then and the
  // hook is left as it was.
  if (spine.menu) {
    // The hook keeps the handle and resolves it at the moment of the call, so a sound asked for
    // once the menu is gone does nothing.
    engine.interfaceSounds.PlayButtonSound = [menu = spine.menu](int index) {
      if (UIScript* ui = menu.Get()) ui->PlayButtonSound(index);
    };
  }
  if (spine.board) {
    engine.roundEnd.UpdateRecord = [board = spine.board] {
      if (ScoreBoard* b = board.Get()) b->UpdateRecord();
    };
  }
}

void HandToDealer(const TableSpine& spine, LoadCards& dealer) {
  if (!spine.backs) return;
  // The selector is read at each call, not now, so a back picked after the wiring is the one
  // returned; nullopt means there is no selector to ask.
  dealer.ChosenBack = [backs = spine.backs]() -> std::optional<Picture> {
    const CardBackSelector* selector = backs.Get();
    if (!selector) return std::nullopt;
    return selector->CardBackImage;
  };
}

void HandToMenu(const TableSpine& spine, UIScript& menu) {
  menu.parts = {spine.engine, spine.menuPage, spine.bidPanel, spine.creditsPanel, spine.interfaceSource, {}};
}

void HandToBoard(const TableSpine& spine, ScoreBoard& board) {
  board.parts = {spine.engine, spine.dealer, spine.human, spine.bots, spine.menu, spine.menuPage};
}

}  // namespace

// Passes only with both halves of the spine filled: what BuildTable returns still lacks the board,
// the menu, the back selector and both pages.
void CheckWired(const TableSpine& spine) {
  Require(spine.engine, "the round engine GameController");
  Require(spine.dealer, "the dealer LoadCards");
  Require(spine.human, "the human seat PlayerScript");
  for (std::size_t i = 0; i < spine.bots.size(); ++i) {
    const std::string seat = "Bot" + std::to_string(i + 1);
    Require(spine.bots[i], "the computer seat " + seat);
    Require(spine.fans[i], "the back fan of " + seat);
  }
  Require(spine.bidPanel, "the bidding panel");
  Require(spine.bidSlider, "the bid slider");
  Require(spine.interfaceSource, "the interface sound source");
  Require(spine.board, "the score board ScoreBoard");
  Require(spine.menu, "the menu component UIScript");
  Require(spine.backs, "the back selector CardBackSelector");
  Require(spine.menuPage, "the menu page");
  Require(spine.creditsPanel, "the credits panel");
}

// May run on a half-filled spine and again on a fuller one: absent components are skipped, and
// those present have their parts overwritten from the spine given.
void HandOut(const TableSpine& spine) {
  if (GameController* engine = spine.engine.Get()) HandToEngine(spine, *engine);
  if (LoadCards* dealer = spine.dealer.Get()) HandToDealer(spine, *dealer);
  if (PlayerScript* human = spine.human.Get()) human->parts = SeatShare(spine);
  for (const Ref<BotAI>& bot : spine.bots) {
    if (BotAI* seat = bot.Get()) seat->parts = SeatShare(spine);
  }
  if (UIScript* menu = spine.menu.Get()) HandToMenu(spine, *menu);
  if (ScoreBoard* board = spine.board.Get()) HandToBoard(spine, *board);
}

}  // namespace tt
