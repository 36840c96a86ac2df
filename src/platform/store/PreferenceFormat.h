// SPDX-License-Identifier: MIT
#pragma once
// The text form of the preferences file:
//
//   tricktable-preferences 1
//   int <key> <value>
//   str <key> <value>
//   end <number of entries>
//
// Keys and strings are escaped so that every byte outside printable ASCII, the
// space and the backslash become \xHH (backslash itself is \\); a line therefore
// never holds a raw space except the two separators, and any bytes round-trip.
// The closing count lets a reader tell a file cut off at a line boundary from a
// whole one, so truncation at any byte is detected.
#include <string>
#include <string_view>

#include "platform/store/PreferenceTable.h"

namespace tt {

struct PreferenceParse {
  bool ok = false;
  PreferenceTable table;
  // Where and why the text is not a whole preferences file, for the report.
  std::string error;
};

std::string FormatPreferences(const PreferenceTable& table);
PreferenceParse ParsePreferences(std::string_view text);

}  // namespace tt
