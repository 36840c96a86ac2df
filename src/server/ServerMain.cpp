// SPDX-License-Identifier: MIT
// tricktable-server: the game server. See the README's "Online matches".
#include <boost/asio/io_context.hpp>
#include <boost/asio/signal_set.hpp>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>
#include <string_view>

#include "server/GameServer.h"
#include "server/ServerFlags.h"

// Reads the flags, starts the game server and runs its io_context on this thread until SIGINT or
// SIGTERM. The exit status is 2 for unusable flags, 1 for an exception while starting or running,
// and 0 otherwise.
int main(int argc, char** argv) {
  using namespace tt::server;
  const FlagsResult flags = ReadServerFlags(argc, argv);
  if (!flags.error.empty()) {
    std::fprintf(stderr, "tricktable-server: %s\n%s", flags.error.c_str(), std::string(ServerUsage).c_str());
    return 2;
  }
  if (flags.help) {
    std::fputs(std::string(ServerUsage).c_str(), stdout);
    return 0;
  }
  try {
    // Declared first so that it outlives the server and the signal set.
    boost::asio::io_context io;
    GameServer server(io, flags.settings);
    server.Start();
    boost::asio::signal_set signals(io, SIGINT, SIGTERM);
    signals.async_wait([&](boost::system::error_code, int) {
      server.Stop();
      io.stop();
    });
    // The server is asked for its port, because the settings hold 0 when one is to be picked.
    std::printf("tricktable-server: listening on http://%s:%u/ (the game at /play)\n", flags.settings.address.c_str(),
                static_cast<unsigned>(server.Port()));
    const std::string& page = flags.settings.pageDir;
    if (!page.empty() && !std::filesystem::is_regular_file(std::filesystem::path(page) / "index.html")) {
      std::printf("tricktable-server: no page in %s (make web-build makes one); serving the game only\n", page.c_str());
    }
    // Output to a pipe or file is buffered, and run() blocks.
    std::fflush(stdout);
    io.run();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "tricktable-server: %s\n", e.what());
    return 1;
  }
  return 0;
}
