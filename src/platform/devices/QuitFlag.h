// SPDX-License-Identifier: MIT
#pragma once
#include "platform/devices/Services.h"

namespace tt {

// Ending the application is only ever a request the main loop acts on, so the
// desktop build and the tests share this one flag; the count lets a test see a
// scene asked exactly once.
class QuitFlag : public AppControl {
 public:
  void Quit() override { ++quitCount_; }
  bool QuitRequested() const override { return quitCount_ > 0; }
  int QuitCount() const { return quitCount_; }

 private:
  int quitCount_ = 0;
};

}  // namespace tt
