// SPDX-License-Identifier: MIT
#pragma once
// The calls by which the game reaches the Android platform's classes: a class by
// name, a new object of it, methods called with arguments, static fields and
// static methods. Objects on the platform side are handles; a call the platform
// cannot serve throws, as the platform's own calls do.
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace tt {

// A class or an object on the platform side; 0 is null.
struct BridgeRef {
  int id = 0;
  friend bool operator==(const BridgeRef&, const BridgeRef&) = default;
};

// An argument or a result: nothing, a text, or a platform object.
using BridgeValue = std::variant<std::monostate, std::string, BridgeRef>;

namespace android {
inline constexpr std::string_view IntentClass = "android.content.Intent";
// The framework's activity class; its static field "currentActivity" hosts the game.
inline constexpr std::string_view PlayerActivityClass = "games.tricktable.PlayerActivity";
}  // namespace android

class AndroidBridge {
 public:
  virtual ~AndroidBridge() = default;
  virtual BridgeRef FindClass(std::string_view name) = 0;
  // A new object made by the class's constructor without arguments.
  virtual BridgeRef New(BridgeRef type) = 0;
  virtual BridgeValue GetStatic(BridgeRef type, std::string_view field) = 0;
  virtual BridgeValue Call(BridgeRef object, std::string_view method,
                           const std::vector<BridgeValue>& args) = 0;
  virtual BridgeValue CallStatic(BridgeRef type, std::string_view method,
                                 const std::vector<BridgeValue>& args) = 0;
};

}  // namespace tt
