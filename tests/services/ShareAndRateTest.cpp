// SPDX-License-Identifier: MIT
// The share button's intent, the desktop's clipboard share and the rate button.
#include <gtest/gtest.h>

#include "menus/MenuFixture.h"
#include "platform/devices/ClipboardShareSheet.h"
#include "platform/fakes/RecordingClipboard.h"
#include "services/RecordingAndroidBridge.h"
#include "services/ShareAndRate.h"
#include "support/Harness.h"

namespace tt {
namespace {

// Presses the share and rate buttons in a menu scene and reads what reached the recording fakes.
// With an Android bridge set on the ShareAndRate component, sharing starts an activity through it;
// without one it goes to the share sheet, whose answer appears in the note. Rating opens the store
// page and uses the same note only on failure. The clipboard sheet is tested directly, with no
// scene.
ShareAndRate& Share(test::Harness& h) { return *h.Object("Notes").GetComponent<ShareAndRate>(); }

TEST(ShareAndRateTest, ShareHandsTheStoreLinkToTheAndroidChooser) {
  test::Harness h(test::BuildMenuFixture);
  // The test keeps its own share of the bridge so it can read the started activities after the
  // tap, and sets it before tapping because that is what selects the Android path.
  auto bridge = std::make_shared<RecordingAndroidBridge>();
  Share(h).Bridge = bridge;
  h.Tap("ShareButton");
  ASSERT_EQ(bridge->StartedActivities().size(), 1u);
  const auto& started = bridge->StartedActivities()[0];
  EXPECT_EQ(started.chooser.chooserTitle, "Share Via");
  EXPECT_EQ(started.offered.action, "android.intent.action.SEND");
  EXPECT_EQ(started.offered.type, "text/plain");
  EXPECT_EQ(started.offered.extras, (std::map<std::string, std::string>{
                                        {"android.intent.extra.SUBJECT", GameSettings{}.ShareSubject},
                                        {"android.intent.extra.TEXT", GameSettings{}.StorePageLink}}));
  // The comparison above reads the same setting on both sides, so the literal is needed to catch a
  // changed subject.
  EXPECT_EQ(GameSettings{}.ShareSubject, "Trick Table");
  EXPECT_FALSE(h.Shown("NoteBox")) << "Android shows its own chooser";
}

TEST(ShareAndRateTest, DesktopShareShowsWhatTheShareSheetReports) {
  test::Harness h(test::BuildMenuFixture);
  h.share.SetMessage("Link copied");
  h.Tap("ShareButton");
  ASSERT_EQ(h.share.Shares().size(), 1u);
  EXPECT_EQ(h.share.Shares()[0],
            (RecordingShareSheet::Share{"Trick Table", GameSettings{}.StorePageLink, "Share Via"}));
  EXPECT_EQ(h.TextOf("Note"), "Link copied");
  // The extra 0.1 s is six frames at the harness's 60 a second, enough to be past the note's end.
  h.Seconds(ShareAndRate::NoteSeconds + 0.1);
  EXPECT_FALSE(h.Shown("NoteBox"));
}

TEST(ShareAndRateTest, ClipboardShareCopiesTheLinkAndSaysSo) {
  RecordingClipboard clipboard;
  ClipboardShareSheet sheet(clipboard);
  EXPECT_EQ(sheet.ShareText("Trick Table", "https://example.org/tt", "Share Via"), "Link copied");
  EXPECT_EQ(clipboard.Text(), "https://example.org/tt");
  clipboard.SetWorks(false);
  EXPECT_EQ(sheet.ShareText("Trick Table", "https://example.org/other", "Share Via"), "Could not copy the link");
}

TEST(ShareAndRateTest, RateOpensTheStorePageAndReportsAFailure) {
  test::Harness h(test::BuildMenuFixture);
  h.Tap("RateButton");
  EXPECT_EQ(h.web.Urls(), std::vector<std::string>{GameSettings{}.StorePageLink});
  EXPECT_FALSE(h.Shown("NoteBox"));
  // The first tap succeeded without a note, so the one below can come only from this failure.
  h.web.SetResult(false);
  h.Tap("RateButton");
  EXPECT_TRUE(h.Shown("NoteBox"));
  EXPECT_EQ(h.TextOf("Note"), "Could not open the store page");
}

TEST(ShareAndRateTest, IosShareDoesNothing) {
  test::Harness h(test::BuildMenuFixture);
  // Calls the handler directly instead of tapping, then runs two frames in case anything follows
  // late.
  Share(h).OniOSTextSharingClick();
  h.Frames(2);
  EXPECT_TRUE(h.share.Shares().empty());
}

}  // namespace
}  // namespace tt
