// SPDX-License-Identifier: MIT
#pragma once
// Whole matches at a game server's table, headless: the auto-player takes a
// seat by quick match (or the seat the store's ticket keeps) and makes, on
// each of its turns, a uniformly random choice among the moves the server
// offers; everything else comes from the server. The tool behind
// "tricktable --headless --autoplay --server URL".
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "online/ServerLink.h"
#include "platform/devices/Services.h"

namespace tt {

struct OnlineRunOptions {
  // The server's base address, "ws://host:port".
  std::string server;
  int matches = 1;
  std::optional<std::uint64_t> seed;
  // As for the runs at this device alone: a file, or a store in memory.
  std::optional<std::string> prefsPath;
  std::optional<std::string> recordPath;
  // The level asked of the room's computer seats, stored as Settings stores it.
  std::optional<int> level;
  // Nothing arriving for this long stops the run.
  int stallSeconds = 60;
  DiagnosticLog* log = nullptr;
  // The link each match opens; the desktop's WebSocket when unset.
  std::function<std::unique_ptr<online::ServerLink>()> makeLink;
};

// 0 after the last match; RunStalled (HeadlessRun.h) when the server could
// not be reached, closed on us or sent nothing for stallSeconds;
// RunBadArguments when the record cannot be opened.
int RunOnlineMatches(const OnlineRunOptions& options, std::ostream& err);

}  // namespace tt
