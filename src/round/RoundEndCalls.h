#pragma once
// What the end of a round hands on to: the advert request, then the score
// sheet. The scene fills these in; an unset one does nothing.
#include <functional>

namespace tt {

struct RoundEndCalls {
  std::function<void()> GameOver;
  std::function<void()> UpdateRecord;
};

}  // namespace tt
