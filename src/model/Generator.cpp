#include "model/Generator.h"

#include <sstream>

namespace tt::model {

std::string Generator::State() const {
  std::ostringstream out;
  out << engine_;
  return out.str();
}

bool Generator::Restore(std::string_view state) {
  std::istringstream in{std::string(state)};
  std::mt19937_64 read;
  in >> read;
  if (in.fail()) return false;
  in >> std::ws;
  if (!in.eof()) return false;
  engine_ = read;
  return true;
}

std::uint64_t StreamSeed(std::uint64_t runSeed, std::uint64_t stream) {
  return SeatGenerator::Mix(runSeed + 0x9e3779b97f4a7c15ull * (stream + 1));
}

}  // namespace tt::model
