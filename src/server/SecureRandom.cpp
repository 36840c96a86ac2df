// SPDX-License-Identifier: MIT
#include "server/SecureRandom.h"

#include <sys/random.h>

#include <cerrno>
#include <stdexcept>
#include <string_view>

namespace tt::server {

namespace {

// Draws bytes from the kernel and shapes them into seat tokens, room codes and integers in a
// range. SecureBytes is the single source: SeatToken spends its bytes directly as hex digits,
// while RoomCode and Range go through Below. If the source fails, its exception passes through
// each of them.
constexpr std::string_view CodeLetters = "23456789ABCDEFGHJKMNPQRSTUVWXYZ";

// The bound must not be 0, as the remainder divides by it. With the 31 code letters limit is
// 4294967292, so the four highest values are drawn again.
std::uint32_t Below(std::uint32_t bound) {
  // The largest multiple of bound that fits, so every value is equally likely.
  const std::uint32_t limit = UINT32_MAX - UINT32_MAX % bound;
  std::uint32_t value = 0;
  do {
    SecureBytes(&value, sizeof value);
  } while (value >= limit);
  return value % bound;
}

}  // namespace

void SecureBytes(void* bytes, std::size_t size) {
  auto* out = static_cast<unsigned char*>(bytes);
  while (size > 0) {
    const ssize_t got = ::getrandom(out, size, 0);
    if (got < 0) {
      // An interrupted call delivered nothing, so the same request is repeated.
      if (errno == EINTR) continue;
      throw std::runtime_error("the kernel's random source failed");
    }
    // The kernel may deliver fewer bytes than asked; the loop then requests the rest.
    out += got;
    size -= static_cast<std::size_t>(got);
  }
}

std::string SeatToken() {
  unsigned char bytes[16];
  SecureBytes(bytes, sizeof bytes);
  constexpr std::string_view hex = "0123456789abcdef";
  std::string token;
  for (unsigned char b : bytes) {
    token += hex[b >> 4];
    token += hex[b & 15];
  }
  return token;
}

std::string RoomCode() {
  std::string code;
  for (int i = 0; i < RoomCodeLength; ++i) code += CodeLetters[Below(CodeLetters.size())];
  return code;
}

std::string NormalRoomCode(const std::string& typed) {
  if (typed.size() != RoomCodeLength) return {};
  std::string code;
  for (char c : typed) {
    const char upper = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
    if (CodeLetters.find(upper) == std::string_view::npos) return {};
    code += upper;
  }
  return code;
}

int SecureRandom::Range(int minInclusive, int maxExclusive) {
  // An empty range must not reach Below, whose bound would be 0.
  if (maxExclusive <= minInclusive) return minInclusive;
  return minInclusive + static_cast<int>(Below(static_cast<std::uint32_t>(maxExclusive - minInclusive)));
}

}  // namespace tt::server
