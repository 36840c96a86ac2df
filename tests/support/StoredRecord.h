// SPDX-License-Identifier: MIT
#pragma once
// The lifetime record a preference file holds, read as the next start of the game would.
#include <array>
#include <string>

#include "platform/fakes/RecordingLog.h"
#include "platform/store/FilePreferenceStore.h"
#include "prefs/PrefKeys.h"

namespace tt::test {

// Rounds won, rounds lost, matches won, matches lost.
inline std::array<int, 4> StoredRecord(const std::string& prefsPath) {
  RecordingLog log;
  const FilePreferenceStore store(prefsPath, log);
  return {store.GetInt(prefs::RoundsWon), store.GetInt(prefs::RoundsLose), store.GetInt(prefs::MatchesWon),
          store.GetInt(prefs::MatchesLose)};
}

}  // namespace tt::test
