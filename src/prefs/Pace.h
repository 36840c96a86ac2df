// SPDX-License-Identifier: MIT
#pragma once
// The pace of play as the player chose it. At the fast pace every pause of
// play lasts half as long and everything that moves by itself covers twice
// the ground in a frame step, so a match looks the same, only quicker.
#include "platform/devices/Services.h"

namespace tt::prefs {

enum class PlayPace { Normal = 0, Fast = 1 };

// Normal when missing or damaged.
PlayPace StoredPace(const PreferenceStore& store);
// How many times quicker than normal play runs: 1 or 2.
int PaceFactor(const PreferenceStore& store);
// A pause of play that lasts normalSeconds at the normal pace.
double PlaySeconds(const PreferenceStore& store, double normalSeconds);

}  // namespace tt::prefs
