// SPDX-License-Identifier: MIT
// The browser build's own floating-point texts must be the standard library's,
// byte for byte: score cells and totals are compared across the two builds.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "platform/compat/CharConv.h"

namespace tt {
namespace {

// The expected text: without a format or precision, to_chars gives the shortest text that reads
// back as the same value. It writes no terminating zero, so the string is cut at the returned
// pointer.
template <class Number>
std::string Standard(Number value) {
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

// A float is widened to double for the call, and the last argument says that it was one. Without
// it 0.1f would need the digits of 0.10000000149011612 instead of "0.1".
template <class Number>
std::string Ours(Number value) {
  char buffer[64];
  const auto result =
      compat::ShortestChars(buffer, buffer + sizeof buffer, static_cast<double>(value), std::is_same_v<Number, float>);
  EXPECT_EQ(result.ec, std::errc());
  return std::string(buffer, result.ptr);
}

TEST(CharConv, ShortestTextsMatchTheStandardLibrary) {
  const std::vector<double> values = {0.0,     -0.0,    1.0,    -1.0,   0.1,      0.5,     2.3,   -4.7,
                                      12.5,    13.1,    -13.0,  100.0,  1e7,      1.5e16,  1e21,  1e22,
                                      1e-4,    1e-5,    1.2e-7, 123456789.0, 1e300, 5e-324,  0.3,   2.0 / 3.0,
                                      std::numeric_limits<double>::max(), std::numeric_limits<double>::infinity(),
                                      -std::numeric_limits<double>::infinity(), std::nan("")};
  for (const double v : values) {
    // Texts are compared, not numbers, so -0.0 must differ from 0.0 and even the NaN can be
    // checked.
    EXPECT_EQ(Ours(v), Standard(v)) << v;
    EXPECT_EQ(Ours(static_cast<float>(v)), Standard(static_cast<float>(v))) << v;
  }
  // Every score a sheet can show, and a spread of bit patterns besides.
  for (int tenths = -200; tenths <= 200; ++tenths) {
    const float score = static_cast<float>(tenths) / 10.0f;
    EXPECT_EQ(Ours(score), Standard(score)) << tenths;
    // The double is divided afresh, not widened from the float, so 23 tenths is the double nearest
    // to 2.3.
    EXPECT_EQ(Ours(tenths / 10.0), Standard(tenths / 10.0)) << tenths;
  }
  // The fixed seed gives the same patterns on each run, so a failure can be repeated from the
  // printed pattern.
  std::mt19937_64 bits(7);
  for (int i = 0; i < 20000; ++i) {
    const std::uint64_t pattern = bits();
    double d;
    float f;
    // Copying the bytes takes the random bits as they are, which reaches subnormals, infinities
    // and extreme exponents that arithmetic on random numbers would rarely give. The float takes
    // the low 32 bits of the same draw.
    std::memcpy(&d, &pattern, sizeof d);
    const auto low = static_cast<std::uint32_t>(pattern);
    std::memcpy(&f, &low, sizeof f);
    // Random NaNs carry arbitrary signs and payloads, so they are left out; the fixed list above
    // has a plain one.
    if (!std::isnan(d)) {
      EXPECT_EQ(Ours(d), Standard(d)) << pattern;
    }
    if (!std::isnan(f)) {
      EXPECT_EQ(Ours(f), Standard(f)) << low;
    }
  }
}

TEST(CharConv, ATooSmallBufferIsRefused) {
  char buffer[3];
  // "12.25" needs five characters and the buffer has three.
  EXPECT_EQ(compat::ShortestChars(buffer, buffer + sizeof buffer, 12.25, false).ec, std::errc::value_too_large);
}

TEST(CharConv, ReadingMatchesTheStandardLibrary) {
  // Whole numbers, numbers with something left over, unfinished exponents, texts with no number,
  // special names and a value too large for a double.
  const std::vector<std::string> texts = {"0",    "2",     "2.5",   "-2.5", ".5",    "5.",    "1e3",   "1e",
                                          "1e+",  "2.5x",  "+1",    " 1",   "",      "-",     ".",     "e5",
                                          "inf",  "-INF",  "nan",   "infinity", "1e999", "0x10", "1.5e-3", "7.25s"};
  for (const std::string& text : texts) {
    double standard = -99, ours = -99;
    const char* end = text.data() + text.size();
    const auto s = std::from_chars(text.data(), end, standard);
    const auto o = compat::ReadFloating(text.data(), end, ours, false);
    EXPECT_EQ(o.ec, s.ec) << '"' << text << '"';
    // The end position matters as much as the value: "2.5x" stops after three characters, "1e"
    // after one because the exponent has no digits, and "+1" at zero because a leading plus is
    // refused.
    EXPECT_EQ(o.ptr - text.data(), s.ptr - text.data()) << '"' << text << '"';
    // A NaN equals nothing, itself included, and after an error only the code and the position are
    // compared.
    if (s.ec == std::errc() && !std::isnan(standard)) {
      EXPECT_EQ(ours, standard) << '"' << text << '"';
    }
  }
}

}  // namespace
}  // namespace tt
