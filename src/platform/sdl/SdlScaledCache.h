// SPDX-License-Identifier: MIT
#pragma once
// Pictures kept ready at the exact size they are drawn at. SDL's software
// renderer scales and blends every pixel every frame, which is most of a frame's
// cost; a copy at the drawn size turns that into a plain blit. A copy is made on
// the second draw in a row that wants the size, so a size that changes every
// frame (a growing card) makes none, and copies not drawn for a while are dropped.
// A smooth turned copy costs several plain turns to make, and a turn that eases
// to its end holds each tenth of a degree for a few draws only: a turned copy
// waits until its turn has held for a few more draws. A copy that waits only for
// its draws is due: a still screen is drawn a few times more, so that a card
// come to rest is shown through its smooth copy.
// The copies together stay within a memory budget: past it, copies idle for a
// few draws make room, least recently drawn first; when none is idle the
// picture is drawn scaled instead (dropping copies still in use would only make
// them again next draw). The budget follows the screen's size. A large
// see-through picture (a full-screen shade) gets no copy at all. Of a picture
// drawn larger than the screen (the felt) only the part on the screen is kept.
#include <compare>
#include <cstdint>
#include <functional>
#include <map>

#include "platform/geometry/Math.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace tt {

class SdlScaledCache {
 public:
  static constexpr std::size_t kBudgetBytes = 32u << 20;
  static constexpr std::size_t kLeastBudgetBytes = 4u << 20;
  static constexpr std::uint64_t kIdleDraws = 8;
  static constexpr std::size_t kLargestSeeThroughBytes = 2u << 20;
  static constexpr int kDrawsBeforeCopy = 2;
  static constexpr int kDrawsBeforeTurnedCopy = 4;

  explicit SdlScaledCache(SDL_Renderer* renderer, std::size_t budgetBytes = kBudgetBytes)
      : renderer_(renderer), budget_(budgetBytes) {}
  ~SdlScaledCache();
  SdlScaledCache(const SdlScaledCache&) = delete;
  SdlScaledCache& operator=(const SdlScaledCache&) = delete;

  // A picture drawn width x height pixels, of which the copy keeps the part
  // from (partX, partY), partWidth x partHeight.
  struct Key {
    const void* picture;
    int width;
    int height;
    int partX = 0;
    int partY = 0;
    int partWidth = width;
    int partHeight = height;
    // Turned by this many degrees clockwise about the middle of the part, and flipped (SDL's flags).
    float degrees = 0;
    int flip = 0;
    auto operator<=>(const Key&) const = default;
  };

  // The copy, or null when there is none (yet). paint draws the picture on the
  // current render target, its kept part over the whole of it.
  SDL_Texture* Get(const Key& key, bool opaque, const std::function<void()>& paint);
  // The copy if there is one, made or not; one there stays for this draw.
  SDL_Texture* Find(const Key& key);
  void EndDraw(std::uint64_t keepDraws = 120);
  // Two screens of pixels: the felt's part on the screen, and the cards,
  // panels and turned copies of a busy table besides.
  static std::size_t BudgetFor(ScreenSize screen);
  void SetBudget(std::size_t bytes) { budget_ = bytes; }
  // Drops every copy (their pictures were painted again).
  void Clear();
  // Copies wanted in the last draw that more draws in a row would make.
  bool CopiesDue() const { return due_; }
  std::size_t Count() const { return entries_.size(); }
  std::size_t Bytes() const { return bytes_; }

 private:
  struct Entry {
    SDL_Texture* texture = nullptr;
    std::uint64_t lastUsed = 0;
    std::size_t bytes = 0;
  };
  SDL_Texture* Make(int width, int height, bool opaque, const std::function<void()>& paint);
  // Drops the least recently drawn idle copies until the given bytes fit;
  // false when they cannot.
  bool MakeRoom(std::size_t bytes);

  SDL_Renderer* renderer_;
  std::map<Key, Entry> entries_;
  // How many draws in a row, up to this one, have wanted each key that has no copy.
  std::map<Key, int> wantedLastDraw_;
  std::map<Key, int> wantedThisDraw_;
  bool dueThisDraw_ = false;
  bool due_ = false;
  std::uint64_t draw_ = 1;
  std::size_t budget_;
  std::size_t bytes_ = 0;
};

}  // namespace tt
