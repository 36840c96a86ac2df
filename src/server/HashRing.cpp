// SPDX-License-Identifier: MIT
#include "server/HashRing.h"

#include <algorithm>
#include <boost/crc.hpp>

namespace tt::server {

namespace {

// Builds a sorted list of CRC32 points, each tied to a server's index, and finds a key's server by
// binary search. The constructor does the costly part once; a lookup only hashes the key and
// searches.
constexpr int PointsPerServer = 160;

std::uint32_t Crc(std::string_view bytes) {
  boost::crc_32_type crc;
  crc.process_bytes(bytes.data(), bytes.size());
  return crc.checksum();
}

// "host:port" as nginx splits it: the port is the digits after the last colon.
std::pair<std::string_view, std::string_view> HostAndPort(std::string_view server) {
  const std::size_t colon = server.rfind(':');
  if (colon == std::string_view::npos) return {server, {}};
  const std::string_view port = server.substr(colon + 1);
  if (port.empty() || !std::all_of(port.begin(), port.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    return {server, {}};
  }
  return {server.substr(0, colon), port};
}

}  // namespace

HashRing::HashRing(const std::vector<std::string>& servers) {
  for (std::size_t s = 0; s < servers.size(); ++s) {
    const auto [host, port] = HostAndPort(servers[s]);
    std::string base(host);
    base += '\0';
    base += port;
    // Starting from 0 gives the first point its four zero bytes.
    std::uint32_t previous = 0;
    for (int p = 0; p < PointsPerServer; ++p) {
      std::string bytes = base;
      // A previous value of 0x01020304 is added as the bytes 04 03 02 01, whatever the machine's
      // own byte order.
      for (int b = 0; b < 4; ++b) bytes += static_cast<char>((previous >> (8 * b)) & 0xff);
      previous = Crc(bytes);
      points_.emplace_back(previous, s);
    }
  }
  // Pairs with equal hashes sort by index, so the server listed first keeps a shared point.
  std::sort(points_.begin(), points_.end());
  // Of points that fall together the first stands.
  points_.erase(std::unique(points_.begin(), points_.end(), [](const auto& a, const auto& b) { return a.first == b.first; }),
                points_.end());
}

std::size_t HashRing::ServerOf(std::string_view key) const {
  if (points_.empty()) return 0;
  const std::uint32_t hash = Crc(key);
  const auto at = std::lower_bound(points_.begin(), points_.end(), hash, [](const auto& point, std::uint32_t h) {
    return point.first < h;
  });
  return at == points_.end() ? points_.front().second : at->second;
}

}  // namespace tt::server
