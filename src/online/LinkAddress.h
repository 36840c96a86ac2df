// SPDX-License-Identifier: MIT
#pragma once
// A game server's address as the desktop's link opens it: "ws://host:port/path",
// or "wss://host:port/path" under TLS (a proxy in front of the server).
#include <optional>
#include <string>

namespace tt::online {

struct LinkAddress {
  std::string host;
  std::string port;
  std::string target;
  bool secure = false;
};

// Nothing for anything but a ws:// or wss:// address with a host, a port from 1
// to 65535 (80 or 443 when left out) and a path of printable characters.
std::optional<LinkAddress> ReadLinkAddress(const std::string& url);

}  // namespace tt::online
