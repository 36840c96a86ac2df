// SPDX-License-Identifier: MIT
#include "arena/ArenaOptions.h"

#include <charconv>

#include "policies/PolicyRegistry.h"

namespace tt::arena {

namespace {

// Turns the command line into an options record, or into a message that names the flag at fault.
// The parser walks the arguments once: switches are set on the spot, while a flag with a value
// takes the next argument and hands both to a reader that checks the text before storing it.
// Readers report failure by returning the reason, and an empty optional means success. The help
// text takes its policy list from the same registry that the seat names are checked against.
constexpr int kMaxMatches = 100'000'000;
constexpr int kMaxJobs = 256;

// Accepts text only if the whole of it is one number within the bounds. "12x" fails because
// parsing stops before the end, and a number too large for T fails through the error code rather
// than wrapping round.
template <class T>
std::optional<T> Number(const std::string& text, T lowest, T highest) {
  T value{};
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (text.empty() || error != std::errc() || stop != end || value < lowest || value > highest) return std::nullopt;
  return value;
}

// Cuts the value at its commas, storing each name once the registry can make a policy of it; the
// policy made for the check is dropped at once.
std::optional<std::string> ReadSeats(const std::string& value, ArenaOptions& options) {
  std::size_t at = 0;
  for (int seat = 0; seat < model::Seats; ++seat) {
    const std::size_t comma = value.find(',', at);
    // A comma must follow each seat but the last, and none may follow the last. So
    // "classic,classic" fails at the second seat, and a fifth name fails at the fourth.
    if ((comma == std::string::npos) != (seat == model::Seats - 1)) return "wants four policies, comma-separated";
    std::string name = value.substr(at, comma == std::string::npos ? std::string::npos : comma - at);
    if (!policies::MakePolicy(name)) return "has no policy \"" + name + "\" (see --help)";
    options.seats[seat] = std::move(name);
    at = comma + 1;
  }
  return std::nullopt;
}

std::optional<std::string> ReadValue(const std::string& flag, const std::string& value, ArenaOptions& options) {
  if (flag == "--seats") return ReadSeats(value, options);
  if (flag == "--matches") {
    const auto n = Number<int>(value, 1, kMaxMatches);
    if (!n) return "wants a whole number from 1 to " + std::to_string(kMaxMatches);
    options.matches = *n;
  } else if (flag == "--seed") {
    const auto seed = Number<std::uint64_t>(value, 0, UINT64_MAX);
    if (!seed) return "wants a whole number from 0 to 18446744073709551615";
    options.seed = *seed;
  } else if (flag == "--jobs") {
    const auto jobs = Number<int>(value, 1, kMaxJobs);
    if (!jobs) return "wants a whole number from 1 to " + std::to_string(kMaxJobs);
    options.jobs = *jobs;
  }
  return std::nullopt;
}

}  // namespace

// The first error ends parsing, and a repeated flag keeps its last value. Help does not stop the
// loop, so a bad flag after it is still reported.
std::variant<ArenaOptions, ArenaOptionsError> ParseArenaOptions(const std::vector<std::string>& arguments) {
  ArenaOptions options;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& flag = arguments[i];
    if (flag == "--help" || flag == "-h") {
      options.help = true;
      continue;
    }
    if (flag == "--full" || flag == "--quiet") {
      (flag == "--full" ? options.full : options.quiet) = true;
      continue;
    }
    if (flag != "--seats" && flag != "--matches" && flag != "--seed" && flag != "--jobs") {
      return ArenaOptionsError{"unknown flag " + flag + " (see --help)"};
    }
    if (i + 1 >= arguments.size()) return ArenaOptionsError{flag + " needs a value"};
    // Stepping the index here keeps the loop from reading the value as a flag. The value is taken
    // whatever it looks like: "--matches --full" fails as a bad number.
    const std::string& value = arguments[++i];
    if (auto why = ReadValue(flag, value, options)) return ArenaOptionsError{flag + " " + value + ": " + *why};
  }
  // Checked after the loop so that the order of the two flags does not matter.
  if (options.full && options.quiet) return ArenaOptionsError{"--full and --quiet ask for opposite things"};
  return options;
}

std::string ArenaUsage() {
  std::string usage =
      "usage: tricktable-arena [--seats P,P,P,P] [--matches N] [--seed S] [--jobs J] [--full | --quiet]\n"
      "Plays whole matches on the model alone, one policy per seat (Player, Bot1, Bot2, Bot3),\n"
      "and writes one JSON line per match to standard output and a summary to standard error.\n"
      "  --seats P,P,P,P  the policy of each seat (default classic,classic,classic,classic)\n"
      "  --matches N      how many matches (default 1)\n"
      "  --seed S         the run's seed; the same seed plays the same matches whatever --jobs is\n"
      "  --jobs J         how many threads play (default 1)\n"
      "  --full           each line also holds the hands and every trick\n"
      "  --quiet          the summary only\n"
      "policies:\n";
  for (const policies::PolicyEntry& entry : policies::AllPolicies()) {
    // Pads names to 15 characters, so "classic" gets 8 spaces; a longer name still gets one.
    usage += "  " + std::string(entry.name) + std::string(entry.name.size() < 15 ? 15 - entry.name.size() : 1, ' ') +
             std::string(entry.about) + "\n";
  }
  return usage;
}

}  // namespace tt::arena
