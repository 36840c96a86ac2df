// SPDX-License-Identifier: MIT
#pragma once
// The records fixture: its seeds and screens, its digests, and the SHA-256 of
// a file as sha256sum prints it.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <string>

#include "platform/geometry/Math.h"

namespace tt::test {

// Seeds 1 to 25, four matches each, on each of four screens.
inline constexpr int kFixtureMatchesPerSeed = 4;
#if defined(__SANITIZE_ADDRESS__)
inline constexpr int kFixtureSeeds = 1;  // the sanitizer build plays about thirty times slower
#else
inline constexpr int kFixtureSeeds = 25;
#endif

struct FixtureScreen {
  const char* name;
  ScreenSize size;
};

inline auto FixtureScreens() {
  return ::testing::Values(FixtureScreen{"1920x1080", {1920, 1080}}, FixtureScreen{"1280x720", {1280, 720}},
                           FixtureScreen{"1024x768", {1024, 768}}, FixtureScreen{"2532x1170", {2532, 1170}});
}

inline std::string FixtureScreenName(const ::testing::TestParamInfo<FixtureScreen>& info) { return info.param.name; }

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
