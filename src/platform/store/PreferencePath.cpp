// SPDX-License-Identifier: MIT
#include "platform/store/PreferencePath.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

namespace tt {
namespace {

constexpr const char* kRelativePath = "/tricktable/prefs.txt";

// Services started without a login shell may have no $HOME; the password entry still knows it.
std::string HomeDirectory() {
  const char* home = std::getenv("HOME");
  if (home && home[0] == '/') return home;
  const passwd* entry = ::getpwuid(::getuid());
  if (entry && entry->pw_dir && entry->pw_dir[0] == '/') return entry->pw_dir;
  return ".";
}

}  // namespace

std::string DefaultPreferencePath() {
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  if (dataHome && dataHome[0] == '/') return std::string(dataHome) + kRelativePath;
  return HomeDirectory() + "/.local/share" + kRelativePath;
}

}  // namespace tt
