#include "platform/Sequence.h"

#include <array>
#include <new>
#include <vector>

namespace tt {

#ifndef __SANITIZE_ADDRESS__

namespace {

// Frames of one coroutine all have one size, and the game starts the same short
// sequences frame after frame: freed frames are kept by size and handed out
// again instead of going back to the general heap each time.
constexpr std::size_t kGrain = 16;
constexpr std::size_t kKeptSizes = 64;
constexpr std::size_t kKeptPerSize = 512;

struct KeptFrames {
  std::array<std::vector<void*>, kKeptSizes> bySize;
};

// Never destroyed, so a sequence that ends while the program exits still has
// somewhere to put its frame.
KeptFrames& Kept() {
  thread_local KeptFrames* kept = new KeptFrames;
  return *kept;
}

std::size_t SizeClass(std::size_t size) { return (size + kGrain - 1) / kGrain; }

}  // namespace

void* Sequence::promise_type::operator new(std::size_t size) {
  const std::size_t sizeClass = SizeClass(size);
  if (sizeClass < kKeptSizes) {
    std::vector<void*>& kept = Kept().bySize[sizeClass];
    if (kept.empty()) return ::operator new(sizeClass * kGrain);
    void* frame = kept.back();
    kept.pop_back();
    return frame;
  }
  return ::operator new(size);
}

void Sequence::promise_type::operator delete(void* frame, std::size_t size) {
  const std::size_t sizeClass = SizeClass(size);
  if (sizeClass < kKeptSizes) {
    std::vector<void*>& kept = Kept().bySize[sizeClass];
    if (kept.size() < kKeptPerSize) {
      kept.push_back(frame);
      return;
    }
  }
  ::operator delete(frame);
}

#else

// Kept frames would hide a sequence used after its end from the address checker.
void* Sequence::promise_type::operator new(std::size_t size) { return ::operator new(size); }
void Sequence::promise_type::operator delete(void* frame, std::size_t) { ::operator delete(frame); }

#endif

}  // namespace tt
