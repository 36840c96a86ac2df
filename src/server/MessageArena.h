// SPDX-License-Identifier: MIT
#pragma once
// Where the server's outgoing messages are built. A message is a tree of a
// few dozen JSON values that lives only until it is written out as text, and
// a move sends four of them; taking their memory from a block that is simply
// rewound after each message, instead of from malloc and back, halves what a
// move costs the server.
#include <cstddef>
#include <memory>
#include <nlohmann/json.hpp>
#include <vector>

namespace tt::server {

class MessageArena {
 public:
  // The arena of this thread.
  static MessageArena& Get();
  void* Allocate(std::size_t size, std::size_t alignment);
  // Every value built since is gone: the next message reuses the memory.
  void Rewind();

 private:
  static constexpr std::size_t BlockSize = 64 * 1024;
  std::vector<std::unique_ptr<std::byte[]>> blocks_;
  std::size_t block_ = 0;
  std::size_t used_ = 0;
  // Requests larger than a block, freed at the rewind.
  std::vector<std::unique_ptr<std::byte[]>> large_;
};

template <typename T>
struct ArenaAllocator {
  using value_type = T;
  ArenaAllocator() = default;
  template <typename U>
  ArenaAllocator(const ArenaAllocator<U>&) {}
  T* allocate(std::size_t n) { return static_cast<T*>(MessageArena::Get().Allocate(n * sizeof(T), alignof(T))); }
  void deallocate(T*, std::size_t) {}
  friend bool operator==(const ArenaAllocator&, const ArenaAllocator&) { return true; }
};

// JSON whose values live in the arena; it must not outlive the message's scope.
using MessageJson = nlohmann::basic_json<std::map, std::vector, std::string, bool, std::int64_t, std::uint64_t, double,
                                         ArenaAllocator>;

// Rewinds the arena when the message built in its scope is done.
class MessageScope {
 public:
  MessageScope() = default;
  ~MessageScope() { MessageArena::Get().Rewind(); }
  MessageScope(const MessageScope&) = delete;
  MessageScope& operator=(const MessageScope&) = delete;
};

}  // namespace tt::server
