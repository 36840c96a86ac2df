// SPDX-License-Identifier: MIT
#pragma once
// std::bit_cast where the C++ library has it; the compiler's built-in (which
// std::bit_cast is made of) where it does not, as in libc++ 13.
#include <bit>

namespace tt {

template <class To, class From>
constexpr To BitCast(const From& from) noexcept {
#if defined(__cpp_lib_bit_cast)
  return std::bit_cast<To>(from);
#else
  return __builtin_bit_cast(To, from);
#endif
}

}  // namespace tt
