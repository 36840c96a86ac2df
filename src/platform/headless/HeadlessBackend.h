// SPDX-License-Identifier: MIT
#pragma once
// A backend with a fixed-step virtual clock and scripted input, for tests and
// for running whole matches as fast as the CPU allows. It records every sound
// it is asked to play.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/backend/Backend.h"
#include "platform/backend/ScriptedInput.h"
#include "platform/devices/Services.h"

namespace tt {

class HeadlessBackend : public Backend, public AudioOutput, public PictureMaker, public ScriptedInput {
 public:
  struct SoundPlay {
    std::string source;
    std::string clip;
    bool loop;
    std::int64_t timeMicros;
  };

  explicit HeadlessBackend(int framesPerSecond = 60, ScreenSize screen = {});

  // Scripted input, sampled by the next frame.
  void TouchDown(Vec2 pixel) override;
  void TouchMove(Vec2 pixel) override;
  void TouchUp() override;
  void PressBack() { backPending_ = true; }
  void TypeText(const std::string& text) override { typedPending_ += text; }
  void Backspace(int count = 1) { backspacesPending_ += count; }
  void PressEnter() override { enterPending_ = true; }
  void PressKey(Key key) override { keysPending_.push_back(key); }
  bool TouchIsDown() const { return down_; }
  Vec2 TouchPosition() const { return position_; }

  void SetScreen(ScreenSize screen) { screen_ = screen; }
  ScreenSize Screen() const override { return screen_; }
  // Takes effect from the next frame; time already passed stays as it is.
  void SetFramesPerSecond(int framesPerSecond);
  int FramesPerSecond() const { return framesPerSecond_; }
  std::int64_t NowMicros() const { return baseMicros_ + sinceBaseMicros_; }
  void RequestClose() { closeRequested_ = true; }

  const std::vector<SoundPlay>& Plays() const { return plays_; }
  // The clips played on sources of that object's name, in order.
  std::vector<std::string> ClipsOn(const std::string& source) const;
  // What a source is playing now ("" when silent or stopped).
  std::string Playing(const std::string& source) const;
  // How many sources of that object's name are playing.
  std::size_t PlayingOn(const std::string& source) const;
  std::int64_t DrawCount() const { return draws_; }

  InputFrame PollInput() override;
  std::int64_t FrameDeltaMicros() override;
  void Draw(Scene&) override { ++draws_; }
  AudioOutput& Audio() override { return *this; }
  PictureMaker& Pictures() override { return *this; }
  // Nothing is drawn here: the recipes are kept, newest last, for a test to paint.
  void Repaint(std::vector<PictureRecipe> recipes) override;
  const std::vector<PictureRecipe>& Repainted() const { return repainted_; }
  bool CloseRequested() const override { return closeRequested_; }

  void Play(std::uint64_t source, std::string_view sourceName, std::string_view clip, bool loop,
            float volume) override;
  void Stop(std::uint64_t source) override;

 private:
  void SetRate(int framesPerSecond);

  int framesPerSecond_ = 0;
  std::int64_t stepMicros_ = 0;
  int stepRemainder_ = 0;
  ScreenSize screen_;
  // The clock after n steps reads n * 1e6 / fps microseconds past the base,
  // rounded down: each step adds the whole share and carries the remainder,
  // which never asks for a division.
  std::int64_t baseMicros_ = 0;
  std::int64_t sinceBaseMicros_ = 0;
  int remainderSinceBase_ = 0;
  bool down_ = false;
  bool beganPending_ = false;
  bool endedPending_ = false;
  bool backPending_ = false;
  int backspacesPending_ = 0;
  bool enterPending_ = false;
  std::string typedPending_;
  std::vector<Key> keysPending_;
  Vec2 position_;
  bool closeRequested_ = false;
  std::int64_t draws_ = 0;
  std::vector<SoundPlay> plays_;
  std::vector<PictureRecipe> repainted_;
  std::map<std::uint64_t, std::pair<std::string, std::string>> playing_;
};

}  // namespace tt
