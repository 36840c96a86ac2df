// SPDX-License-Identifier: MIT
#pragma once
// The type and the default of every key the game keeps, and the few operations
// the components apply to them. Each component reads and writes the store only
// through the keys of PrefKeys.h, and applies defaults only through these.
#include <array>
#include <climits>
#include <string>
#include <string_view>

#include "platform/devices/Services.h"
#include "prefs/PrefKeys.h"

namespace tt::prefs {

enum class KeyType { Integer, String };

// What a key holds and what it holds when it is created. A key that is
// created only when the player acts (the name, the last first leader) has no
// default: createdOnLoad is false. An integer outside intMin..intMax was never
// written by the game.
struct KeySpec {
  std::string_view key;
  KeyType type;
  bool createdOnLoad;
  int intDefault;
  std::string_view stringDefault;
  int intMin = 0;
  int intMax = INT_MAX;
};

// How many card-back designs there are: the painter paints them, the selector
// offers them and "CurrentCard" holds one of them.
inline constexpr int CardBackDesigns = 3;

inline constexpr std::array<KeySpec, 24> AllKeys{{
    {LastMatchPlayer, KeyType::Integer, false, 0, "", 1, 3},
    {CurrentCard, KeyType::Integer, true, 0, "", 0, CardBackDesigns - 1},
    {RoundsWon, KeyType::Integer, true, 0, ""},
    {RoundsLose, KeyType::Integer, true, 0, ""},
    {MatchesWon, KeyType::Integer, true, 0, ""},
    {MatchesLose, KeyType::Integer, true, 0, ""},
    {UserName, KeyType::String, false, 0, ""},
    {Music, KeyType::String, true, 0, True},
    {Sound, KeyType::String, true, 0, True},
    {Opponents, KeyType::Integer, false, 1, "", 0, 2},
    {EasyMatchesPlayed, KeyType::Integer, false, 0, ""},
    {EasyMatchesWon, KeyType::Integer, false, 0, ""},
    {NormalMatchesPlayed, KeyType::Integer, false, 0, ""},
    {NormalMatchesWon, KeyType::Integer, false, 0, ""},
    {HardMatchesPlayed, KeyType::Integer, false, 0, ""},
    {HardMatchesWon, KeyType::Integer, false, 0, ""},
    {FourColourDeck, KeyType::String, false, 0, False},
    {LargeIndex, KeyType::String, false, 0, False},
    {Pace, KeyType::Integer, false, 0, "", 0, 1},
    {Speech, KeyType::String, false, 0, False},
    {Server, KeyType::String, false, 0, ""},
    {OnlineRoom, KeyType::String, false, 0, ""},
    {OnlineSeat, KeyType::Integer, false, 0, "", 0, 3},
    {OnlineToken, KeyType::String, false, 0, ""},
}};

// An integer key as the game reads it: its default when missing, holding text,
// or outside intMin..intMax.
int StoredInt(const PreferenceStore& store, std::string_view key);

// The stored level of the computer seats, 0 Easy to 2 Hard: Normal (1) when
// the key is missing or holds what the game never writes.
int StoredOpponents(const PreferenceStore& store);

// The record keys of a level (0 to 2): matches played and matches won.
struct LevelRecordKeys {
  std::string_view played;
  std::string_view won;
};
LevelRecordKeys LevelRecord(int level);

// The longest name the name field takes, in characters.
inline constexpr int NameLength = 16;

// The entry of AllKeys for a key; throws for any other key.
const KeySpec& Spec(std::string_view key);

// A record counter as the game reads it: 0 when missing, and 0 for a value
// the game never writes (below 0, or text).
int Counter(const PreferenceStore& store, std::string_view key);

// Reads the counter and stores it plus 1; a counter at the top of its range
// stays there rather than wrapping round.
void AddOne(PreferenceStore& store, std::string_view key);

// The player's name as the game shows it: cleaned as the name field cleans
// typed text, so a file edited by hand cannot put control characters or
// escape sequences on a label or in the log. Empty when there is none to show.
std::string StoredName(const PreferenceStore& store);

// A switch of the game's as it reads: its default when missing or holding a
// value the game never writes.
bool SwitchOn(const PreferenceStore& store, std::string_view key);

// Writes one line to the log for every stored value the game ignores (a key
// of the wrong type, a number out of its range, a name that needed cleaning),
// naming the key, so that a hand-edited file does not fail in silence.
void ReportIgnoredValues(const PreferenceStore& store, DiagnosticLog& log);

// The record counters, created together as 0 when "RoundsWon" is missing; a
// store that holds "RoundsWon" is left as it is, even when others are missing.
void ApplyRecordDefaults(PreferenceStore& store);

// Stores the key's default when the key is missing.
void ApplyDefault(PreferenceStore& store, std::string_view key);

}  // namespace tt::prefs
