// SPDX-License-Identifier: MIT
#pragma once
// Keeps the match in progress across a restart of the program: saves it at
// each safe point (a round's hands dealt and sorted, every trick gathered with
// the next lead not yet handed over, the sheet confirmed and the next round
// dealt) in a file beside the preferences, offers it on the menu at the next
// start, and builds the table again as it was. The save goes when the match
// ends or is left through the leave dialog, and a fresh match replaces it.
//
// The keeper outlives every load of the scene; Wire() hooks it into each one.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/scene/Scene.h"
#include "platform/store/SaveSlot.h"
#include "saves/SavedMatch.h"

namespace tt {

class ResumeKeeper {
 public:
  // Without a slot the keeper keeps nothing: the match lives in memory only.
  explicit ResumeKeeper(std::unique_ptr<SaveSlot> slot = nullptr);

  // The save file beside a preference file.
  static std::string SavePathFor(const std::string& prefsPath);

  void Wire(Scene& scene);

  // The match the menu offers to resume; nothing once it is taken up or replaced.
  const saves::SavedMatch* Pending() const { return pending_ ? &*pending_ : nullptr; }
  int SavesWritten() const { return savesWritten_; }
  SaveSlot* Slot() { return slot_.get(); }

  // Whoever drives the game adds its own state to every save under key.
  void AddExtra(std::string key, std::function<std::string()> state);
  // The pending match cannot be taken up by whoever drives the game (why says
  // what is wrong with its state): it is moved aside as a damaged save is.
  void Refuse(std::string_view why);

 private:
  void Load();
  std::optional<std::string> Resume();
  void ApplySeats(const saves::SavedMatch& save);
  void HandsSorted();
  void Save();
  saves::SavedMatch Capture() const;
  bool Counts(std::string_view key) const;
  void Forget();
  void ShowResumeButton(bool shown);

  std::unique_ptr<SaveSlot> slot_;
  Scene* scene_ = nullptr;
  std::optional<saves::SavedMatch> pending_;
  // The round taken up again, until its hands are sorted and its seats set.
  std::optional<saves::SavedMatch> resuming_;
  // The record as the store held it at the last save or resume.
  std::optional<std::array<int, 4>> baseline_;
  std::vector<std::pair<std::string, std::function<std::string()>>> extras_;
  int savesWritten_ = 0;
};

}  // namespace tt
