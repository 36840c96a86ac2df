// SPDX-License-Identifier: MIT
// Sound through SDL's audio device on the dummy driver: a channel per source.
#include <gtest/gtest.h>

#include "platform/scene/SoundSource.h"
#include "sdl/SdlFixture.h"

namespace tt::test {
namespace {

// The tests drive SdlAudio first directly, by source number, and then through a SoundSource
// component in a scene. Tone supplies their clips: a constant level of 0.1 at whatever rate is
// asked for, so 5 seconds at 44100 makes 220500 samples. Clips that long should still be playing
// when a test checks them, so silence means a stop and not a clip run out.
SoundRecipe Tone(std::string name, float seconds) {
  return {std::move(name), [seconds](int rate) {
            return std::vector<float>(static_cast<std::size_t>(rate * seconds), 0.1f);
          }};
}

class SdlAudioTest : public ::testing::Test {
 protected:
  SdlAudioTest() {
    UseHeadlessSdl();
    SDL_Init(SDL_INIT_EVENTS);
    sound = std::make_unique<SdlAudio>(&log);
    sound->Open({Tone("long", 5), Tone("other", 5)});
    sound->FinishBackgroundWork();
  }
  ~SdlAudioTest() override {
    // Members are destroyed only after this body, so without the reset the audio would outlive
    // SDL_Quit.
    sound.reset();
    SDL_Quit();
  }
  RecordingLog log;
  std::unique_ptr<SdlAudio> sound;
};

TEST_F(SdlAudioTest, SourcesPlayOnTheirOwnChannelsAndANewClipCutsTheOldOne) {
  ASSERT_FALSE(sound->Silent());
  sound->Play(1, "A", "long", false, 1);
  sound->Play(2, "B", "long", false, 1);
  EXPECT_NE(sound->ChannelOf(1), sound->ChannelOf(2));
  EXPECT_TRUE(sound->IsPlaying(1));
  EXPECT_TRUE(sound->IsPlaying(2));
  // Kept to show that the second clip takes over source 1's channel, leaving source 2 playing.
  const int channel = sound->ChannelOf(1);
  sound->Play(1, "A", "other", false, 1);
  EXPECT_EQ(sound->ChannelOf(1), channel);
  EXPECT_TRUE(sound->IsPlaying(2));
  sound->Stop(1);
  EXPECT_FALSE(sound->IsPlaying(1));
  EXPECT_TRUE(sound->IsPlaying(2));
}

TEST_F(SdlAudioTest, UnknownClipIsReportedOnceAndPlaysNothing) {
  sound->Play(1, "A", "missing", false, 1);
  sound->Play(1, "A", "missing", false, 1);
  EXPECT_FALSE(sound->IsPlaying(1));
  // Two failed plays of the same name leave a single line in the log.
  EXPECT_EQ(log.Lines().size(), 1u);
}

TEST(SdlSound, DisabledSourceFallsSilent) {
  SdlOptions options;
  options.window = {160, 90, false, "sound"};
  options.sounds = {Tone("long", 5)};
  SdlRun run(std::move(options), [](Scene& scene) {
    auto& source = scene.CreateObject("Speaker").AddComponent<SoundSource>();
    source.clip = {"long"};
  });
  run.backend->Sound().FinishBackgroundWork();
  auto* source = run.app->GetScene().Require("Speaker").GetComponent<SoundSource>();
  source->Play();
  EXPECT_TRUE(run.backend->Sound().IsPlaying(source->Serial()));
  source->SetEnabled(false);
  EXPECT_FALSE(run.backend->Sound().IsPlaying(source->Serial()));
  // Disabling must also block later plays, not just stop the current one.
  source->Play();
  EXPECT_FALSE(run.backend->Sound().IsPlaying(source->Serial()));
}

}  // namespace
}  // namespace tt::test
