// SPDX-License-Identifier: MIT
#include "server/ServerFlags.h"

#include <algorithm>
#include <charconv>
#include <iterator>

namespace tt::server {

namespace {

// Turns the command line into settings, a request for help or the first error met. ReadServerFlags
// walks the flags with their values, checks them through Listen and Number, and stops at the first
// it cannot use. FindSelf runs after the walk, because --ring, --ring-self and --listen may come
// in any order. Number accepts a text only when the whole of it is a number within the limits, so
// "80x" and an empty text fail.
bool Number(std::string_view text, long long lowest, long long highest, long long& out) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
  return error == std::errc() && end == text.data() + text.size() && out >= lowest && out <= highest;
}

// "127.0.0.1:8845", "[::1]:8845", "0.0.0.0:80".
bool Listen(std::string_view text, Settings& settings) {
  // The last colon is the one before the port, as an IPv6 host has colons of its own: "[::1]:8845"
  // splits into "[::1]" and "8845".
  const std::size_t colon = text.rfind(':');
  if (colon == std::string_view::npos || colon == 0) return false;
  std::string_view host = text.substr(0, colon);
  if (host.front() == '[') {
    if (host.back() != ']') return false;
    host = host.substr(1, host.size() - 2);
  }
  long long port = 0;
  if (host.empty() || !Number(text.substr(colon + 1), 0, 65535, port)) return false;
  // Written only once both halves have passed, so a refused value leaves the settings as they
  // were.
  settings.address = std::string(host);
  settings.port = static_cast<std::uint16_t>(port);
  return true;
}

// Empty entries are dropped: "a,,b" gives "a" and "b". The end of the list counts as a last comma,
// and stepping past it ends the loop.
std::vector<std::string> Split(std::string_view list) {
  std::vector<std::string> parts;
  for (std::size_t start = 0; start <= list.size();) {
    const std::size_t comma = std::min(list.find(',', start), list.size());
    if (comma > start) parts.emplace_back(list.substr(start, comma - start));
    start = comma + 1;
  }
  return parts;
}

// The ring's entry for this server; an error when the ring has none.
std::string FindSelf(const std::string& self, Settings& settings) {
  if (settings.ring.empty()) return {};
  const auto it = std::find(settings.ring.begin(), settings.ring.end(), self);
  // Names are compared as text, so the ring must spell this server exactly as --listen or
  // --ring-self does.
  if (it == settings.ring.end()) return "--ring does not name this server, " + self + " (see --ring-self)";
  settings.ringSelf = static_cast<std::size_t>(it - settings.ring.begin());
  return {};
}

}  // namespace

FlagsResult ReadServerFlags(int argc, char** argv) {
  FlagsResult result;
  Settings& s = result.settings;
  // Kept as typed for the comparison with the ring; it must agree with the default address and
  // port in Settings.
  std::string listen = "127.0.0.1:8845";
  std::string self;
  for (int i = 1; i < argc; ++i) {
    const std::string_view flag = argv[i];
    if (flag == "--help") {
      result.help = true;
      continue;
    }
    constexpr std::string_view known[] = {"--listen", "--page", "--db", "--connections-per-address",
                                          "--messages-per-address", "--ring", "--ring-self"};
    // Tested before the value, so an unknown flag at the end is reported as unknown and not as
    // lacking a value.
    if (std::find(std::begin(known), std::end(known), flag) == std::end(known)) {
      result.error = "unknown flag " + std::string(flag);
      return result;
    }
    if (i + 1 >= argc || std::string_view(argv[i + 1]).empty()) {
      result.error = std::string(flag) + " needs a value";
      return result;
    }
    const std::string_view value = argv[++i];
    long long n = 0;
    if (flag == "--listen") {
      if (!Listen(value, s)) result.error = "--listen takes ADDR:PORT, not " + std::string(value);
    } else if (flag == "--page") {
      s.pageDir = std::string(value);
    } else if (flag == "--ring") {
      s.ring = Split(value);
    } else if (flag == "--ring-self") {
      self = std::string(value);
    } else if (flag == "--db") {
      s.database = std::string(value);
    } else if (flag == "--connections-per-address") {
      if (Number(value, 1, 1000000, n)) s.limits.connectionsPerAddress = static_cast<int>(n);
      else result.error = "--connections-per-address takes 1 to 1000000";
    } else if (flag == "--messages-per-address") {
      if (Number(value, 1, 10000000, n)) {
        s.limits.addressMessagesPerSecond = static_cast<double>(n);
        // The burst stays at twice the rate, as in the defaults of 40 and 80.
        s.limits.addressMessageBurst = static_cast<double>(2 * n);
      } else {
        result.error = "--messages-per-address takes 1 to 10000000";
      }
    } else {
      result.error = "unknown flag " + std::string(flag);
    }
    // Without this return the assignment after the loop would overwrite the error.
    if (!result.error.empty()) return result;
    if (flag == "--listen") listen = std::string(value);
  }
  result.error = FindSelf(self.empty() ? listen : self, s);
  return result;
}

}  // namespace tt::server
