// SPDX-License-Identifier: MIT
#include "menus/TextPages.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"

namespace tt {

// Keeps the body, the turn button and its caption in step with the canvas, writing only what
// differs. NextPage moves the page and runs OnFrame itself, so the turn shows at once.
void TextPages::OnFrame() {
  Text* body = Body.Get();
  // Without pages even Whole is not shown.
  if (!body || Pages.empty()) return;
  const bool paged = Ui(GetScene()).Compact(body->Object());
  const std::string& shown = paged ? Pages[static_cast<std::size_t>(page_)] : Whole;
  if (body->text != shown) body->text = shown;
  if (GameObject* button = TurnButton.Get(); button && button->ActiveSelf() != paged) button->SetActive(paged);
  if (Text* caption = TurnCaption.Get()) {
    const char* wanted = page_ + 1 < static_cast<int>(Pages.size()) ? "More" : "Back";
    if (caption->text != wanted) caption->text = wanted;
  }
}

void TextPages::NextPage() {
  if (Pages.empty()) return;
  // Wraps after the last page: of three, page 2 goes to (2 + 1) % 3 = 0.
  page_ = (page_ + 1) % static_cast<int>(Pages.size());
  OnFrame();
}

}  // namespace tt
