// SPDX-License-Identifier: MIT
#pragma once
// The advertising service for tests. Every call is recorded in order as a short
// string ("Initialize", "Create:<unit>", "Load:<n>", "Show:<n>"); the test decides
// how loads turn out and closes a shown advert itself, as the player would.
#include <string>
#include <string_view>
#include <vector>

#include "platform/devices/Services.h"

namespace tt {

class RecordingAdService : public AdService {
 public:
  enum class LoadOutcome { Succeed, Fail, Never };

  void Initialize() override;
  int CreateInterstitial(std::string_view adUnitId) override;
  void Load(int advert) override;
  bool IsLoaded(int advert) const override;
  void Show(int advert) override;
  bool Showing() const override { return showing_; }

  // Applies to every later Load.
  void SetLoadOutcome(LoadOutcome outcome) { loadOutcome_ = outcome; }
  // Whether a shown advert can be shown again without a new Load.
  void SetStaysLoadedAfterShow(bool staysLoaded) { staysLoadedAfterShow_ = staysLoaded; }
  // Finishes a load left pending by LoadOutcome::Never.
  void CompleteLoad(int advert, bool succeeded);
  // The player dismisses the advert.
  void Close() { showing_ = false; }

  const std::vector<std::string>& Calls() const { return calls_; }
  bool Initialized() const { return initialized_; }
  bool LoadPending(int advert) const;

 private:
  struct Advert {
    std::string unitId;
    bool loaded = false;
    bool pending = false;
  };
  Advert* Find(int advert);
  const Advert* Find(int advert) const;

  std::vector<std::string> calls_;
  std::vector<Advert> adverts_;
  LoadOutcome loadOutcome_ = LoadOutcome::Succeed;
  bool staysLoadedAfterShow_ = false;
  bool initialized_ = false;
  bool showing_ = false;
};

}  // namespace tt
