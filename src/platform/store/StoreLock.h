// SPDX-License-Identifier: MIT
#pragma once
// One program at a time keeps a preference store and the match saved beside
// it: each writes the whole file from what it holds in memory, so two at once
// would each throw away what the other counted. The lock is an advisory one on
// a file of its own beside the store, held until the program ends; the system
// lets it go however the program ends, so a killed program never leaves the
// record locked.
#include <string>

namespace tt {

class StoreLock {
 public:
  enum class Outcome {
    Held,
    // Another program holds it.
    Taken,
    // No lock can be made there (a read-only folder, say); nothing can be saved
    // there either, so the program goes on without one.
    Unavailable
  };

  explicit StoreLock(const std::string& storePath);
  ~StoreLock();
  StoreLock(const StoreLock&) = delete;
  StoreLock& operator=(const StoreLock&) = delete;

  static std::string PathFor(const std::string& storePath);

  Outcome Result() const { return outcome_; }
  const std::string& Path() const { return path_; }
  // Why the lock could not be made, when it is Unavailable.
  const std::string& Error() const { return error_; }
  // What the program says when it is Taken.
  std::string TakenMessage() const;

 private:
  std::string storePath_;
  std::string path_;
  int fd_ = -1;
  Outcome outcome_ = Outcome::Unavailable;
  std::string error_;
};

}  // namespace tt
