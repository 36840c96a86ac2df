// SPDX-License-Identifier: MIT
#include "scores/LoadingSign.h"

#include <cmath>

#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/UiRect.h"

namespace tt {

namespace {
constexpr float kDimDot = 0.25f;
}  // namespace

void LoadingSign::OnFrame() {
  GameObject* shown = sign.Get();
  const Animation* animation = fade.Get();
  if (!shown || !animation) return;
  const bool waiting = animation->IsPlaying() && animation->LastPlayed() == clip;
  if (shown->ActiveSelf() != waiting) {
    shown->SetActive(waiting);
    shownAt_ = GetScene().Now();
    // One past the last index matches no dot, so the comparison below lets the first pass paint
    // them all afresh.
    lit_ = dots.size();
  }
  if (!waiting || dots.empty()) return;
  // With three dots, 0.8 s gives 2.4 and lights dot 2; 1.1 s gives 3.3, and 3 % 3 wraps to dot 0.
  // The empty check above keeps the divisor from being zero.
  const auto lit = static_cast<std::size_t>(std::floor((GetScene().Now() - shownAt_) / DotSeconds)) % dots.size();
  if (lit == lit_) return;
  lit_ = lit;
  for (std::size_t i = 0; i < dots.size(); ++i) {
    auto* rect = dots[i] ? dots[i]->GetComponent<UiRect>() : nullptr;
    if (rect) rect->alpha = i == lit ? 1.0f : kDimDot;
  }
}

}  // namespace tt
