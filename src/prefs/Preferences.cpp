// SPDX-License-Identifier: MIT
#include "prefs/Preferences.h"

#include <algorithm>
#include <climits>
#include <stdexcept>
#include <string>

#include "platform/store/PrintableText.h"

namespace tt::prefs {

// Reads stored preferences against the AllKeys table so that a missing or damaged value still
// yields a usable one, and writes defaults and counters back. Spec finds a key's entry by linear
// search; StoredInt, SwitchOn and ApplyDefault take their defaults from it, so an unlisted key
// throws when they consult it. The readers take a const store and repair nothing, while
// ReportIgnoredValues logs what they pass over.
const KeySpec& Spec(std::string_view key) {
  for (const KeySpec& spec : AllKeys) {
    if (spec.key == key) return spec;
  }
  throw std::logic_error("not a key of the game: " + std::string(key));
}

int Counter(const PreferenceStore& store, std::string_view key) { return std::max(store.GetInt(key), 0); }

void AddOne(PreferenceStore& store, std::string_view key) {
  const int value = Counter(store, key);
  // Adding 1 to INT_MAX would be signed overflow, so a full counter is stored unchanged; a stored
  // -5 counts as 0 and becomes 1.
  store.SetInt(key, value == INT_MAX ? value : value + 1);
}

int StoredInt(const PreferenceStore& store, std::string_view key) {
  const KeySpec& spec = Spec(key);
  // Text is ruled out before the number is read, so it gives the default even if GetInt's answer
  // would fall in range.
  if (!store.HasKey(key) || !store.GetString(key).empty()) return spec.intDefault;
  const int value = store.GetInt(key);
  return value >= spec.intMin && value <= spec.intMax ? value : spec.intDefault;
}

int StoredOpponents(const PreferenceStore& store) { return StoredInt(store, Opponents); }

LevelRecordKeys LevelRecord(int level) {
  switch (level) {
    case 0: return {EasyMatchesPlayed, EasyMatchesWon};
    case 2: return {HardMatchesPlayed, HardMatchesWon};
    // Any level but 0 and 2 lands on the Normal keys.
    default: return {NormalMatchesPlayed, NormalMatchesWon};
  }
}

std::string StoredName(const PreferenceStore& store) {
  return PrintableText(store.GetString(UserName), NameLength);
}

bool SwitchOn(const PreferenceStore& store, std::string_view key) {
  const std::string value = store.GetString(key);
  // The match is exact: "TRUE" falls through to the key's default, which is on for Music and off
  // for Speech.
  if (value == True || value == False) return value == True;
  return Spec(key).stringDefault == True;
}

namespace {

// What the game makes of the stored value of a key it does not take as it is:
// "ignored (why)" or, for a name, "cleaned (why)"; "" for a value it takes.
std::string WhatIsDone(const PreferenceStore& store, const KeySpec& spec) {
  const std::string text = store.GetString(spec.key);
  const int number = store.GetInt(spec.key);
  if (spec.type == KeyType::Integer) {
    if (!text.empty()) return "ignored (it holds text, not a number)";
    if (number >= spec.intMin && number <= spec.intMax) return {};
    // Keys without an upper limit all have intMin 0, so only a negative number gets here.
    if (spec.intMax == INT_MAX) return "ignored (" + std::to_string(number) + " is below 0)";
    return "ignored (" + std::to_string(number) + " is outside " + std::to_string(spec.intMin) + " to " +
           std::to_string(spec.intMax) + ")";
  }
  if (number != 0) return "ignored (it holds a number, not text)";
  if (spec.key == UserName) {
    if (StoredName(store).empty()) return "ignored (it holds no name)";
    if (StoredName(store) == text) return {};
    // With the length limit lifted, unchanged text means that only the cut at NameLength altered
    // the name.
    if (PrintableText(text, INT_MAX) == text) {
      return "shortened (it is longer than " + std::to_string(NameLength) + " characters)";
    }
    return "cleaned (it holds characters a name cannot have)";
  }
  return text == True || text == False ? "" : "ignored (it is neither true nor false)";
}

}  // namespace

void ReportIgnoredValues(const PreferenceStore& store, DiagnosticLog& log) {
  for (const KeySpec& spec : AllKeys) {
    if (!store.HasKey(spec.key)) continue;
    const std::string done = WhatIsDone(store, spec);
    if (!done.empty()) log.Write("Stored " + std::string(spec.key) + " " + done);
  }
}

void ApplyRecordDefaults(PreferenceStore& store) {
  if (store.HasKey(RoundsWon)) return;
  for (std::string_view key : {RoundsWon, RoundsLose, MatchesWon, MatchesLose}) {
    ApplyDefault(store, key);
  }
}

void ApplyDefault(PreferenceStore& store, std::string_view key) {
  const KeySpec& spec = Spec(key);
  // A key with createdOnLoad false stays missing: UserName, for one, does not gain an empty string
  // here.
  if (!spec.createdOnLoad || store.HasKey(key)) return;
  if (spec.type == KeyType::Integer) {
    store.SetInt(key, spec.intDefault);
  } else {
    store.SetString(key, spec.stringDefault);
  }
}

}  // namespace tt::prefs
