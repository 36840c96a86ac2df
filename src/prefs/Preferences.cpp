#include "prefs/Preferences.h"

#include <stdexcept>
#include <string>

namespace tt::prefs {

const KeySpec& Spec(std::string_view key) {
  for (const KeySpec& spec : AllKeys) {
    if (spec.key == key) return spec;
  }
  throw std::logic_error("not a key of the game: " + std::string(key));
}

void AddOne(PreferenceStore& store, std::string_view key) {
  store.SetInt(key, store.GetInt(key) + 1);
}

void ApplyRecordDefaults(PreferenceStore& store) {
  if (store.HasKey(RoundsWon)) return;
  for (std::string_view key : {RoundsWon, RoundsLose, MatchesWon, MatchesLose}) {
    ApplyDefault(store, key);
  }
}

void ApplyDefault(PreferenceStore& store, std::string_view key) {
  const KeySpec& spec = Spec(key);
  if (!spec.createdOnLoad || store.HasKey(key)) return;
  if (spec.type == KeyType::Integer) {
    store.SetInt(key, spec.intDefault);
  } else {
    store.SetString(key, spec.stringDefault);
  }
}

}  // namespace tt::prefs
