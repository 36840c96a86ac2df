#pragma once
// The names by which the match start and the score sheet find their objects
// and clips.
#include <string_view>

namespace tt::names {

// The play button of the single-player mode; any other play button starts the second mode.
inline constexpr std::string_view SinglePlayer = "SinglePlayer";
inline constexpr std::string_view MultiPlayer = "MultiPlayer";
// The second mode's rooms with friends, shown beside MultiPlayer with a game server.
inline constexpr std::string_view PlayWithFriends = "PlayWithFriends";
// Shown beside the play buttons while a saved match waits to be resumed.
inline constexpr std::string_view ResumeMatch = "ResumeMatch";
// Asks before Play drops the saved match.
inline constexpr std::string_view NewMatchDialog = "NewMatchDialog";
inline constexpr std::string_view NewMatchConfirm = "NewMatchConfirm";
inline constexpr std::string_view NewMatchKeep = "NewMatchKeep";
// A score cell of a round's row is named CellPrefix followed by its seat number.
inline constexpr std::string_view CellPrefix = "Pscore";

}  // namespace tt::names

namespace tt::clips {

inline constexpr std::string_view FadeIn = "Fade In";
inline constexpr std::string_view FadeOut = "Fade Out";
inline constexpr std::string_view LoadingMultiplayer = "LoadingMultiplayer";

}  // namespace tt::clips
