#include "scores/ScoreText.h"

#include <cmath>

#include "platform/compat/CharConv.h"

namespace tt::scoring {

float RoundScore(int bid, int tricksWon) {
  const float b = static_cast<float>(bid);
  const float d = static_cast<float>(tricksWon) - b;
  if (d < 0) return -b;
  if (d > 0) return b + d / 10.0f;
  return b;
}

namespace {

template <class Number>
std::string Shortest(Number value) {
  // A total that cancels to a hair below zero must not read "-0".
  if (value == 0) value = 0;
  char buffer[32];
  const auto result = ToChars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

}  // namespace

std::string CellText(float score) { return Shortest(score); }

std::string TotalText(float total) {
  // nearbyint rounds in the current mode, which is to nearest, ties to even.
  const double tenths = std::nearbyint(static_cast<double>(total) * 10.0);
  return Shortest(tenths / 10.0);
}

}  // namespace tt::scoring
