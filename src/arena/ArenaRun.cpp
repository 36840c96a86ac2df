// SPDX-License-Identifier: MIT
#include "arena/ArenaRun.h"

#include <atomic>
#include <cmath>
#include <cstdio>
#include <memory>
#include <random>
#include <thread>
#include <vector>

#include "arena/MatchLog.h"
#include "model/MatchText.h"
#include "policies/PolicyRegistry.h"

namespace tt::arena {

namespace {

// Matches per thread per block: enough that starting the threads costs
// nothing beside the play, few enough that the lines held stay small.
constexpr int kBlockPerJob = 2048;

// One match's slot in a block, filled by whichever thread plays it and read after all have
// finished. The line stays empty on a quiet run.
struct Played {
  std::string line;
  model::Seat winner = model::NoSeat;
  model::BySeat totals{};
};

// Each match gets policies of its own, so a policy that learns within a
// match plays the same whichever thread plays it.
Played PlayOne(const ArenaOptions& options, std::uint64_t seed, std::uint64_t index) {
  // Owns the policies until the match is over, since the seats array holds only raw pointers to
  // them.
  std::array<std::unique_ptr<policies::Policy>, model::Seats> owned;
  SeatPolicies seats{};
  for (int seat = 0; seat < model::Seats; ++seat) {
    owned[seat] = policies::MakePolicy(options.seats[seat]);
    seats[seat] = owned[seat].get();
  }
  MatchLog log(options.full);
  const model::Match end = PlayMatch(seats, seed, index, options.quiet ? nullptr : &log);
  // Matches are played by an index from 0 but numbered from 1 in the output, so index 0 is written
  // as match 1.
  Played played{options.quiet ? std::string() : log.Json(index + 1, end), end.Winner(), end.Totals()};
  return played;
}

// Workers draw indexes from a shared atomic counter, so a thread with short matches simply takes
// more of them. Each index is handed out once and its result goes to the slot of that number,
// which needs no lock and leaves the block in match order. The vector must not be resized while
// they run.
void PlayBlock(const ArenaOptions& options, std::uint64_t seed, std::int64_t first, std::vector<Played>& block) {
  std::atomic<std::size_t> next{0};
  const auto work = [&] {
    for (std::size_t i = next++; i < block.size(); i = next++) {
      block[i] = PlayOne(options, seed, static_cast<std::uint64_t>(first) + i);
    }
  };
  // A single job plays on the calling thread and starts none.
  if (options.jobs == 1) return work();
  // Plain threads joined by hand: the browser build's library has no jthread.
  std::vector<std::thread> threads;
  for (int j = 0; j < options.jobs; ++j) threads.emplace_back(work);
  // The workers use the counter and the block by reference, so all must be joined before this
  // returns.
  for (std::thread& thread : threads) thread.join();
}

std::string Fixed(double value, int decimals) {
  char text[32];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  return text;
}

// Text already at the width or beyond is returned whole, with no space added.
std::string Padded(std::string text, std::size_t width) {
  if (text.size() < width) text.append(width - text.size(), ' ');
  return text;
}

}  // namespace

// Unlike the plain share plus or minus an error, this stays useful at the extremes: 0 wins in 10
// gives about 0 to 0.28, not an interval of zero width.
Interval WilsonInterval(std::int64_t successes, std::int64_t trials) {
  // With no trials nothing is known, so the answer is the whole range, and the division by n is
  // avoided.
  if (trials <= 0) return {0, 1};
  constexpr double z = 1.959963984540054;
  const double n = static_cast<double>(trials);
  const double p = static_cast<double>(successes) / n;
  const double centre = (p + z * z / (2 * n)) / (1 + z * z / n);
  const double half = z * std::sqrt(p * (1 - p) / n + z * z / (4 * n * n)) / (1 + z * z / n);
  // Rounding could carry an end slightly past 0 or 1, hence the clamps.
  return {std::max(0.0, centre - half), std::min(1.0, centre + half)};
}

// Plays block by block, which bounds the results held in memory. With 4 jobs a block is 8192
// matches, so 10000 matches run as 8192 and then 1808.
ArenaResult PlayArena(const ArenaOptions& options, std::uint64_t seed, std::ostream* out) {
  ArenaResult result;
  const std::int64_t blockSize = static_cast<std::int64_t>(kBlockPerJob) * options.jobs;
  std::vector<Played> block;
  for (std::int64_t first = 0; first < options.matches; first += blockSize) {
    // Resets every slot and shortens the last block to the matches left.
    block.assign(static_cast<std::size_t>(std::min<std::int64_t>(blockSize, options.matches - first)), {});
    PlayBlock(options, seed, first, block);
    for (const Played& played : block) {
      // Lines are written here by the calling thread alone, once the block is complete, so their
      // order does not depend on the threads.
      if (out && !options.quiet) *out << played.line << '\n';
      ++result.seats[played.winner].wins;
      // Summing whole tenths keeps the total exact; the division waits for the summary.
      for (int seat = 0; seat < model::Seats; ++seat) result.seats[seat].totalTenths += played.totals[seat];
    }
    result.matches += static_cast<std::int64_t>(block.size());
  }
  return result;
}

std::string Summary(const ArenaOptions& options, std::uint64_t seed, const ArenaResult& result) {
  std::string seats;
  for (const std::string& name : options.seats) seats += (seats.empty() ? "" : ",") + name;
  std::string out = "tricktable-arena: " + std::to_string(result.matches) + " matches, seed " +
                    std::to_string(seed) + ", seats " + seats + "\n";
  out += "seat    policy          wins        share  95% interval (Wilson)  mean total\n";
  for (model::Seat seat = 0; seat < model::Seats; ++seat) {
    const SeatResult& r = result.seats[seat];
    // At least 1, so that a result with no matches prints zeros instead of dividing by zero.
    const double n = static_cast<double>(std::max<std::int64_t>(result.matches, 1));
    const Interval share = WilsonInterval(r.wins, result.matches);
    out += Padded(std::string(model::SeatName(seat)), 8) + Padded(options.seats[seat], 16) +
           Padded(std::to_string(r.wins), 12) + Padded(Fixed(static_cast<double>(r.wins) / n, 4), 7) +
           Padded(Fixed(share.low, 4) + " to " + Fixed(share.high, 4), 23) +
           Fixed(static_cast<double>(r.totalTenths) / 10.0 / n, 2) + "\n";
  }
  return out;
}

int RunArena(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err) {
  const auto parsed = ParseArenaOptions(arguments);
  if (const auto* error = std::get_if<ArenaOptionsError>(&parsed)) {
    err << "tricktable-arena: " << error->message << "\n";
    return 2;
  }
  const ArenaOptions& options = std::get<ArenaOptions>(parsed);
  if (options.help) {
    out << ArenaUsage();
    return 0;
  }
  std::uint64_t seed = 0;
  if (options.seed) {
    seed = *options.seed;
  } else {
    // Two draws fill the upper and lower halves of the 64-bit seed.
    std::random_device device;
    seed = (static_cast<std::uint64_t>(device()) << 32) ^ device();
    // Reported before play starts, so even a run that is cut short can be repeated. It goes to the
    // error stream to keep the output pure JSON lines.
    err << "seed " << seed << "\n";
  }
  const ArenaResult result = PlayArena(options, seed, &out);
  // Flushing first lets a failed write of buffered lines show in the stream's state, which decides
  // the exit code below.
  out.flush();
  err << Summary(options, seed, result);
  return out ? 0 : 2;
}

}  // namespace tt::arena
