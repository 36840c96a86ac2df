// SPDX-License-Identifier: MIT
#include "platform/store/LineText.h"

namespace tt::linetext {
namespace {

// Turns arbitrary bytes into tokens that hold no raw space or line break, and back again. Escape
// and Unescape are inverses, sharing IsPlain as the rule for which bytes may stand as they are,
// while Split cuts a line into views of the caller's text, which must outlive them.
constexpr char kHexDigits[] = "0123456789ABCDEF";

bool IsPlain(unsigned char byte) { return byte > ' ' && byte < 0x7F && byte != '\\'; }

int HexValue(char digit) {
  if (digit >= '0' && digit <= '9') return digit - '0';
  if (digit >= 'A' && digit <= 'F') return digit - 'A' + 10;
  if (digit >= 'a' && digit <= 'f') return digit - 'a' + 10;
  return -1;
}

}  // namespace

std::string Escape(std::string_view raw) {
  std::string escaped;
  escaped.reserve(raw.size());
  // Unsigned, so that byte >> 4 stays within 0 to 15 as an index; 0xE9 gives digits 14 and 9,
  // written \xE9.
  for (unsigned char byte : raw) {
    if (IsPlain(byte)) {
      escaped += static_cast<char>(byte);
    } else if (byte == '\\') {
      escaped += "\\\\";
    } else {
      escaped += "\\x";
      escaped += kHexDigits[byte >> 4];
      escaped += kHexDigits[byte & 0xF];
    }
  }
  return escaped;
}

std::optional<std::string> Unescape(std::string_view escaped) {
  std::string raw;
  raw.reserve(escaped.size());
  for (std::size_t at = 0; at < escaped.size(); ++at) {
    char c = escaped[at];
    if (c != '\\') {
      // A raw byte that Escape would have escaped is refused as damage.
      if (!IsPlain(static_cast<unsigned char>(c))) return std::nullopt;
      raw += c;
    } else if (at + 1 < escaped.size() && escaped[at + 1] == '\\') {
      raw += '\\';
      at += 1;
    } else if (at + 3 < escaped.size() && escaped[at + 1] == 'x' && HexValue(escaped[at + 2]) >= 0 &&
               HexValue(escaped[at + 3]) >= 0) {
      raw += static_cast<char>(HexValue(escaped[at + 2]) * 16 + HexValue(escaped[at + 3]));
      at += 3;
    } else {
      return std::nullopt;
    }
  }
  return raw;
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  for (std::size_t at = text.find(separator); at != std::string_view::npos; at = text.find(separator, start)) {
    parts.push_back(text.substr(start, at - start));
    start = at + 1;
  }
  // The rest after the last separator is added even when empty, so the result has at least one
  // part.
  parts.push_back(text.substr(start));
  return parts;
}

}  // namespace tt::linetext
