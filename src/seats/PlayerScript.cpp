#include "seats/PlayerScript.h"

namespace tt {

Sequence PlayerScript::CardAnim() { co_return; }
void PlayerScript::AnimateCard() {}
void PlayerScript::SortCards(std::vector<ObjectRef>&) const {}
Sequence PlayerScript::RunAnimNow() { co_return; }
void PlayerScript::SetRemaniningCards() {}
Sequence PlayerScript::JustWait() { co_return; }
void PlayerScript::OnFirstFrame() {}
void PlayerScript::OnFrame() {}

}  // namespace tt
