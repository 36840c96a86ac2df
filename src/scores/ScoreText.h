#pragma once
// A seat's score for a round and the texts the score sheet shows.
#include <string>

namespace tt::scoring {

// The bid plus a tenth for every trick over it; minus the bid when short of it.
float RoundScore(int bid, int tricksWon);

// The shortest decimal text that reads back as the same 32-bit value: "4.2", "-4".
std::string CellText(float score);

// A running total rounded to one decimal place, a tie going to the even digit,
// as the shortest decimal text: "8.3", "-4", "0".
std::string TotalText(float total);

}  // namespace tt::scoring
