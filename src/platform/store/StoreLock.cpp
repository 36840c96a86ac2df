// SPDX-License-Identifier: MIT
#include "platform/store/StoreLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace tt {

StoreLock::StoreLock(const std::string& storePath) : storePath_(storePath), path_(PathFor(storePath)) {
  // The store's folder may not be there yet on a first start; its first save would make it anyway.
  const std::filesystem::path folder = std::filesystem::path(path_).parent_path();
  std::error_code ignored;
  if (!folder.empty()) std::filesystem::create_directories(folder, ignored);
  fd_ = ::open(path_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY, 0644);
  if (fd_ < 0) {
    error_ = std::strerror(errno);
    return;
  }
  if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) {
    outcome_ = Outcome::Held;
    return;
  }
  outcome_ = errno == EWOULDBLOCK ? Outcome::Taken : Outcome::Unavailable;
  error_ = std::strerror(errno);
  ::close(fd_);
  fd_ = -1;
}

// The file stays: removing it while another program waits to open it would let
// two programs hold locks on two different files of one name.
StoreLock::~StoreLock() {
  if (fd_ >= 0) ::close(fd_);
}

std::string StoreLock::TakenMessage() const {
  return "the game is already open with the record " + storePath_ + " (another window or run holds " + path_ +
         "); close that one first, or give this one --prefs with a file of its own";
}

std::string StoreLock::PathFor(const std::string& storePath) { return storePath + ".lock"; }

}  // namespace tt
