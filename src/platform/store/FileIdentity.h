// SPDX-License-Identifier: MIT
#pragma once
// Telling whether two paths name one file: through links, "./", "..", or a
// second hard link.
#include <string>

namespace tt {

// The path with every link along the last component followed to its file, so
// that writing replaces the file the link names and the link stays.
std::string ResolveLinks(const std::string& path);

// Equal for two paths that name the same file, whether or not it exists yet.
std::string FileIdentity(const std::string& path);

}  // namespace tt
