// SPDX-License-Identifier: MIT
#include "platform/scene/SequenceScheduler.h"

#include <algorithm>
#include <exception>
#include <limits>
#include <utility>

namespace tt {

namespace {

// The heap's order puts the earliest due, and among equals the earliest started, on top.
template <class TimedWait>
bool DueLater(const TimedWait& a, const TimedWait& b) {
  // The heap functions keep the greatest element on top, so the comparison is turned round: the
  // later wait counts as the smaller.
  return a.dueMicros != b.dueMicros ? a.dueMicros > b.dueMicros : a.filed.serial > b.filed.serial;
}

template <class Filed>
bool StartedEarlier(const Filed& a, const Filed& b) {
  return a.serial < b.serial;
}

template <class Filed>
void SortByStart(std::vector<Filed>& filed) {
  if (!std::is_sorted(filed.begin(), filed.end(), StartedEarlier<Filed>)) {
    std::sort(filed.begin(), filed.end(), StartedEarlier<Filed>);
  }
}

bool Ready(const WaitState& w, const SequenceScheduler::Clock& clock, bool endOfFrame) {
  if (w.kind == WaitKind::EndOfFrame) return endOfFrame && w.endOfFrameEpoch < clock.endOfFrameEpoch;
  // A wait begun in this frame is held back even when already due: WaitSeconds(0) begun in frame 8
  // resumes in frame 9 at the earliest.
  if (endOfFrame || clock.frame <= w.frame) return false;
  switch (w.kind) {
    case WaitKind::Seconds: return clock.nowMicros >= w.dueMicros;
    case WaitKind::Frame: return true;
    case WaitKind::Until: return w.check(w.checkContext);
    default: return false;
  }
}

}  // namespace

// Serial and index are set before the first run, because that run may file a wait, which reads the
// serial, or finish, which retires the sequence by its index. An exception is thrown on only after
// ResumeOne has retired the sequence.
void SequenceScheduler::Start(Sequence::Handle sequence) {
  auto& p = sequence.promise();
  p.serial = nextSerial_++;
  p.index = sequences_.size();
  sequences_.push_back(sequence);
  std::exception_ptr error;
  ResumeOne(sequence, error);
  if (error) std::rethrow_exception(error);
}

void SequenceScheduler::NoteWait(Sequence::Handle sequence) { File({sequence.promise().serial, sequence}); }

void SequenceScheduler::FilePolled(Filed filed) {
  // Only notes the disorder; the next frame pass sorts. With serials 3 and 5 listed, 3 resuming
  // and waiting again lands behind 5 and sets the flag.
  if (!polled_.empty() && filed.serial < polled_.back().serial) polledOutOfOrder_ = true;
  polled_.push_back(filed);
}

void SequenceScheduler::FileTimed(TimedWait wait) {
  // The run has to stay sorted, so that its front is its earliest. When its last entry is due at
  // 500, a wait due at 700 is appended and one due at 400 goes to the heap.
  if (timedRunStart_ == timedRun_.size() || !DueLater(timedRun_.back(), wait)) {
    timedRun_.push_back(wait);
    return;
  }
  timed_.push_back(wait);
  std::push_heap(timed_.begin(), timed_.end(), DueLater<TimedWait>);
}

void SequenceScheduler::File(Filed filed) {
  const WaitState& wait = filed.sequence.promise().wait;
  switch (wait.kind) {
    case WaitKind::Seconds: FileTimed({wait.dueMicros, filed}); break;
    case WaitKind::Frame:
    case WaitKind::Until: FilePolled(filed); break;
    case WaitKind::EndOfFrame: endOfFrame_.push_back(filed); break;
    case WaitKind::None: break;
  }
}

std::size_t SequenceScheduler::PendingCount() const {
  return static_cast<std::size_t>(std::count_if(sequences_.begin(), sequences_.end(), [](auto h) {
    return !h.promise().done && !h.promise().cancelled;
  }));
}

bool SequenceScheduler::HasFrameWait() const {
  return std::any_of(polled_.begin(), polled_.end(),
                     [](const Filed& f) { return f.sequence.promise().wait.kind == WaitKind::Frame; });
}

std::int64_t SequenceScheduler::NextDueMicros() const {
  std::int64_t due = std::numeric_limits<std::int64_t>::max();
  if (timedRunStart_ < timedRun_.size()) due = timedRun_[timedRunStart_].dueMicros;
  if (!timed_.empty()) due = std::min(due, timed_.front().dueMicros);
  return due;
}

void SequenceScheduler::ResumeOne(Sequence::Handle sequence, std::exception_ptr& error) {
  auto& p = sequence.promise();
  // Cleared before the resume, since the coroutine writes its next wait while it runs and clearing
  // later would wipe that.
  p.wait.kind = WaitKind::None;
  sequence.resume();
  // The first error is kept, and taken out before Retire destroys the promise that holds it.
  if (p.error && !error) error = std::exchange(p.error, nullptr);
  if (p.done) Retire(sequence);
}

// A finished sequence is in no queue, so it can go at once.
void SequenceScheduler::Retire(Sequence::Handle sequence) {
  // The last sequence fills the gap: retiring index 1 of 4 moves the one at 3 to 1 and updates its
  // index. The last one itself is simply popped.
  const std::size_t at = sequence.promise().index;
  Sequence::Handle last = sequences_.back();
  sequences_[at] = last;
  last.promise().index = at;
  sequences_.pop_back();
  sequence.destroy();
}

void SequenceScheduler::Cancel(const std::function<bool(const Component& owner)>& stopped) {
  for (auto h : sequences_) {
    auto& p = h.promise();
    if (p.done || p.cancelled) continue;
    if (stopped(*p.owner)) {
      // Only marked, since the stopped sequence may be the one running now, and a coroutine has to
      // be suspended to be destroyed.
      p.cancelled = true;
      sweepNeeded_ = true;
    }
  }
}

void SequenceScheduler::Resume(const Clock& clock, bool endOfFrame) {
  // ResumeInStartOrder walks dueTimed_ in both passes, and a pass ended by a throwing condition
  // leaves it filled.
  dueTimed_.clear();
  if (endOfFrame) {
    if (endOfFrame_.empty()) return;
    candidates_.clear();
    candidates_.swap(endOfFrame_);
    SortByStart(candidates_);
    ResumeInStartOrder(candidates_, clock, true);
    // Whatever was not ready waits for the next end of frame with the rest.
    for (const Filed& f : candidates_) File(f);
    candidates_.clear();
  } else {
    TakeDueTimedWaits(clock.nowMicros);
    // The flag is reset before the walk, so disorder noted during the walk survives to the next
    // pass.
    if (std::exchange(polledOutOfOrder_, false)) SortByStart(polled_);
    if (polled_.empty() && dueTimed_.empty()) return;
    ResumeInStartOrder(polled_, clock, false);
  }
  Sweep();
}

void SequenceScheduler::TakeDueTimedWaits(std::int64_t nowMicros) {
  while (timedRunStart_ < timedRun_.size() && timedRun_[timedRunStart_].dueMicros <= nowMicros) {
    dueTimed_.push_back(timedRun_[timedRunStart_++].filed);
  }
  if (timedRunStart_ == timedRun_.size()) {
    timedRun_.clear();
    timedRunStart_ = 0;
  } else if (timedRunStart_ > timedRun_.size() / 2) {
    // Taken entries are cut off only once they are more than half, say 6 of 10, so the rest are
    // not shifted every frame.
    timedRun_.erase(timedRun_.begin(), timedRun_.begin() + static_cast<std::ptrdiff_t>(timedRunStart_));
    timedRunStart_ = 0;
  }
  while (!timed_.empty() && timed_.front().dueMicros <= nowMicros) {
    std::pop_heap(timed_.begin(), timed_.end(), DueLater<TimedWait>);
    dueTimed_.push_back(timed_.back().filed);
    timed_.pop_back();
  }
  SortByStart(dueTimed_);
}

// Walks the due seconds-waits and the polled list merged by start order. A
// condition is tested at its own turn, so one resumed earlier in the pass can
// make it true. What is not ready stays in the list, closed up in place; what
// waits anew during the pass is appended after the part walked, for next time.
void SequenceScheduler::ResumeInStartOrder(std::vector<Filed>& polled, const Clock& clock, bool endOfFrame) {
  std::exception_ptr error;
  const std::size_t count = polled.size();
  std::size_t timed = 0;
  std::size_t next = 0;
  std::size_t kept = 0;
  try {
    while (timed < dueTimed_.size() || next < count) {
      const bool takeTimed =
          next == count || (timed < dueTimed_.size() && dueTimed_[timed].serial < polled[next].serial);
      // A copy, because resuming may append to polled and move its storage.
      const Filed filed = takeTimed ? dueTimed_[timed] : polled[next];
      const auto& p = filed.sequence.promise();
      const bool ready = !p.cancelled && Ready(p.wait, clock, endOfFrame);
      // Advanced only after Ready has returned: when a condition throws, its sequence is not yet
      // passed and the handler below keeps it waiting.
      ++(takeTimed ? timed : next);
      if (ready) {
        // May destroy the promise behind p; the branches that read p again run only when nothing
        // was resumed.
        ResumeOne(filed.sequence, error);
      } else if (p.cancelled) {
        continue;
      } else if (takeTimed) {
        File(filed);
      } else {
        polled[kept++] = filed;
      }
    }
  } catch (...) {
    // A condition threw: what was not looked at yet keeps waiting.
    for (; timed < dueTimed_.size(); ++timed) File(dueTimed_[timed]);
    polled.erase(polled.begin() + static_cast<std::ptrdiff_t>(kept),
                 polled.begin() + static_cast<std::ptrdiff_t>(next));
    throw;
  }
  // With 4 walked, 1 kept and 2 appended meanwhile, positions 1 to 3 go and 3 entries remain.
  polled.erase(polled.begin() + static_cast<std::ptrdiff_t>(kept),
               polled.begin() + static_cast<std::ptrdiff_t>(count));
  dueTimed_.clear();
  if (error) std::rethrow_exception(error);
}

// Sequences stopped with their object leave the queues and the list here, never
// while a pass is walking them.
void SequenceScheduler::Sweep() {
  if (!sweepNeeded_) return;
  sweepNeeded_ = false;
  const auto stopped = [](Sequence::Handle h) { return h.promise().cancelled; };
  const auto stoppedFiled = [&](const Filed& f) { return stopped(f.sequence); };
  const auto stoppedTimed = [&](const TimedWait& t) { return stopped(t.filed.sequence); };
  // Taken entries go first, because their sequences may be finished and destroyed, and the tests
  // below read the promise.
  timedRun_.erase(timedRun_.begin(), timedRun_.begin() + static_cast<std::ptrdiff_t>(timedRunStart_));
  timedRunStart_ = 0;
  std::erase_if(timedRun_, stoppedTimed);
  std::erase_if(timed_, stoppedTimed);
  std::make_heap(timed_.begin(), timed_.end(), DueLater<TimedWait>);
  std::erase_if(polled_, stoppedFiled);
  std::erase_if(endOfFrame_, stoppedFiled);
  // The frames are destroyed last, as the tests on the queues above still read their promises.
  std::erase_if(sequences_, [&](Sequence::Handle h) {
    if (!stopped(h)) return false;
    h.destroy();
    return true;
  });
  for (std::size_t i = 0; i < sequences_.size(); ++i) sequences_[i].promise().index = i;
}

void SequenceScheduler::Clear() {
  // Destroys the frames outright, so it must not be called from a sequence that is running.
  for (auto h : sequences_) h.destroy();
  sequences_.clear();
  timed_.clear();
  timedRun_.clear();
  timedRunStart_ = 0;
  polled_.clear();
  endOfFrame_.clear();
  sweepNeeded_ = polledOutOfOrder_ = false;
}

}  // namespace tt
