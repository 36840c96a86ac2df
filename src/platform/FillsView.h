#pragma once
// Sizes its object's sprite to exactly what the main camera shows, so a
// backdrop covers every screen shape without painting (or keeping a drawn copy
// of) anything off screen.
#include "platform/Component.h"

namespace tt {

class FillsView : public ComponentOf<FillsView> {
 protected:
  void OnCreate() override { Fit(); }
  void OnFrame() override { Fit(); }

 private:
  void Fit();
};

}  // namespace tt
