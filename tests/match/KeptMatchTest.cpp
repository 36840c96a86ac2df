// The save follows the match's life in the real scene: written once the
// hands are sorted, gone when the player leaves through the leave dialog, and
// replaced when Play starts a new match while one waits on the menu.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "app/AutoPlayer.h"
#include "app/GameScene.h"
#include "app/MatchKeeper.h"
#include "cards/SeatNames.h"
#include "menus/UIScript.h"
#include "platform/MemoryPreferenceStore.h"
#include "platform/RecordingLog.h"
#include "platform/SaveSlot.h"
#include "platform/TempDirectory.h"
#include "saves/MatchSave.h"
#include "scores/MatchNames.h"
#include "support/Harness.h"

namespace tt {
namespace {

class KeptMatch : public ::testing::Test {
 protected:
  std::string SavePath() const { return dir / "prefs.match"; }
  std::unique_ptr<MatchKeeper> NewKeeper() {
    return std::make_unique<MatchKeeper>(std::make_unique<SaveSlot>(SavePath(), log));
  }
  // A new start of the program on the same save, played by the auto-player.
  void Start() {
    keeper = NewKeeper();
    h = std::make_unique<test::Harness>(GameSceneKeptBy(*keeper), test::HarnessOptions{.seed = 6, .prefs = &store});
    player = std::make_unique<AutoPlayer>(h->GetScene(), h->Backend(), 6);
  }
  bool PlayUntil(const std::function<bool()>& done) {
    for (int frame = 0; frame < 60 * 120; ++frame) {
      if (done()) return true;
      player->BeforeFrame();
      h->Frame();
    }
    return false;
  }
  bool Saved() const { return std::filesystem::exists(SavePath()); }

  // The player's store, kept from one start to the next.
  MemoryPreferenceStore store;
  testing::TempDirectory dir;
  RecordingLog log;
  std::unique_ptr<MatchKeeper> keeper;
  std::unique_ptr<test::Harness> h;
  std::unique_ptr<AutoPlayer> player;
};

TEST_F(KeptMatch, LeavingTheMatchDropsItsSave) {
  Start();
  ASSERT_TRUE(PlayUntil([&] { return Saved(); }));
  EXPECT_TRUE(saves::ParseSave(testing::ReadBytes(SavePath())).save);
  h->Object(names::GameManager).GetComponent<UIScript>()->BackToMainScreen();
  EXPECT_FALSE(Saved());
}

TEST_F(KeptMatch, PlayStartsAfreshAndReplacesTheSavedMatch) {
  Start();
  ASSERT_TRUE(PlayUntil([&] { return keeper->SavesWritten() >= 9; }));
  const std::string older = testing::ReadBytes(SavePath());
  Start();
  ASSERT_NE(keeper->Pending(), nullptr);
  ASSERT_NE(h->GetScene().Find(names::ResumeMatch), nullptr) << "Resume match is not offered";
  GameObject& play = h->Object(names::SinglePlayer);
  h->Backend().TouchDown(h->GetScene().Ui().ScreenRect(play).Centre());
  h->Frame();
  h->Backend().TouchUp();
  h->Frame();
  EXPECT_FALSE(Saved()) << "the older match still waits";
  EXPECT_EQ(keeper->Pending(), nullptr);
  ASSERT_TRUE(PlayUntil([&] { return Saved(); }));
  const saves::SaveParse fresh = saves::ParseSave(testing::ReadBytes(SavePath()));
  ASSERT_TRUE(fresh.save);
  EXPECT_EQ(fresh.save->match.state().tricksPlayed, 0);
  EXPECT_NE(testing::ReadBytes(SavePath()), older);
}

}  // namespace
}  // namespace tt
