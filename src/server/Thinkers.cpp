// SPDX-License-Identifier: MIT
#include "server/Thinkers.h"

#include <algorithm>
#include <boost/asio/post.hpp>
#include <thread>
#include <utility>

#include "model/Generator.h"

namespace tt::server {

// Runs each decision on a pool thread and posts the move back to io_. The job holds its own copy
// of the view.
Thinkers::Thinkers(boost::asio::io_context& io, int threads) : io_(io), pool_(static_cast<std::size_t>(threads)) {}

Thinkers::~Thinkers() {
  // Drops decisions not yet begun; join then waits for the running ones, which still use io_.
  pool_.stop();
  pool_.join();
}

void Thinkers::Think(policies::Level level, const model::SeatView& view, std::uint64_t seed, Answer answer) {
  boost::asio::post(pool_, [this, level, view, seed, answer = std::move(answer)]() mutable {
    model::Generator random(seed);
    const model::Move move = policies::MakeLevel(level)->Choose(view, random);
    boost::asio::post(io_, [move, answer = std::move(answer)] { answer(move); });
  });
}

int Thinkers::DefaultThreads() {
  const int cores = static_cast<int>(std::thread::hardware_concurrency());
  // An unknown core count is reported as 0 and gives one thread; 6 cores give 3.
  return std::clamp(cores / 2, 1, 8);
}

}  // namespace tt::server
