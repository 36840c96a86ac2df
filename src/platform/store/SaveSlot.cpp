// SPDX-License-Identifier: MIT
#include "platform/store/SaveSlot.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/store/AtomicFile.h"

namespace tt {

namespace {
// A saved match is a few kilobytes; anything far bigger is not ours.
constexpr std::size_t kMaxSaveBytes = 1024 * 1024;
}  // namespace

SaveSlot::SaveSlot(std::string path, DiagnosticLog& log) : path_(std::move(path)), log_(log) {}

std::optional<std::string> SaveSlot::Read() {
  FileRead read = ReadWholeFile(path_, kMaxSaveBytes);
  if (read.status == FileRead::Status::Read) return std::move(read.bytes);
  if (read.status == FileRead::Status::Failed) MoveAside(read.error);
  return std::nullopt;
}

void SaveSlot::Write(std::string_view bytes) {
  const std::string error = ReplaceFile(path_, bytes);
  if (error.empty()) {
    lastFailure_.clear();
    Changed();
    return;
  }
  if (error == lastFailure_) return;
  lastFailure_ = error;
  Report("The match could not be saved to " + path_ + " (" + error + "); will retry at the next safe point");
}

void SaveSlot::Remove() {
  if (::unlink(path_.c_str()) == 0) {
    Changed();
  } else if (errno != ENOENT) {
    Report("The finished match's save " + path_ + " could not be removed (" + std::strerror(errno) + ")");
  }
}

void SaveSlot::MoveAside(std::string_view why) {
  const std::string damaged = FreeDamagedName(path_);
  if (::rename(path_.c_str(), damaged.c_str()) == 0) {
    Report("Saved match " + path_ + " cannot be resumed (" + std::string(why) + "); moved it to " + damaged);
  } else {
    // Left where it is, it is refused again at the next start, and the
    // match's next safe point writes over it.
    Report("Saved match " + path_ + " cannot be resumed (" + std::string(why) + ") and could not be moved to " +
           damaged + " (" + std::strerror(errno) + ")");
  }
  Changed();
}

void SaveSlot::Report(const std::string& line) {
  log_.Write(line);
  std::fprintf(stderr, "tricktable: %s\n", line.c_str());
  std::fflush(stderr);
}

}  // namespace tt
