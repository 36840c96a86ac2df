// SPDX-License-Identifier: MIT
#include "server/MessageArena.h"

namespace tt::server {

// Hands out memory by moving an offset through blocks that Rewind keeps for reuse.
MessageArena& MessageArena::Get() {
  thread_local MessageArena arena;
  return arena;
}

void* MessageArena::Allocate(std::size_t size, std::size_t alignment) {
  // Above 16 KiB (64 / 4) a request gets its own memory, so less of a block's end is wasted.
  if (size > BlockSize / 4) {
    large_.push_back(std::make_unique<std::byte[]>(size));
    return large_.back().get();
  }
  for (;;) {
    if (block_ == blocks_.size()) blocks_.push_back(std::make_unique<std::byte[]>(BlockSize));
    // Rounds up: 13 with alignment 8 gives 16.
    const std::size_t start = (used_ + alignment - 1) / alignment * alignment;
    if (start + size <= BlockSize) {
      used_ = start + size;
      return blocks_[block_].get() + start;
    }
    ++block_;
    used_ = 0;
  }
}

void MessageArena::Rewind() {
  block_ = 0;
  used_ = 0;
  large_.clear();
}

}  // namespace tt::server
