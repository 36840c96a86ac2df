// SPDX-License-Identifier: MIT
#include "platform/compat/CharConv.h"

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace tt::compat {

namespace {

// Writes floating-point numbers as text and reads them back through the C library's printf and
// strto functions. Writing searches for the fewest digits that survive the round trip, lays them
// out both fixed and scientific, and copies the chosen text into the caller's range without a
// terminator. Reading finds the end of the number with its own scan, then converts only that part.
std::to_chars_result Put(char* first, char* last, const std::string& text) {
  if (static_cast<std::size_t>(last - first) < text.size()) return {last, std::errc::value_too_large};
  std::memcpy(first, text.data(), text.size());
  return {first + text.size(), std::errc()};
}

// A float is compared at float precision: 0.1f widened to double is 0.10000000149..., yet "1e-01"
// already reads back as the same float, so one digit is enough.
bool ReadsBack(const char* text, double value, bool isFloat) {
  if (isFloat) return std::strtof(text, nullptr) == static_cast<float>(value);
  return std::strtod(text, nullptr) == value;
}

// The fewest significant digits that read back as value, and the power of ten
// of the first one: value is d.ddd times ten to the exponent.
void ShortestDigits(double value, bool isFloat, std::string& digits, int& exponent) {
  char buffer[64];
  // Precision counts the digits after the point, so this tries 1 to 17 significant digits; 17 are
  // enough for any double.
  for (int precision = 0; precision < 17; ++precision) {
    std::snprintf(buffer, sizeof buffer, "%.*e", precision, value);
    if (ReadsBack(buffer, value, isFloat)) break;
  }
  const char* e = std::strchr(buffer, 'e');
  exponent = std::atoi(e + 1);
  digits.clear();
  for (const char* c = buffer; c != e; ++c) {
    if (std::isdigit(static_cast<unsigned char>(*c))) digits += *c;
  }
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
}

// The exponent gets at least two digits, as printf gives it: digits "15" with exponent 7 become
// "1.5e+07".
std::string Scientific(const std::string& digits, int exponent) {
  std::string text(1, digits[0]);
  if (digits.size() > 1) text += '.' + digits.substr(1);
  const int size = std::abs(exponent);
  text += exponent < 0 ? "e-" : "e+";
  if (size < 10) text += '0';
  return text + std::to_string(size);
}

// A whole number is written in full, as printf would: its exact digits rather
// than the shortest ones padded with zeros (2^60 is 1152921504606846976).
std::string Fixed(double value, const std::string& digits, int exponent) {
  const auto count = static_cast<int>(digits.size());
  // Digits "25" with exponent -3 get two zeros after the point: "0.0025".
  if (exponent < 0) return "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
  if (count <= exponent + 1) {
    // The largest double has 309 digits before the point, so the terminator fits too.
    char whole[320];
    std::snprintf(whole, sizeof whole, "%.0f", value);
    return whole;
  }
  // Digits "12345" with exponent 2 split after three: "123.45".
  const auto point = static_cast<std::size_t>(exponent + 1);
  return digits.substr(0, point) + '.' + digits.substr(point);
}

// Only the text is lowered, so word must be given in lower case.
bool StartsWithWord(const char* at, const char* last, const char* word) {
  const std::size_t n = std::strlen(word);
  if (static_cast<std::size_t>(last - at) < n) return false;
  for (std::size_t i = 0; i < n; ++i) {
    if (std::tolower(static_cast<unsigned char>(at[i])) != word[i]) return false;
  }
  return true;
}

const char* SkipDigits(const char* at, const char* last) {
  while (at != last && std::isdigit(static_cast<unsigned char>(*at))) ++at;
  return at;
}

// Where the longest number at first ends, by the standard's rules: an optional
// minus, no plus, no spaces, no hexadecimal; nullptr when there is none.
const char* NumberEnd(const char* first, const char* last) {
  const char* at = first;
  if (at != last && *at == '-') ++at;
  // The longer word goes first; otherwise "infinity" would end after "inf".
  if (StartsWithWord(at, last, "infinity")) return at + 8;
  if (StartsWithWord(at, last, "inf")) return at + 3;
  if (StartsWithWord(at, last, "nan")) {
    at += 3;
    const char* close = at;
    if (close == last || *close != '(') return at;
    for (++close; close != last && (std::isalnum(static_cast<unsigned char>(*close)) || *close == '_');) ++close;
    // Without its closing bracket the suffix is not part of the number: "nan(12" ends after "nan".
    return close != last && *close == ')' ? close + 1 : at;
  }
  const char* end = SkipDigits(at, last);
  bool digits = end != at;
  if (end != last && *end == '.') {
    const char* fraction = SkipDigits(end + 1, last);
    // Digits on either side of the point will do: "5." and ".5" are numbers, "." is not.
    digits = digits || fraction != end + 1;
    end = fraction;
  }
  if (!digits) return nullptr;
  if (end != last && (*end == 'e' || *end == 'E')) {
    const char* power = end + 1;
    if (power != last && (*power == '+' || *power == '-')) ++power;
    const char* powerEnd = SkipDigits(power, last);
    // An exponent without digits is left unread: "1e+" ends after the "1".
    if (powerEnd != power) end = powerEnd;
  }
  return end;
}

}  // namespace

std::to_chars_result ShortestChars(char* first, char* last, double value, bool isFloat) {
  // The sign bit, unlike a comparison with zero, keeps the minus of -0.0.
  const std::string sign = std::signbit(value) ? "-" : "";
  if (std::isnan(value)) return Put(first, last, sign + "nan");
  if (std::isinf(value)) return Put(first, last, sign + "inf");
  if (value == 0) return Put(first, last, sign + "0");
  std::string digits;
  int exponent = 0;
  ShortestDigits(std::fabs(value), isFloat, digits, exponent);
  const std::string fixed = Fixed(std::fabs(value), digits, exponent), scientific = Scientific(digits, exponent);
  // A tie goes to fixed: 10000 stays as it is against "1e+04", while 100000 becomes "1e+05".
  return Put(first, last, sign + (fixed.size() <= scientific.size() ? fixed : scientific));
}

std::from_chars_result ReadFloating(const char* first, const char* last, double& value, bool isFloat) {
  const char* end = NumberEnd(first, last);
  if (!end) return {first, std::errc::invalid_argument};
  // The range need not end in a null, which strtod and strtof require.
  const std::string text(first, end);
  // These functions set errno only on failure, so an old ERANGE would reject a good number.
  errno = 0;
  const double read = isFloat ? std::strtof(text.c_str(), nullptr) : std::strtod(text.c_str(), nullptr);
  if (errno == ERANGE) return {end, std::errc::result_out_of_range};
  value = read;
  return {end, std::errc()};
}

}  // namespace tt::compat
