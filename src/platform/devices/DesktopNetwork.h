// SPDX-License-Identifier: MIT
#pragma once
// Whether the network is worth trying, judged only from the kernel's routing
// tables: a default route on an interface that is up. Reading them never blocks
// and sends nothing, so it is safe to ask every frame.
#include <string>

#include "platform/devices/Services.h"

namespace tt {

class DesktopNetwork : public NetworkStatus {
 public:
  // The paths are settable so tests can feed in their own tables.
  explicit DesktopNetwork(std::string ipv4Routes = "/proc/net/route",
                          std::string ipv6Routes = "/proc/net/ipv6_route",
                          std::string interfaces = "/sys/class/net");

  bool Reachable() override;

 private:
  bool HasIpv4Default() const;
  bool HasIpv6Default() const;
  bool Usable(const std::string& interface, const std::string& hexFlags) const;

  std::string ipv4Routes_;
  std::string ipv6Routes_;
  std::string interfaces_;
};

}  // namespace tt
