// SPDX-License-Identifier: MIT
#include "scores/ScoreText.h"

#include "platform/compat/CharConv.h"

namespace tt::scoring {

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

std::string TotalText(int tenths) { return Shortest(tenths / 10.0); }

}  // namespace tt::scoring
