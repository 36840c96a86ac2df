// SPDX-License-Identifier: MIT
#pragma once
// Preferences kept in a small text file (see PreferenceFormat.h), saved on every
// change so nothing is lost when the player simply closes the window. Saving and
// loading never throw: a damaged file is moved aside and the game starts from
// defaults, and a failed save is reported and tried again on the next change. A
// path that is not a regular file (a link among them), or a file that cannot be
// read, is left alone and the settings live in memory only.
#include <string>
#include <string_view>

#include "platform/devices/Services.h"
#include "platform/store/PreferenceTable.h"

namespace tt {

class FilePreferenceStore : public PreferenceStore {
 public:
  FilePreferenceStore(std::string path, DiagnosticLog& log);
  FilePreferenceStore(const FilePreferenceStore&) = delete;
  FilePreferenceStore& operator=(const FilePreferenceStore&) = delete;

  bool HasKey(std::string_view key) const override;
  int GetInt(std::string_view key) const override;
  void SetInt(std::string_view key, int value) override;
  std::string GetString(std::string_view key) const override;
  void SetString(std::string_view key, std::string_view value) override;

  const std::string& Path() const { return path_; }
  // False when the path is left alone (not a regular file, or unreadable) and
  // the settings live in memory only; nothing else belongs beside it then.
  bool KeepsAFile() const { return usable_; }
  // True while the values in memory are newer than the file: a save failed,
  // or the path is left alone and something changed.
  bool LastWriteFailed() const { return lastWriteFailed_; }
  // Why the file is behind the values in memory; "" while it is not.
  const std::string& WriteFailure() const { return writeFailure_; }

 private:
  void Load();
  void MoveAside(const std::string& why);
  // Leaves the path alone from now on: nothing is written there.
  void KeepInMemory(const std::string& why);
  void Set(std::string_view key, PreferenceTable::Value value);
  void Save();
  void Report(const std::string& line);

  std::string path_;
  DiagnosticLog& log_;
  PreferenceTable table_;
  bool lastWriteFailed_ = false;
  // False for a path that must not be written: not a regular file, or unreadable.
  bool usable_ = true;
  std::string unusableReason_;
  std::string writeFailure_;
};

}  // namespace tt
