// SPDX-License-Identifier: MIT
#pragma once
// The timed sequences of a scene: where each waiting one is filed and when it
// resumes. Seconds-waits are filed by due time, so a frame looks only at the
// due ones; frame and condition waits are polled every frame; end-of-frame
// waits have a pass of their own. Within a pass sequences resume in the order
// they were started. The clock is handed in with every pass.
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/scene/Sequence.h"

namespace tt {

class Component;

class SequenceScheduler {
 public:
  // What a pass reads of the scene's clock.
  struct Clock {
    std::int64_t nowMicros = 0;
    std::int64_t frame = 0;
    std::uint64_t endOfFrameEpoch = 0;
  };

  SequenceScheduler() = default;
  ~SequenceScheduler() { Clear(); }
  SequenceScheduler(const SequenceScheduler&) = delete;
  SequenceScheduler& operator=(const SequenceScheduler&) = delete;

  // Takes the sequence, runs it to its first wait and files it; what it threw
  // is thrown on.
  void Start(Sequence::Handle sequence);
  // A sequence began to wait: filed by the kind of its wait.
  void NoteWait(Sequence::Handle sequence);
  // Resumes what is due: the frame's pass, or the end-of-frame pass.
  void Resume(const Clock& clock, bool endOfFrame);
  // Stops every sequence whose owner stopped is true of; they leave the queues
  // at the next sweep, never during a pass.
  void Cancel(const std::function<bool(const Component& owner)>& stopped);
  void Sweep();
  std::size_t PendingCount() const;
  // A sequence waits for the next frame.
  bool HasFrameWait() const;
  // When the earliest seconds-wait falls due; the largest time when none waits.
  std::int64_t NextDueMicros() const;
  // Destroys every sequence at once, for a reload of the scene.
  void Clear();

 private:
  // A waiting sequence with its start serial at hand, so that ordering the
  // queues never has to look into the sequences themselves.
  struct Filed {
    std::uint64_t serial;
    Sequence::Handle sequence;
  };
  struct TimedWait {
    std::int64_t dueMicros;
    Filed filed;
  };

  void TakeDueTimedWaits(std::int64_t nowMicros);
  void ResumeInStartOrder(std::vector<Filed>& polled, const Clock& clock, bool endOfFrame);
  void File(Filed filed);
  void FileTimed(TimedWait wait);
  void FilePolled(Filed filed);
  void ResumeOne(Sequence::Handle sequence, std::exception_ptr& error);
  void Retire(Sequence::Handle sequence);

  // Every live sequence, in no order; each knows its place for an O(1) removal.
  std::vector<Sequence::Handle> sequences_;
  std::vector<TimedWait> timed_;
  // Most seconds-waits are filed in due order (the same wait started frame
  // after frame), so they queue up here from timedRunStart_ on, cheaper than
  // the heap; only one that would jump the queue goes to the heap.
  std::vector<TimedWait> timedRun_;
  std::size_t timedRunStart_ = 0;
  std::vector<Filed> polled_;
  std::vector<Filed> endOfFrame_;
  // The candidates of the pass in progress taken out of their queues: what
  // waits during it is filed afresh and looked at from the next pass on.
  std::vector<Filed> dueTimed_;
  std::vector<Filed> candidates_;
  std::uint64_t nextSerial_ = 1;
  bool sweepNeeded_ = false;
  bool polledOutOfOrder_ = false;
};

}  // namespace tt
