// SPDX-License-Identifier: MIT
#include "platform/paint/PictureWorkshop.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <exception>
#include <map>
#include <string>
#include <tuple>
#include <mutex>
#include <optional>

#include "platform/compat/Threads.h"
#include "platform/paint/RasterPainter.h"

namespace tt {

namespace {

// Serialises the workers' calls into a glyph source that is not thread-safe, and
// keeps what it rendered: the same corner letters recur on many cards.
class LockedGlyphs : public GlyphSource {
 public:
  explicit LockedGlyphs(GlyphSource* inner) : inner_(inner) {}
  GlyphMask Render(std::string_view text, float size, bool bold, bool serif) override {
    std::lock_guard lock(mutex_);
    Key key{std::string(text), size, bold, serif};
    auto it = made_.find(key);
    // Rendering happens under the lock, so the inner source sees one call at a time and two
    // workers cannot both make the same mask. If it throws, nothing is stored and a later request
    // tries again.
    if (it == made_.end()) it = made_.emplace(std::move(key), inner_->Render(text, size, bold, serif)).first;
    return it->second;
  }

 private:
  using Key = std::tuple<std::string, float, bool, bool>;
  GlyphSource* inner_;
  std::mutex mutex_;
  std::map<Key, GlyphMask> made_;
};

struct Finished {
  std::size_t index;
  // Empty when painting threw; error is set instead.
  std::optional<std::vector<std::uint32_t>> argb;
  std::exception_ptr error;
};

}  // namespace

PictureWorkshop::PictureWorkshop(GlyphSource* glyphs, int workers) : glyphs_(glyphs), workers_(workers) {
  // hardware_concurrency may return 0 when the count is unknown, so the clamp ensures at least one
  // worker.
  if (workers_ <= 0) workers_ = static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, 16u));
}

Raster PictureWorkshop::Paint(const PictureRecipe& recipe, GlyphSource* glyphs) {
  Raster raster(recipe.PixelWidth(), recipe.PixelHeight());
  RasterPainter painter(raster, glyphs, recipe.scale);
  if (recipe.paint) recipe.paint(painter);
  return raster;
}

void PictureWorkshop::PaintAll(const std::vector<PictureRecipe>& recipes, const Delivery& deliver) {
  LockedGlyphs glyphs(glyphs_);
  // A null source stays null here, because the wrapper would call through it.
  GlyphSource* shared = glyphs_ ? &glyphs : nullptr;
  std::atomic<std::size_t> next{0};
  std::mutex mutex;
  std::condition_variable ready;
  std::deque<Finished> finished;
  auto work = [&] {
    // The atomic increment gives each index to a single worker; a worker stops at the first index
    // past the end.
    for (std::size_t i = next++; i < recipes.size(); i = next++) {
      Finished f{i, std::nullopt, nullptr};
      try {
        f.argb.emplace(Paint(recipes[i], shared).ToStraightArgb());
      } catch (...) {
        // An exception escaping a thread's function would end the program, so it travels back as a
        // result. That also keeps one result per recipe, the number the delivery loop waits for.
        f.error = std::current_exception();
      }
      std::lock_guard lock(mutex);
      finished.push_back(std::move(f));
      ready.notify_one();
    }
  };
  // Declared after the queue, mutex and counter that the workers use by reference, so it is
  // destroyed before them if deliver throws.
  std::vector<JoiningThread> threads;
  const auto count = std::min<std::size_t>(static_cast<std::size_t>(workers_), recipes.size());
  // One worker, or a platform without threads, paints here before anything is delivered.
  const bool serial = count <= 1 || !kHaveThreads;
  if (serial) work();
  for (std::size_t t = 0; !serial && t < count; ++t) threads.emplace_back(work);
  std::exception_ptr error;
  for (std::size_t delivered = 0; delivered < recipes.size(); ++delivered) {
    std::unique_lock lock(mutex);
    ready.wait(lock, [&] { return !finished.empty(); });
    Finished f = std::move(finished.front());
    finished.pop_front();
    // Released before delivery so that workers can queue more results during a slow deliver.
    lock.unlock();
    // The first error received is kept and ends delivery, but the loop still takes the remaining
    // results before rethrowing.
    if (f.error && !error) error = f.error;
    if (f.argb && !error) deliver(recipes[f.index], *f.argb);
  }
  threads.clear();
  if (error) std::rethrow_exception(error);
}

}  // namespace tt
