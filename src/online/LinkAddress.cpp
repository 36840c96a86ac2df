// SPDX-License-Identifier: MIT
#include "online/LinkAddress.h"

#include <algorithm>

namespace tt::online {

namespace {

// Splits a WebSocket URL into the host, port, target and TLS flag a socket needs, or gives nothing
// when a piece fails its check. The authority is checked character by character before it is
// split, so a space, '@' or '#' in it ends the parse there; the target is checked last.
bool HostCharacter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '-' ||
         c == '_' || c == ':' || c == '[' || c == ']';
}

}  // namespace

std::optional<LinkAddress> ReadLinkAddress(const std::string& url) {
  LinkAddress address;
  address.secure = url.starts_with("wss://");
  if (!address.secure && !url.starts_with("ws://")) return std::nullopt;
  const std::string rest = url.substr(address.secure ? 6 : 5);
  const std::size_t slash = rest.find_first_of("/?");
  const std::string authority = rest.substr(0, slash);
  address.target = slash == std::string::npos ? "/" : rest.substr(slash);
  if (address.target.front() == '?') address.target.insert(0, "/");
  if (authority.empty() || !std::all_of(authority.begin(), authority.end(), HostCharacter)) return std::nullopt;
  const std::size_t bracket = authority.rfind(']');
  // A colon starts the port only after the last ']': "[::1]:8080" gives ::1 and 8080, while
  // "[::1]" keeps the default port.
  const std::size_t colon = authority.rfind(':');
  const bool hasPort = colon != std::string::npos && (bracket == std::string::npos || colon > bracket);
  address.host = hasPort ? authority.substr(0, colon) : authority;
  address.port = hasPort ? authority.substr(colon + 1) : address.secure ? "443" : "80";
  if (address.host.size() > 2 && address.host.front() == '[' && address.host.back() == ']') {
    address.host = address.host.substr(1, address.host.size() - 2);
  }
  // Length and digits are checked before stoi, which therefore sees one to five digits and cannot
  // throw.
  const bool portOk = !address.port.empty() && address.port.size() <= 5 &&
                      std::all_of(address.port.begin(), address.port.end(), [](char c) { return c >= '0' && c <= '9'; }) &&
                      std::stoi(address.port) > 0 && std::stoi(address.port) < 65536;
  if (address.host.empty() || !portOk) return std::nullopt;
  for (char c : address.target) {
    if (static_cast<unsigned char>(c) <= ' ' || static_cast<unsigned char>(c) >= 0x7f) return std::nullopt;
  }
  return address;
}

}  // namespace tt::online
