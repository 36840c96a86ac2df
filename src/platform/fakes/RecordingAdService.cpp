// SPDX-License-Identifier: MIT
#include "platform/fakes/RecordingAdService.h"

#include <utility>

namespace tt {

// Stands in for an advertising service in memory. Create, Load and Show are logged before the
// number is checked, so a call with an unknown number still appears in the log. Load settles an
// advert or leaves it pending, CompleteLoad settles a pending one, and Show raises the shared
// showing flag only for a loaded one.
void RecordingAdService::Initialize() {
  calls_.push_back("Initialize");
  initialized_ = true;
}

// Numbered from 1 so that a caller's 0 can mean "no advert yet".
int RecordingAdService::CreateInterstitial(std::string_view adUnitId) {
  calls_.push_back("Create:" + std::string(adUnitId));
  adverts_.push_back({std::string(adUnitId)});
  return static_cast<int>(adverts_.size());
}

void RecordingAdService::Load(int advert) {
  calls_.push_back("Load:" + std::to_string(advert));
  Advert* found = Find(advert);
  if (!found) return;
  // Both flags are rewritten, so a new Load discards the previous result, even on an advert that
  // was already loaded.
  found->loaded = loadOutcome_ == LoadOutcome::Succeed;
  found->pending = loadOutcome_ == LoadOutcome::Never;
}

bool RecordingAdService::IsLoaded(int advert) const {
  const Advert* found = Find(advert);
  return found && found->loaded;
}

// Like the real services, showing an advert that has not loaded does nothing.
void RecordingAdService::Show(int advert) {
  calls_.push_back("Show:" + std::to_string(advert));
  Advert* found = Find(advert);
  if (!found || !found->loaded) return;
  showing_ = true;
  found->loaded = staysLoadedAfterShow_;
}

void RecordingAdService::CompleteLoad(int advert, bool succeeded) {
  Advert* found = Find(advert);
  // Only a pending load can be finished; a second CompleteLoad changes nothing.
  if (!found || !found->pending) return;
  found->pending = false;
  found->loaded = succeeded;
}

bool RecordingAdService::LoadPending(int advert) const {
  const Advert* found = Find(advert);
  return found && found->pending;
}

const RecordingAdService::Advert* RecordingAdService::Find(int advert) const {
  if (advert < 1 || advert > static_cast<int>(adverts_.size())) return nullptr;
  // Points into the vector, so it must not be kept across CreateInterstitial, which may move the
  // adverts.
  return &adverts_[static_cast<std::size_t>(advert - 1)];
}

RecordingAdService::Advert* RecordingAdService::Find(int advert) {
  return const_cast<Advert*>(std::as_const(*this).Find(advert));
}

}  // namespace tt
