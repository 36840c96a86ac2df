// SPDX-License-Identifier: MIT
#pragma once
// Measures what each frame costs the process in CPU time (every thread, so the
// audio mixer and the renderer's helpers count too), for the --stats report.
#include <cstdint>
#include <vector>

namespace tt {

class FrameTimer {
 public:
  void Begin();
  // drew: the frame was rendered and presented, not skipped as unchanged.
  void End(bool drew);
  std::int64_t Frames() const { return static_cast<std::int64_t>(all_.size()); }
  std::int64_t DrawnFrames() const { return static_cast<std::int64_t>(drawn_.size()); }
  // The given percentile (0..100) of CPU microseconds per frame; 0 with no frames.
  double Percentile(double percent) const { return Percentile(all_, percent); }
  double DrawnPercentile(double percent) const { return Percentile(drawn_, percent); }
  static std::int64_t ProcessCpuMicros();

 private:
  static double Percentile(std::vector<std::int64_t> micros, double percent);
  std::int64_t begin_ = -1;
  std::vector<std::int64_t> all_;
  std::vector<std::int64_t> drawn_;
};

}  // namespace tt
