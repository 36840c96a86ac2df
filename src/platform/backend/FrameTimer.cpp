// SPDX-License-Identifier: MIT
#include "platform/backend/FrameTimer.h"

#include <algorithm>
#include <cmath>
#include <ctime>

namespace tt {

std::int64_t FrameTimer::ProcessCpuMicros() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<std::int64_t>(t.tv_sec) * 1000000 + t.tv_nsec / 1000;
}

void FrameTimer::Begin() { begin_ = ProcessCpuMicros(); }

void FrameTimer::End(bool drew) {
  // A negative begin_ means no measurement is open, so an End without its Begin records nothing.
  if (begin_ < 0) return;
  const std::int64_t spent = ProcessCpuMicros() - begin_;
  begin_ = -1;
  all_.push_back(spent);
  if (drew) drawn_.push_back(spent);
}

double FrameTimer::Percentile(std::vector<std::int64_t> micros, double percent) {
  if (micros.empty()) return 0;
  // Nearest rank, without interpolation: the 90th percentile of 5 samples has rank 3.6, rounded to
  // index 4, the largest.
  const double rank = std::clamp(percent, 0.0, 100.0) / 100.0 * static_cast<double>(micros.size() - 1);
  const auto at = micros.begin() + static_cast<std::ptrdiff_t>(std::llround(rank));
  // This reorders the samples, which is why the vector is taken by value.
  std::nth_element(micros.begin(), at, micros.end());
  return static_cast<double>(*at);
}

}  // namespace tt
