// SPDX-License-Identifier: MIT
#include "prefs/Pace.h"

#include "prefs/PrefKeys.h"

namespace tt::prefs {

// Turns the stored pace into a divisor for pauses: a stored 1 gives factor 2, so 3.0 seconds
// become 1.5, and other values change nothing.
PlayPace StoredPace(const PreferenceStore& store) {
  return store.GetInt(prefs::Pace) == 1 ? PlayPace::Fast : PlayPace::Normal;
}

int PaceFactor(const PreferenceStore& store) { return StoredPace(store) == PlayPace::Fast ? 2 : 1; }

double PlaySeconds(const PreferenceStore& store, double normalSeconds) {
  return normalSeconds / PaceFactor(store);
}

}  // namespace tt::prefs
