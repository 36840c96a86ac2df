// SPDX-License-Identifier: MIT
#include "platform/devices/DesktopNetwork.h"

#include <fstream>
#include <sstream>
#include <vector>

namespace tt {
namespace {

// From the kernel's route and interface flags.
constexpr unsigned long kRouteUp = 0x1;
constexpr unsigned long kRouteReject = 0x200;
constexpr unsigned long kInterfaceUp = 0x1;

std::vector<std::string> Fields(const std::string& line) {
  std::istringstream stream(line);
  std::vector<std::string> fields;
  for (std::string field; stream >> field;) fields.push_back(field);
  return fields;
}

unsigned long ParseHex(const std::string& text) {
  try {
    return std::stoul(text, nullptr, 16);
  } catch (const std::exception&) {
    return 0;
  }
}

}  // namespace

DesktopNetwork::DesktopNetwork(std::string ipv4Routes, std::string ipv6Routes, std::string interfaces)
    : ipv4Routes_(std::move(ipv4Routes)), ipv6Routes_(std::move(ipv6Routes)), interfaces_(std::move(interfaces)) {}

bool DesktopNetwork::Reachable() { return HasIpv4Default() || HasIpv6Default(); }

// Columns: Iface Destination Gateway Flags ..., after one heading line.
bool DesktopNetwork::HasIpv4Default() const {
  std::ifstream table(ipv4Routes_);
  std::string line;
  std::getline(table, line);
  while (std::getline(table, line)) {
    std::vector<std::string> fields = Fields(line);
    if (fields.size() >= 4 && fields[1] == "00000000" && Usable(fields[0], fields[3])) return true;
  }
  return false;
}

// Columns: destination, prefix length, source, source prefix, next hop, metric,
// references, use, flags, interface; no heading.
bool DesktopNetwork::HasIpv6Default() const {
  std::ifstream table(ipv6Routes_);
  for (std::string line; std::getline(table, line);) {
    std::vector<std::string> fields = Fields(line);
    if (fields.size() >= 10 && fields[0] == std::string(32, '0') && fields[1] == "00" &&
        Usable(fields[9], fields[8])) {
      return true;
    }
  }
  return false;
}

// The kernel keeps an "unreachable" default route on the loopback even when
// offline, hence the reject flag and loopback checks. An interface whose flags
// cannot be read is trusted, since its route is up.
bool DesktopNetwork::Usable(const std::string& interface, const std::string& hexFlags) const {
  unsigned long flags = ParseHex(hexFlags);
  if (!(flags & kRouteUp) || (flags & kRouteReject) || interface == "lo") return false;
  std::ifstream interfaceFlags(interfaces_ + "/" + interface + "/flags");
  std::string text;
  if (!(interfaceFlags >> text)) return true;
  return (ParseHex(text) & kInterfaceUp) != 0;
}

}  // namespace tt
