// SPDX-License-Identifier: MIT
#pragma once
// The server's command line.
#include <string>
#include <string_view>

#include "server/Settings.h"

namespace tt::server {

// Carries the usage text and the result of reading the command line. The caller looks at the error
// first, then at help, and only then uses the settings. The defaults in the text are written by
// hand, so they must change together with those in Settings.
inline constexpr std::string_view ServerUsage =
    "usage: tricktable-server [flags]\n"
    "  --listen ADDR:PORT      where to listen (default 127.0.0.1:8845; [::1]:PORT for IPv6; port 0 picks one)\n"
    "  --page DIR              serve the browser build's files from DIR (its .br/.gz copies when a browser takes them)\n"
    "  --db FILE               keep the rooms in this SQLite file, and resume them from it on start\n"
    "  --connections-per-address N   connections one address may hold at once (default 16)\n"
    "  --messages-per-address N      messages per second one address may send (default 40)\n"
    "  --ring A,B,...          the servers behind a proxy that routes by `hash $arg_room consistent`, as its\n"
    "                          upstream block names them; this one makes only codes that lead to itself\n"
    "  --ring-self NAME        which of them this one is (default: the --listen value)\n"
    "  --help                  this text\n";

// When error is set, the flags before the bad one have already been applied to settings.
struct FlagsResult {
  Settings settings;
  bool help = false;
  std::string error;
};

// A flag given twice keeps its last value.
FlagsResult ReadServerFlags(int argc, char** argv);

}  // namespace tt::server
