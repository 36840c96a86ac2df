// SPDX-License-Identifier: MIT
#pragma once
// The texts the score sheet shows; the scores themselves are the rules'
// (cards/Rules.h).
#include <string>

namespace tt::scoring {

// The shortest decimal text that reads back as the same 32-bit value: "4.2", "-4".
std::string CellText(float score);

// A running total in tenths as the shortest decimal text: "8.3", "-4", "0".
std::string TotalText(int tenths);

}  // namespace tt::scoring
