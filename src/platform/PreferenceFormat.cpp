/*
 * Turns a preference table into line-based text and back. The text is a header line, one line per
 * entry (type, key and value parted by single spaces) and a closing line with the number of
 * entries, such as "end 2". Keys and strings are escaped on writing, which leaves spaces and
 * newlines free to act as separators. Reading checks the first and last lines, then the entries in
 * turn, then the count, and gives up at the first fault with its line number.
 */
#include "platform/PreferenceFormat.h"

#include <charconv>
#include <optional>
#include <vector>

namespace tt {
namespace {

constexpr std::string_view kHeader = "tricktable-preferences 1";
constexpr std::string_view kIntTag = "int";
constexpr std::string_view kStringTag = "str";
constexpr std::string_view kEndTag = "end";
constexpr char kHexDigits[] = "0123456789ABCDEF";

bool IsPlain(unsigned char byte) { return byte > ' ' && byte < 0x7F && byte != '\\'; }

std::string Escape(std::string_view raw) {
  std::string escaped;
  escaped.reserve(raw.size());
  // The byte is unsigned so that byte >> 4 stays within 0 to 15; a negative char would index
  // before the digits. A space (0x20) comes out as \x20.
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

int HexValue(char digit) {
  if (digit >= '0' && digit <= '9') return digit - '0';
  if (digit >= 'A' && digit <= 'F') return digit - 'A' + 10;
  if (digit >= 'a' && digit <= 'f') return digit - 'a' + 10;
  return -1;
}

std::optional<std::string> Unescape(std::string_view escaped) {
  std::string raw;
  raw.reserve(escaped.size());
  for (std::size_t at = 0; at < escaped.size(); ++at) {
    char c = escaped[at];
    if (c != '\\') {
      if (!IsPlain(static_cast<unsigned char>(c))) return std::nullopt;
      raw += c;
    } else if (at + 1 < escaped.size() && escaped[at + 1] == '\\') {
      raw += '\\';
      at += 1;
    } else if (at + 3 < escaped.size() && escaped[at + 1] == 'x' && HexValue(escaped[at + 2]) >= 0 &&
               HexValue(escaped[at + 3]) >= 0) {
      // The bound at + 3 means both digits are there, so "\x4" is refused. For "\x2F" this gives 2
      // * 16 + 15 = 47, and the loop's own step then passes the last digit.
      raw += static_cast<char>(HexValue(escaped[at + 2]) * 16 + HexValue(escaped[at + 3]));
      at += 3;
    } else {
      return std::nullopt;
    }
  }
  return raw;
}

// Whole-token decimal only: "7x", "+7", " 7" or a value beyond the type are all damage.
template <typename Number>
std::optional<Number> ParseNumber(std::string_view text) {
  Number value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// Empty parts are kept: "int  5", with two spaces, gives three fields, the middle one an empty
// key. Even empty text gives one part, so front() and back() are valid on the result. The parts
// are views into text and must not outlive it.
std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  for (std::size_t at = text.find(separator); at != std::string_view::npos; at = text.find(separator, start)) {
    parts.push_back(text.substr(start, at - start));
    start = at + 1;
  }
  parts.push_back(text.substr(start));
  return parts;
}

PreferenceParse Failure(std::size_t lineNumber, std::string_view why) {
  PreferenceParse result;
  result.error = "line " + std::to_string(lineNumber) + ": " + std::string(why);
  return result;
}

// Reads one entry line into the table; empty on success, else the reason.
std::string ParseEntry(std::string_view line, PreferenceTable& table) {
  std::vector<std::string_view> fields = Split(line, ' ');
  if (fields.size() != 3) return "expected a type, a key and a value";
  std::optional<std::string> key = Unescape(fields[1]);
  if (!key) return "badly escaped key";
  // Compared after unescaping, so "a" and "\x61" count as the same key.
  if (table.HasKey(*key)) return "key appears twice";
  if (fields[0] == kIntTag) {
    std::optional<int> value = ParseNumber<int>(fields[2]);
    if (!value) return "not a 32-bit integer";
    table.Set(*key, *value);
  } else if (fields[0] == kStringTag) {
    std::optional<std::string> value = Unescape(fields[2]);
    if (!value) return "badly escaped string";
    table.Set(*key, std::move(*value));
  } else {
    return "unknown entry type";
  }
  return {};
}

}  // namespace

std::string FormatPreferences(const PreferenceTable& table) {
  std::string text(kHeader);
  text += '\n';
  for (const auto& [key, value] : table.All()) {
    if (const int* number = std::get_if<int>(&value)) {
      text += std::string(kIntTag) + ' ' + Escape(key) + ' ' + std::to_string(*number) + '\n';
    } else {
      text += std::string(kStringTag) + ' ' + Escape(key) + ' ' + Escape(std::get<std::string>(value)) + '\n';
    }
  }
  text += std::string(kEndTag) + ' ' + std::to_string(table.All().size()) + '\n';
  return text;
}

PreferenceParse ParsePreferences(std::string_view text) {
  if (text.empty() || text.back() != '\n') return Failure(Split(text, '\n').size(), "cut off mid-line");
  std::vector<std::string_view> lines = Split(text.substr(0, text.size() - 1), '\n');
  if (lines.front() != kHeader) return Failure(1, "not a preferences header");
  if (lines.size() < 2 || !lines.back().starts_with(std::string(kEndTag) + ' ')) {
    return Failure(lines.size(), "missing the closing line");
  }
  PreferenceParse result;
  // Skips the header and the closing line; index counts from 0 and reported lines from 1, hence
  // index + 1.
  for (std::size_t index = 1; index + 1 < lines.size(); ++index) {
    std::string why = ParseEntry(lines[index], result.table);
    if (!why.empty()) return Failure(index + 1, why);
  }
  // Catches whole entry lines that were lost or added, which the line checks alone would let
  // through.
  std::optional<std::size_t> count = ParseNumber<std::size_t>(lines.back().substr(kEndTag.size() + 1));
  if (!count || *count != result.table.All().size()) {
    return Failure(lines.size(), "entry count does not match");
  }
  result.ok = true;
  return result;
}

}  // namespace tt
