// SPDX-License-Identifier: MIT
#pragma once
// Preferences in the browser's local storage, kept across reloads and closed
// tabs. The desktop's file store does the work on a file in the program's
// memory file system; every file of its folder is copied into local storage
// after each change and back at start, so the format, the write-through and
// the handling of a damaged file (moved aside and reported) are the desktop's.
#include <string>
#include <string_view>

#include "platform/devices/Services.h"
#include "platform/store/FilePreferenceStore.h"

namespace tt {

class WebPreferenceStore : public PreferenceStore {
 public:
  // Local storage keys are this prefix and a file name.
  inline static const std::string kKeyPrefix = "tricktable:";

  WebPreferenceStore(const std::string& folder, DiagnosticLog& log);

  bool HasKey(std::string_view key) const override { return file_.HasKey(key); }
  int GetInt(std::string_view key) const override { return file_.GetInt(key); }
  void SetInt(std::string_view key, int value) override;
  std::string GetString(std::string_view key) const override { return file_.GetString(key); }
  void SetString(std::string_view key, std::string_view value) override;

  const std::string& Path() const { return file_.Path(); }
  // Copies every file of the folder into local storage: the store's, and any
  // other file the game keeps beside it.
  void Mirror();

 private:
  // Writes the stored files into folder and returns the store's path there.
  static std::string Restore(const std::string& folder);

  std::string folder_;
  DiagnosticLog& log_;
  FilePreferenceStore file_;
  bool reportedFailure_ = false;
};

}  // namespace tt
