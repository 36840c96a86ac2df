#pragma once
// The records fixture's digests and the SHA-256 of a file, as sha256sum prints it.
#include <cstdio>
#include <fstream>
#include <map>
#include <string>

namespace tt::test {

// By record name ("s7-1280x720"); a seed's record is 4 matches on that screen.
inline std::map<std::string, std::string> FixtureDigests() {
  std::map<std::string, std::string> digests;
  std::ifstream in(TT_RECORD_DIGESTS);
  for (std::string digest, name; in >> digest >> name;) digests[name] = digest;
  return digests;
}

// "" when it cannot be made.
inline std::string Sha256Of(const std::string& path) {
  FILE* pipe = popen(("sha256sum '" + path + "'").c_str(), "r");
  if (!pipe) return "";
  char digest[65] = {};
  const bool read = std::fscanf(pipe, "%64s", digest) == 1;
  pclose(pipe);
  return read ? digest : "";
}

}  // namespace tt::test
