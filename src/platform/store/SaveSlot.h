// SPDX-License-Identifier: MIT
#pragma once
// One small file the game keeps beside its preferences, written the way the
// preference store writes its own: the whole file at once, replaced atomically,
// so a kill at any moment leaves the old file or the new one. Nothing here
// throws or stops the game: a failure is reported once and the next write
// tries again; a file the reader cannot use is moved aside (kept, not deleted)
// with one line on the diagnostic log and on standard error.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/devices/Services.h"

namespace tt {

class SaveSlot {
 public:
  SaveSlot(std::string path, DiagnosticLog& log);

  const std::string& Path() const { return path_; }
  // The file's bytes; nothing when there is no file or it cannot be read.
  std::optional<std::string> Read();
  void Write(std::string_view bytes);
  void Remove();
  // The file is not one the game can use; why says what is wrong with it.
  void MoveAside(std::string_view why);

  // Called after the file has changed on disk; the browser copies it into its storage.
  std::function<void()> changed;

 private:
  void Report(const std::string& line);
  void Changed() {
    if (changed) changed();
  }

  std::string path_;
  DiagnosticLog& log_;
  std::string lastFailure_;
};

}  // namespace tt
