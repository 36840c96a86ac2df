// SPDX-License-Identifier: MIT
#pragma once
// Which of the server processes behind nginx a room code reaches, worked out
// as nginx's `hash $arg_room consistent;` works it out, so that a process
// makes only codes that lead back to itself. Each upstream server
// ("127.0.0.1:9001", as the upstream block writes it) stands at 160 points of
// a circle of CRC32 values: the first is the CRC32 of its host, a zero byte,
// its port and four zero bytes, each next one the same with the point before
// in place of the zeros (least significant byte first). A key goes to the
// server of the first point at or past the key's CRC32, round past the end.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tt::server {

class HashRing {
 public:
  // No servers: a lone process, which every key reaches.
  HashRing() = default;
  // Every server has nginx's default weight of 1.
  explicit HashRing(const std::vector<std::string>& servers);

  bool Empty() const { return points_.empty(); }
  // The index in the list of the server the key reaches; 0 for an empty ring.
  std::size_t ServerOf(std::string_view key) const;

 private:
  // (hash, server index), by hash.
  std::vector<std::pair<std::uint32_t, std::size_t>> points_;
};

// One server's share of the ring: the codes it may give its rooms.
struct RingShare {
  HashRing ring;
  std::size_t self = 0;
  bool Holds(std::string_view code) const { return ring.Empty() || ring.ServerOf(code) == self; }
};

}  // namespace tt::server
