// SPDX-License-Identifier: MIT
#pragma once
// The random source for tests: repeatable by default, every call recorded, and a
// script of results to force a particular deal or choice. A scripted result that
// the caller's range cannot hold throws, so a stale script fails loudly.
#include <cstdint>
#include <deque>
#include <initializer_list>
#include <vector>

#include "platform/devices/SeededRandom.h"
#include "platform/devices/Services.h"

namespace tt {

class RecordingRandom : public RandomSource {
 public:
  struct Call {
    int minInclusive;
    int maxExclusive;
    int result;
    bool operator==(const Call&) const = default;
  };

  explicit RecordingRandom(std::uint64_t seed = 1);

  // Each call takes the next scripted result, if any, before falling back to the generator.
  void Script(std::initializer_list<int> results);
  int Range(int minInclusive, int maxExclusive) override;
  std::string State() const override { return generator_.State(); }
  bool Restore(std::string_view state) override { return generator_.Restore(state); }

  const std::vector<Call>& Calls() const { return calls_; }
  std::size_t ScriptLeft() const { return script_.size(); }

 private:
  int Scripted(int minInclusive, int maxExclusive);

  SeededRandom generator_;
  std::deque<int> script_;
  std::vector<Call> calls_;
};

}  // namespace tt
