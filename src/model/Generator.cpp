// SPDX-License-Identifier: MIT
#include "model/Generator.h"

namespace tt::model {

// Mixes the run's seed with the stream's number; adding 1 keeps stream 0 from using the bare run
// seed.
std::uint64_t StreamSeed(std::uint64_t runSeed, std::uint64_t stream) {
  return StreamGenerator::Mix(runSeed + 0x9e3779b97f4a7c15ull * (stream + 1));
}

}  // namespace tt::model
