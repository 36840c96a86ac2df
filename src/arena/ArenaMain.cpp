// SPDX-License-Identifier: MIT
// tricktable-arena: whole matches on the model alone (see --help).
#include <iostream>
#include <string>
#include <vector>

#include "arena/ArenaRun.h"

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  return tt::arena::RunArena(arguments, std::cout, std::cerr);
}
