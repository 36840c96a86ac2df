// SPDX-License-Identifier: MIT
#pragma once
// Every key the game keeps in the preference store, in one place; no key string
// is written anywhere else.
#include <string_view>

namespace tt::prefs {

// The turn value (1 Player, 2 Bot1, 3 Bot2) of the seat that led the first round
// of the last match. Never written on creation; reads 0 when missing.
inline constexpr std::string_view LastMatchPlayer = "LastMatchPlayer";
// The chosen card-back design, 0 to 2; created as 0.
inline constexpr std::string_view CurrentCard = "CurrentCard";
// The lifetime record; created as 0 together when "RoundsWon" is missing.
inline constexpr std::string_view RoundsWon = "RoundsWon";
inline constexpr std::string_view RoundsLose = "RoundsLose";
inline constexpr std::string_view MatchesWon = "MatchesWon";
inline constexpr std::string_view MatchesLose = "MatchesLose";
// The player's name, at least one character; missing until first given.
inline constexpr std::string_view UserName = "UserName";
// "true" or "false"; created as "true".
inline constexpr std::string_view Music = "Music";
inline constexpr std::string_view Sound = "Sound";
// How the card faces are drawn, "true" or "false": spades black, hearts red,
// diamonds blue, clubs green; and rank and suit large in the corner a fanned
// hand shows. Both read "false" when missing; written only when switched.
inline constexpr std::string_view FourColourDeck = "FourColourDeck";
inline constexpr std::string_view LargeIndex = "LargeIndex";
// The pace of play: 0 Normal, 1 Fast (every pause and glide at half its time).
// Reads 0 when missing; written only when switched.
inline constexpr std::string_view Pace = "Pace";
// "true" or "false": the table's events are spoken (on the desktop, through
// Speech Dispatcher). Reads "false" when missing; written only when switched.
inline constexpr std::string_view Speech = "Speech";

// The level of the computer seats: 0 Easy, 1 Normal, 2 Hard; missing until
// first chosen, and read as Normal then.
inline constexpr std::string_view Opponents = "Opponents";
// Matches played to the end and matches won at each level; missing until the
// first match at that level ends.
inline constexpr std::string_view EasyMatchesPlayed = "EasyMatchesPlayed";
inline constexpr std::string_view EasyMatchesWon = "EasyMatchesWon";
inline constexpr std::string_view NormalMatchesPlayed = "NormalMatchesPlayed";
inline constexpr std::string_view NormalMatchesWon = "NormalMatchesWon";
inline constexpr std::string_view HardMatchesPlayed = "HardMatchesPlayed";
inline constexpr std::string_view HardMatchesWon = "HardMatchesWon";

// The game server's base address ("ws://host:port", or "wss://host" through a
// TLS proxy); with none the second
// mode plays at this device alone. Missing until set.
inline constexpr std::string_view Server = "Server";
// The seat this device holds at a server's table: the room's code, the seat
// (0 to 3, the server's order) and its token. Written when the server seats
// the player, removed when that match ends or the server refuses the token.
inline constexpr std::string_view OnlineRoom = "OnlineRoom";
inline constexpr std::string_view OnlineSeat = "OnlineSeat";
inline constexpr std::string_view OnlineToken = "OnlineToken";

inline constexpr std::string_view True = "true";
inline constexpr std::string_view False = "false";

}  // namespace tt::prefs
