#pragma once
// The type and the default of every key the game keeps, and the few operations
// the components apply to them. Each component reads and writes the store only
// through the keys of PrefKeys.h, and applies defaults only through these.
#include <array>
#include <string_view>

#include "platform/Services.h"
#include "prefs/PrefKeys.h"

namespace tt::prefs {

enum class KeyType { Integer, String };

// What a key holds and what it holds when it is created. A key that is
// created only when the player acts (the name, the last first leader) has no
// default: createdOnLoad is false.
struct KeySpec {
  std::string_view key;
  KeyType type;
  bool createdOnLoad;
  int intDefault;
  std::string_view stringDefault;
};

inline constexpr std::array<KeySpec, 9> AllKeys{{
    {LastMatchPlayer, KeyType::Integer, false, 0, ""},
    {CurrentCard, KeyType::Integer, true, 0, ""},
    {RoundsWon, KeyType::Integer, true, 0, ""},
    {RoundsLose, KeyType::Integer, true, 0, ""},
    {MatchesWon, KeyType::Integer, true, 0, ""},
    {MatchesLose, KeyType::Integer, true, 0, ""},
    {UserName, KeyType::String, false, 0, ""},
    {Music, KeyType::String, true, 0, True},
    {Sound, KeyType::String, true, 0, True},
}};

// The entry of AllKeys for a key; throws for any other key.
const KeySpec& Spec(std::string_view key);

// Reads the stored integer (0 when missing) and stores it plus 1.
void AddOne(PreferenceStore& store, std::string_view key);

// The record counters, created together as 0 when "RoundsWon" is missing; a
// store that holds "RoundsWon" is left as it is, even when others are missing.
void ApplyRecordDefaults(PreferenceStore& store);

// Stores the key's default when the key is missing.
void ApplyDefault(PreferenceStore& store, std::string_view key);

}  // namespace tt::prefs
