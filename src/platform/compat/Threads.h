// SPDX-License-Identifier: MIT
#pragma once
// Threads where the platform has them. The browser build runs on one thread
// (a std::thread there throws), so the work meant for helper threads takes a
// serial path; libc++ 13 also lacks std::jthread.
#include <thread>
#include <utility>

namespace tt {

#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
inline constexpr bool kHaveThreads = false;
#else
inline constexpr bool kHaveThreads = true;
#endif

// A thread that is joined when it goes away.
class JoiningThread {
 public:
  template <class Work>
  explicit JoiningThread(Work&& work) : thread_(std::forward<Work>(work)) {}
  JoiningThread(JoiningThread&&) noexcept = default;
  JoiningThread& operator=(JoiningThread&&) = delete;
  ~JoiningThread() {
    if (thread_.joinable()) thread_.join();
  }

 private:
  std::thread thread_;
};

}  // namespace tt
