// SPDX-License-Identifier: MIT
#pragma once
// The names and tags by which the components find the scene's objects, and
// the names of the clips they play: each said once, here, for the scene's
// description (app/) and the components alike.
#include <string_view>

namespace tt::tags {

inline constexpr std::string_view Player = "Player";
inline constexpr std::string_view Bot = "Bot";
inline constexpr std::string_view GameController = "GameController";
inline constexpr std::string_view GameManager = "GameManager";

}  // namespace tt::tags

namespace tt::names {

// The round engine's and the menu's objects, and the bidding panel.
inline constexpr std::string_view SceneManager = "SceneManager";
inline constexpr std::string_view GameManager = "GameManager";
inline constexpr std::string_view BidPanel = "BidPanel";
inline constexpr std::string_view BidSlider = "BidSlider";

// The main menu's page, hidden while a match is played.
inline constexpr std::string_view MenuPage = "MenuPage";
inline constexpr std::string_view CreditsPanel = "CreditsPanel";
inline constexpr std::string_view PlayerName = "PlayerName";
inline constexpr std::string_view Bot1Name = "Bot1Name";
inline constexpr std::string_view Bot2Name = "Bot2Name";
inline constexpr std::string_view Bot3Name = "Bot3Name";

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

// The menu page, the name panel and the match start's fade.
inline constexpr std::string_view UsernamePanel = "UsernamePanel";
inline constexpr std::string_view NameField = "NameField";
inline constexpr std::string_view NameOK = "NameOK";
inline constexpr std::string_view NameCounter = "NameCounter";
inline constexpr std::string_view NameMessage = "NameMessage";
inline constexpr std::string_view FindingPlayers = "FindingPlayers";
inline constexpr std::string_view ErrorText = "ErrorText";
inline constexpr std::string_view TransImg = "TransImg";

// The advert, the table's controls.
inline constexpr std::string_view HouseAdvert = "HouseAdvert";
inline constexpr std::string_view AdvertClose = "AdvertClose";
inline constexpr std::string_view TableControls = "TableControls";
inline constexpr std::string_view HintButton = "HintButton";

// The score sheet.
inline constexpr std::string_view ScoreSheetButton = "ScoreSheetButton";
inline constexpr std::string_view ScoreOK = "OKbutton";
inline constexpr std::string_view TotalsRow = "Totals";
inline constexpr std::string_view ScoreCardPanel = "ScoreCardPanel";
inline constexpr std::string_view MatchResult = "MatchResult";

}  // namespace tt::names

namespace tt::clips {

inline constexpr std::string_view ShowCreditsAnim = "ShowCreditsAnim";
inline constexpr std::string_view HideCreditsAnim = "HideCreditsAnim";
inline constexpr std::string_view SettingAnimOpen = "SettingAnimOpen";
inline constexpr std::string_view SettingAnimClose = "SettingAnimClose";
inline constexpr std::string_view FadeIn = "Fade In";
inline constexpr std::string_view FadeOut = "Fade Out";
inline constexpr std::string_view LoadingMultiplayer = "LoadingMultiplayer";

}  // namespace tt::clips
