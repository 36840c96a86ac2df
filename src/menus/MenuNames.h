#pragma once
// The names by which the menu's components find their objects and clips.
#include <string_view>

namespace tt::names {

// The main menu's page, hidden while a match is played.
inline constexpr std::string_view MenuPage = "MenuPage";
inline constexpr std::string_view CreditsPanel = "CreditsPanel";
inline constexpr std::string_view PlayerName = "PlayerName";
inline constexpr std::string_view Bot1Name = "Bot1Name";
inline constexpr std::string_view Bot2Name = "Bot2Name";
inline constexpr std::string_view Bot3Name = "Bot3Name";

}  // namespace tt::names

namespace tt::clips {

inline constexpr std::string_view ShowCreditsAnim = "ShowCreditsAnim";
inline constexpr std::string_view HideCreditsAnim = "HideCreditsAnim";
inline constexpr std::string_view SettingAnimOpen = "SettingAnimOpen";
inline constexpr std::string_view SettingAnimClose = "SettingAnimClose";

}  // namespace tt::clips
