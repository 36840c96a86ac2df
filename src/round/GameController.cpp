#include "round/GameController.h"

#include "cards/CardNames.h"
#include "platform/GameObject.h"

namespace tt {

char16_t GameController::GetSymbol(const GameObject& go) { return cards::GetSymbol(go); }

int GameController::RankPosition(const GameObject& card) const {
  return cards::RankPosition(CardOrder, card.Name());
}

bool GameController::Outranks(const GameObject& card, const GameObject& other) const {
  return RankPosition(card) < RankPosition(other);
}

void GameController::CloneStart() {}
void GameController::ChangeTurn() {}
void GameController::ChangeTurn(int) {}
void GameController::BiggestCardOnTable() {}
std::string GameController::CardToPlay(GameObject&) { return "0x0"; }
void GameController::SetBidButton() {}
void GameController::OnCreate() {}
void GameController::OnFirstFrame() {}
void GameController::OnFrame() {}

}  // namespace tt
