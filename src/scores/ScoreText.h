#pragma once
// A seat's score for a round and the texts the score sheet shows.
#include <string>

namespace tt::scoring {

// The bid plus a tenth for every trick over it; minus the bid when short of it.
float RoundScore(int bid, int tricksWon);

// A round score as a whole number of tenths. Every score is one, so running
// totals kept in tenths are exact: two totals that read the same are equal,
// where float sums of the same tenths can differ in their last bits.
int Tenths(float score);

// The shortest decimal text that reads back as the same 32-bit value: "4.2", "-4".
std::string CellText(float score);

// A running total in tenths as the shortest decimal text: "8.3", "-4", "0".
std::string TotalText(int tenths);

}  // namespace tt::scoring
