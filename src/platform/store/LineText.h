// SPDX-License-Identifier: MIT
#pragma once
// The pieces of the game's small line-based text files: tokens escaped so that
// a line holds no raw space or control byte, whole-token numbers, and splitting.
// Every byte outside printable ASCII, the space and the backslash becomes \xHH
// (the backslash itself \\), so any bytes round-trip.
#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tt::linetext {

std::string Escape(std::string_view raw);
std::optional<std::string> Unescape(std::string_view escaped);
std::vector<std::string_view> Split(std::string_view text, char separator);

// Whole-token decimal only: "7x", "+7", " 7" or a value beyond the type are all damage.
template <typename Number>
std::optional<Number> ParseNumber(std::string_view text) {
  Number value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace tt::linetext
