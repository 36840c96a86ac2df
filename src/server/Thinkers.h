// SPDX-License-Identifier: MIT
#pragma once
// Threads on which computer seats think, away from the rooms' thread. A Hard
// decision plays out thousands of imagined rounds (a few milliseconds, a
// dozen at the longest): on the rooms' thread each one would hold up the
// moves of every other room, so it runs here, and its answer comes back to
// the rooms' thread as a handler of its io_context.
#include <boost/asio/io_context.hpp>
#include <boost/asio/thread_pool.hpp>
#include <cstdint>
#include <functional>

#include "model/SeatView.h"
#include "policies/Level.h"

namespace tt::server {

class Thinkers {
 public:
  using Answer = std::function<void(model::Move)>;

  Thinkers(boost::asio::io_context& io, int threads);
  // Waits for the decisions under way; their answers are not delivered.
  ~Thinkers();
  Thinkers(const Thinkers&) = delete;
  Thinkers& operator=(const Thinkers&) = delete;

  // The level's move for the view, drawn from the seed, handed to answer on the io_context's thread.
  void Think(policies::Level level, const model::SeatView& view, std::uint64_t seed, Answer answer);

  // Half the machine's cores, at least one and at most eight: the rooms'
  // thread and the database's writer keep theirs.
  static int DefaultThreads();

 private:
  boost::asio::io_context& io_;
  boost::asio::thread_pool pool_;
};

}  // namespace tt::server
