// SPDX-License-Identifier: MIT
#pragma once
// std::to_chars and std::from_chars for every number the game writes or reads.
// libc++ 13 (the browser build's) has only the integer ones: there the
// floating-point ones are our own, and write exactly what the standard ones
// write (the shortest text that reads back as the same value, fixed or
// scientific, whichever is shorter), so score texts match the desktop's.
#include <charconv>
#include <system_error>
#include <type_traits>

namespace tt {

namespace compat {
std::to_chars_result ShortestChars(char* first, char* last, double value, bool isFloat);
std::from_chars_result ReadFloating(const char* first, const char* last, double& value, bool isFloat);
}  // namespace compat

#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
inline constexpr bool kStandardFloatChars = true;
#else
inline constexpr bool kStandardFloatChars = false;
#endif

template <class Number>
std::to_chars_result ToChars(char* first, char* last, Number value) {
  if constexpr (std::is_floating_point_v<Number> && !kStandardFloatChars) {
    return compat::ShortestChars(first, last, static_cast<double>(value), std::is_same_v<Number, float>);
  } else {
    return std::to_chars(first, last, value);
  }
}

template <class Number>
std::from_chars_result FromChars(const char* first, const char* last, Number& value) {
  if constexpr (std::is_floating_point_v<Number> && !kStandardFloatChars) {
    double read = 0;
    const std::from_chars_result result = compat::ReadFloating(first, last, read, std::is_same_v<Number, float>);
    if (result.ec == std::errc()) value = static_cast<Number>(read);
    return result;
  } else {
    return std::from_chars(first, last, value);
  }
}

}  // namespace tt
