// SPDX-License-Identifier: MIT
#pragma once
// A long text that a phone's screen cannot hold at a readable size: where its
// canvas is compact it shows one page at a time, and a button turns to the
// next page (after the last, the first); elsewhere the whole text and no button.
#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"

namespace tt {

class Text;

class TextPages : public ComponentOf<TextPages> {
 public:
  Ref<Text> Body;
  ObjectRef TurnButton;
  Ref<Text> TurnCaption;
  std::string Whole;
  std::vector<std::string> Pages;

  void OnFrame() override;
  void NextPage();
  int Page() const { return page_; }

 private:
  int page_ = 0;
};

}  // namespace tt
