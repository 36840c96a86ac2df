// SPDX-License-Identifier: MIT
#pragma once
// The part of Android that sharing a text needs, kept in memory: the class
// "android.content.Intent" with its action and extra constants, setAction,
// setType, putExtra and createChooser, and the running activity's startActivity.
// What startActivity does with the chooser is left to the derived bridge.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "services/AndroidBridge.h"

namespace tt {

struct Intent {
  std::string action;
  std::string type;
  std::map<std::string, std::string> extras;
  // A chooser's title and the intent it offers; 0 for a plain intent.
  std::string chooserTitle;
  int target = 0;
};

class IntentBridge : public AndroidBridge {
 public:
  static constexpr std::string_view ActionSend = "android.intent.action.SEND";
  static constexpr std::string_view ExtraSubject = "android.intent.extra.SUBJECT";
  static constexpr std::string_view ExtraText = "android.intent.extra.TEXT";

  BridgeRef FindClass(std::string_view name) override;
  BridgeRef New(BridgeRef type) override;
  BridgeValue GetStatic(BridgeRef type, std::string_view field) override;
  BridgeValue Call(BridgeRef object, std::string_view method,
                   const std::vector<BridgeValue>& args) override;
  BridgeValue CallStatic(BridgeRef type, std::string_view method,
                         const std::vector<BridgeValue>& args) override;

 protected:
  // The activity is asked to start the chooser; the result goes back to the caller.
  virtual BridgeValue StartActivity(const Intent& chooser, const Intent& offered) = 0;

 private:
  enum : int { IntentType = 1, ActivityType = 2, Activity = 3, FirstIntent = 4 };
  Intent& IntentAt(BridgeValue value);
  BridgeValue CallOnIntent(Intent& intent, std::string_view method, const std::vector<BridgeValue>& args);

  std::vector<Intent> intents_;
};

}  // namespace tt
