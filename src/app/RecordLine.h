// SPDX-License-Identifier: MIT
#pragma once
// A match's record so far as one line of escaped tokens, so that a run stopped
// at a safe point and resumed by a new process writes the same record as one
// that never stopped.
#include <optional>
#include <string>
#include <string_view>

#include "app/TableWatcher.h"

namespace tt {

std::string RecordLine(const MatchRecord& match);
std::optional<MatchRecord> ReadRecordLine(std::string_view text);

}  // namespace tt
