// SPDX-License-Identifier: MIT
#include "platform/store/FileIdentity.h"

#include <sys/stat.h>

#include <filesystem>
#include <system_error>

namespace tt {

// Reduces a path to a string that can be compared to tell whether two paths name one file. An
// existing file is known by device and inode, one not there yet by its resolved path. Creating the
// file therefore changes its identity, so compare identities taken in the same state.
std::string ResolveLinks(const std::string& path) {
  // Bounds the walk, so links that point at each other cannot loop for ever.
  constexpr int kMostLinks = 40;
  std::filesystem::path at = path;
  std::error_code error;
  for (int hop = 0; hop < kMostLinks && std::filesystem::is_symlink(at, error); ++hop) {
    const std::filesystem::path target = std::filesystem::read_symlink(at, error);
    if (error) break;
    // A relative target counts from the link's own folder: "a/b" pointing to "c" becomes "a/c".
    at = target.is_absolute() ? target : at.parent_path() / target;
  }
  return at.string();
}

std::string FileIdentity(const std::string& path) {
  struct stat info;
  if (::stat(path.c_str(), &info) == 0) {
    return "file " + std::to_string(info.st_dev) + ":" + std::to_string(info.st_ino);
  }
  // Not there yet: the folders that are there decide, with their links followed.
  std::error_code error;
  const std::filesystem::path resolved = ResolveLinks(path);
  std::filesystem::path full = std::filesystem::weakly_canonical(std::filesystem::absolute(resolved, error), error);
  return "path " + (error ? resolved.lexically_normal().string() : full.string());
}

}  // namespace tt
