// SPDX-License-Identifier: MIT
#include "platform/store/PreferenceFormat.h"

#include <optional>
#include <vector>

#include "platform/store/LineText.h"

namespace tt {
namespace {

using linetext::Escape;
using linetext::ParseNumber;
using linetext::Split;
using linetext::Unescape;

// Writes a preference table as text and reads it back, refusing the whole text at the first fault.
// Formatting puts the entries between a header and a closing count, in the table's key order.
// Parsing checks that frame first, then feeds each line between to ParseEntry, and last compares
// the count with the table.
constexpr std::string_view kHeader = "tricktable-preferences 1";
constexpr std::string_view kIntTag = "int";
constexpr std::string_view kStringTag = "str";
constexpr std::string_view kEndTag = "end";

// Starts from a fresh result, so entries read before the fault are dropped and ok stays false.
PreferenceParse Failure(std::size_t lineNumber, std::string_view why) {
  PreferenceParse result;
  result.error = "line " + std::to_string(lineNumber) + ": " + std::string(why);
  return result;
}

// Reads one entry line into the table; empty on success, else the reason.
std::string ParseEntry(std::string_view line, PreferenceTable& table) {
  std::vector<std::string_view> fields = Split(line, ' ');
  // Escaped tokens hold no raw space, so a sound line splits into exactly three. An empty string
  // still counts: "str name " gives "str", "name" and an empty third field.
  if (fields.size() != 3) return "expected a type, a key and a value";
  std::optional<std::string> key = Unescape(fields[1]);
  if (!key) return "badly escaped key";
  // Checked before Set, which would silently replace the earlier value.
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
  // The empty test must come first, as back() needs a character.
  if (text.empty() || text.back() != '\n') return Failure(Split(text, '\n').size(), "cut off mid-line");
  // Without its final newline the text does not split into an extra empty last line.
  std::vector<std::string_view> lines = Split(text.substr(0, text.size() - 1), '\n');
  if (lines.front() != kHeader) return Failure(1, "not a preferences header");
  // The tag is matched with its space, so the substr that reads the count below starts within the
  // line.
  if (lines.size() < 2 || !lines.back().starts_with(std::string(kEndTag) + ' ')) {
    return Failure(lines.size(), "missing the closing line");
  }
  PreferenceParse result;
  for (std::size_t index = 1; index + 1 < lines.size(); ++index) {
    std::string why = ParseEntry(lines[index], result.table);
    if (!why.empty()) return Failure(index + 1, why);
  }
  std::optional<std::size_t> count = ParseNumber<std::size_t>(lines.back().substr(kEndTag.size() + 1));
  if (!count || *count != result.table.All().size()) {
    return Failure(lines.size(), "entry count does not match");
  }
  result.ok = true;
  return result;
}

}  // namespace tt
