#include "seats/BotAI.h"

namespace tt {

void BotAI::RunAtStart() {}
void BotAI::SetTheBet() {}
void BotAI::BotsChance(Vec2) {}
void BotAI::PlayThisCard(std::string_view, Vec2) {}
void BotAI::PlayFirstCard(Vec2) {}
ObjectRef BotAI::GetSmallest(ObjectRef, ObjectRef Sgo) const { return Sgo; }
Sequence BotAI::PlayCard(Vec2) { co_return; }
void BotAI::OnCreate() {}
void BotAI::OnFrame() {}

}  // namespace tt
