// SPDX-License-Identifier: MIT
#include "services/IntentBridge.h"

#include <stdexcept>

namespace tt {
namespace {

// Answers the bridge's calls from a list of intents in memory and throws for whatever it does not
// cover. Handles are plain numbers: 1 and 2 are the classes, 3 is the activity, and intents count
// up from 4 in the order they were made. A share builds an intent, wraps it by createChooser and
// ends in startActivity, which hands both to the derived class.
[[noreturn]] void Unsupported(std::string_view what) {
  throw std::logic_error("the platform bridge has no " + std::string(what));
}

const std::string& TextArg(const std::vector<BridgeValue>& args, std::size_t index) {
  if (index >= args.size() || !std::holds_alternative<std::string>(args[index])) {
    Unsupported("call with those arguments");
  }
  return std::get<std::string>(args[index]);
}

}  // namespace

BridgeRef IntentBridge::FindClass(std::string_view name) {
  if (name == android::IntentClass) return {IntentType};
  if (name == android::PlayerActivityClass) return {ActivityType};
  Unsupported("class " + std::string(name));
}

BridgeRef IntentBridge::New(BridgeRef type) {
  if (type.id != IntentType) Unsupported("constructor for that class");
  intents_.emplace_back();
  return {FirstIntent + static_cast<int>(intents_.size()) - 1};
}

BridgeValue IntentBridge::GetStatic(BridgeRef type, std::string_view field) {
  if (type.id == IntentType) {
    if (field == "ACTION_SEND") return std::string(ActionSend);
    if (field == "EXTRA_SUBJECT") return std::string(ExtraSubject);
    if (field == "EXTRA_TEXT") return std::string(ExtraText);
  }
  if (type.id == ActivityType && field == "currentActivity") return BridgeRef{Activity};
  Unsupported("static field " + std::string(field));
}

// The reference holds only until the next intent is added, as growing the vector may move them
// all.
Intent& IntentBridge::IntentAt(BridgeValue value) {
  const auto* ref = std::get_if<BridgeRef>(&value);
  // Handle 4 is index 0. Null, the classes and the activity fall below 0 and are refused, like a
  // value that is no object.
  const int index = ref ? ref->id - FirstIntent : -1;
  if (index < 0 || index >= static_cast<int>(intents_.size())) Unsupported("intent there");
  return intents_[static_cast<std::size_t>(index)];
}

BridgeValue IntentBridge::Call(BridgeRef object, std::string_view method,
                               const std::vector<BridgeValue>& args) {
  if (object.id == Activity && method == "startActivity" && !args.empty()) {
    const Intent chooser = IntentAt(args[0]);
    // A plain intent has target 0, which IntentAt refuses, so only a chooser can be started.
    return StartActivity(chooser, IntentAt(BridgeRef{chooser.target}));
  }
  return CallOnIntent(IntentAt(object), method, args);
}

BridgeValue IntentBridge::CallOnIntent(Intent& intent, std::string_view method,
                                       const std::vector<BridgeValue>& args) {
  if (method == "setAction") {
    intent.action = TextArg(args, 0);
  } else if (method == "setType") {
    intent.type = TextArg(args, 0);
  } else if (method == "putExtra") {
    // The right side is evaluated first, so a missing value throws before the key is added.
    intent.extras[TextArg(args, 0)] = TextArg(args, 1);
  } else {
    Unsupported("method " + std::string(method));
  }
  return {};
}

BridgeValue IntentBridge::CallStatic(BridgeRef type, std::string_view method,
                                     const std::vector<BridgeValue>& args) {
  if (type.id != IntentType || method != "createChooser" || args.empty()) {
    Unsupported("static method " + std::string(method));
  }
  // Called for its check alone: it throws unless the argument is an existing intent, so the
  // std::get below cannot fail.
  IntentAt(args[0]);
  Intent chooser;
  chooser.action = "android.intent.action.CHOOSER";
  chooser.chooserTitle = TextArg(args, 1);
  chooser.target = std::get<BridgeRef>(args[0]).id;
  intents_.push_back(chooser);
  return BridgeRef{FirstIntent + static_cast<int>(intents_.size()) - 1};
}

}  // namespace tt
