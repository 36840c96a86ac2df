// SPDX-License-Identifier: MIT
// The save follows the match's life in the real scene: written once the
// hands are sorted, gone when the player leaves through the leave dialog, and
// replaced when Play starts a new match while one waits on the menu.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "app/ArtNames.h"
#include "app/AutoPlayer.h"
#include "app/GameScene.h"
#include "app/ResumeKeeper.h"
#include "app/ScoreSheetScene.h"
#include "menus/UIScript.h"
#include "names/SceneNames.h"
#include "names/SeatNames.h"
#include "platform/TempDirectory.h"
#include "platform/fakes/MemoryPreferenceStore.h"
#include "platform/fakes/RecordingLog.h"
#include "platform/store/SaveSlot.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "round/GameController.h"
#include "saves/SavedMatch.h"
#include "scores/ScoreBoard.h"
#include "seats/PlayerScript.h"
#include "services/HouseAdService.h"
#include "support/Harness.h"

namespace tt {
namespace {

class KeptMatch : public ::testing::Test {
 protected:
  std::string SavePath() const { return dir / "prefs.match"; }
  std::unique_ptr<ResumeKeeper> NewKeeper() {
    return std::make_unique<ResumeKeeper>(std::make_unique<SaveSlot>(SavePath(), log));
  }
  // A new start of the program on the same save, played by the auto-player.
  void Start() {
    keeper = NewKeeper();
    h.reset();
    // The game's own adverts, which the auto-player closes as a player would.
    ads = std::make_unique<HouseAdService>([this] { return h ? h->Backend().NowMicros() : 0; });
    h = std::make_unique<test::Harness>(GameSceneKeptBy(*keeper),
                                        test::HarnessOptions{.seed = 6, .prefs = &store, .ads = ads.get()});
    player = std::make_unique<AutoPlayer>(h->GetScene(), h->Backend(), 6);
  }
  bool PlayUntil(const std::function<bool()>& done, int frames = 60 * 120) {
    for (int frame = 0; frame < frames; ++frame) {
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
  std::unique_ptr<ResumeKeeper> keeper;
  std::unique_ptr<HouseAdService> ads;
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
  // Resume is the main button; Play asks first, and Keep keeps the match.
  EXPECT_EQ(h->Object(names::ResumeMatch).GetComponent<Image>()->picture, art::ButtonAccent);
  EXPECT_EQ(h->Object(names::SinglePlayer).GetComponent<Image>()->picture, art::Button);
  h->Tap(names::SinglePlayer);
  ASSERT_TRUE(h->Shown(names::NewMatchDialog)) << "Play did not ask first";
  EXPECT_EQ(h->TextOf("NewMatchText"), "Start a new match? The saved one will be lost.");
  EXPECT_TRUE(Saved());
  h->Tap(names::NewMatchKeep);
  EXPECT_FALSE(h->Shown(names::NewMatchDialog));
  EXPECT_TRUE(Saved()) << "Keep lost the saved match";
  EXPECT_NE(keeper->Pending(), nullptr);
  EXPECT_TRUE(h->Shown(names::MenuPage));
  h->Tap(names::SinglePlayer);
  h->Tap(names::NewMatchConfirm);
  EXPECT_FALSE(Saved()) << "the older match still waits";
  EXPECT_EQ(h->Object(names::GameManager).GetComponent<ScoreBoard>()->PlayModeName, names::SinglePlayer);
  EXPECT_EQ(keeper->Pending(), nullptr);
  ASSERT_TRUE(PlayUntil([&] { return Saved(); }));
  const saves::SaveParse fresh = saves::ParseSave(testing::ReadBytes(SavePath()));
  ASSERT_TRUE(fresh.save);
  EXPECT_EQ(fresh.save->match.state().tricksPlayed, 0);
  EXPECT_NE(testing::ReadBytes(SavePath()), older);
}

// Resumed at each kind of safe point (a round dealt, a trick gathered, the
// next round dealt after the sheet), the next bidding panel says the bid the
// knob makes, and that is the bid made.
TEST_F(KeptMatch, AfterAResumeTheBidShownIsTheBidMade) {
  struct Stop {
    int saves;
    const char* kind;
  };
  for (const Stop stop : {Stop{1, "round dealt"}, Stop{5, "trick gathered"}, Stop{15, "next round dealt"}}) {
    SCOPED_TRACE(stop.kind);
    std::filesystem::remove(SavePath());
    Start();
    ASSERT_TRUE(PlayUntil([&] { return keeper->SavesWritten() >= stop.saves; }, 60 * 600));
    const saves::SaveParse saved = saves::ParseSave(testing::ReadBytes(SavePath()));
    ASSERT_TRUE(saved.save);
    EXPECT_EQ(saved.save->match.state().tricksPlayed > 0, std::string(stop.kind) == "trick gathered");
    Start();
    ASSERT_NE(keeper->Pending(), nullptr);
    const auto panelShown = [&] { return h->Shown(names::BidPanel); };
    ASSERT_TRUE(PlayUntil(panelShown, 60 * 600));
    const auto* slider = h->Object(names::BidSlider).GetComponent<Slider>();
    EXPECT_EQ(h->TextOf("BidValue"), std::to_string(static_cast<int>(slider->Value())))
        << "the panel shows another bid than its knob";
    std::string shown;
    ASSERT_TRUE(PlayUntil([&] {
      if (!panelShown()) return true;
      shown = h->TextOf("BidValue");
      return false;
    }));
    const int made = h->Object(seats::Player).GetComponent<PlayerScript>()->BidMade;
    EXPECT_EQ(shown, std::to_string(made)) << "the bid made is not the bid shown";
  }
}

// The final sheet counts the hints of the whole match, those asked for before
// the program stopped too: one for every bid and every card but each round's
// last, which goes by itself.
TEST_F(KeptMatch, TheHintsAskedForBeforeAResumeAreCountedOnTheFinalSheet) {
  const auto followingHints = [this] { player->followHints = true; };
  Start();
  followingHints();
  ASSERT_TRUE(PlayUntil([&] { return keeper->SavesWritten() >= 6; }));
  const saves::SaveParse stopped = saves::ParseSave(testing::ReadBytes(SavePath()));
  ASSERT_TRUE(stopped.save) << stopped.error;
  EXPECT_EQ(stopped.save->hints, 6) << "the bid and the first five cards";
  Start();
  followingHints();
  const auto& board = *h->Object(names::GameManager).GetComponent<ScoreBoard>();
  ASSERT_TRUE(PlayUntil([&] { return board.MatchesPlayed == 5 && h->Shown(names::MatchResult); }, 60 * 60 * 20));
  EXPECT_EQ(board.HintsUsed, 5 * 13);
  EXPECT_NE(h->TextOf(names::MatchResult).find("with 65 hints"), std::string::npos) << h->TextOf(names::MatchResult);
}

}  // namespace
}  // namespace tt
