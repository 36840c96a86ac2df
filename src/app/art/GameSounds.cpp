// SPDX-License-Identifier: MIT
#include "app/art/GameSounds.h"

#include <cmath>
#include <cstdint>
#include <numbers>

#include "app/ArtNames.h"

namespace tt::art {

namespace {

// Computes the game's sounds as float samples from sines and noise. Each sound function takes a
// sample rate, gets a zeroed buffer from Silence, whose length fixes the duration, and fills it.
// AddBell and AddPad add to what is there, so notes can overlap, while the noise loops assign and
// so must run before any bell. GameSounds only pairs names with functions; the samples are made
// when a function is called with a rate.
constexpr float kTau = 2 * std::numbers::pi_v<float>;

using Samples = std::vector<float>;

Samples Silence(int rate, float seconds) { return Samples(static_cast<std::size_t>(rate * seconds), 0.0f); }

// Equal temperament: twelve semitones double the frequency, so 0 gives 440, 12 gives 880 and 3
// gives about 523 Hz. Negative values go below A4.
float Hertz(int semitonesFromA4) { return 440.0f * std::pow(2.0f, semitonesFromA4 / 12.0f); }

// The same noise on every run, so the sounds never change between starts.
class Noise {
 public:
  float Next() {
    // Unsigned arithmetic wraps at 64 bits, which this generator relies on; a signed state would
    // overflow.
    state_ = state_ * 6364136223846793005ull + 1442695040888963407ull;
    // The top 24 bits fit a float exactly. Divided by 2^23 they span 0 to just under 2, so the
    // result runs from -1 to just under 1.
    return static_cast<float>(state_ >> 40) / static_cast<float>(1 << 23) - 1;
  }

 private:
  std::uint64_t state_ = 0x9E3779B97F4A7C15ull;
};

// A decaying sine with a few milliseconds of attack, so no note starts with a click.
void AddBell(Samples& out, int rate, float start, float hertz, float gain, float decay, float length) {
  const auto first = static_cast<std::size_t>(start * rate);
  const auto count = static_cast<std::size_t>(length * rate);
  // The second test drops whatever would run past the buffer, so a note that is too long is cut
  // off rather than written out of bounds.
  for (std::size_t i = 0; i < count && first + i < out.size(); ++i) {
    const float t = static_cast<float>(i) / rate;
    const float attack = std::min(1.0f, t / 0.004f);
    // Fades the last 20 ms to zero, since the exponential decay alone would still be audible at
    // the cut.
    const float release = std::min(1.0f, (length - t) / 0.02f);
    // The overtone sits slightly off the octave, at 2.01 times the pitch, and dies away faster
    // than the fundamental.
    const float body = std::sin(kTau * hertz * t) + 0.25f * std::sin(kTau * hertz * 2.01f * t) * std::exp(-t / (decay * 0.4f));
    out[first + i] += gain * attack * release * std::exp(-t / decay) * body;
  }
}

// A soft pad note: rises and falls inside its own span, so a loop of pads has no seam.
void AddPad(Samples& out, int rate, float start, float length, float hertz, float gain) {
  const auto first = static_cast<std::size_t>(start * rate);
  const auto count = static_cast<std::size_t>(length * rate);
  for (std::size_t i = 0; i < count && first + i < out.size(); ++i) {
    const float t = static_cast<float>(i) / rate;
    // Half a sine wave over the note, squared below: zero at both ends, full in the middle.
    const float shape = std::sin(std::numbers::pi_v<float> * t / length);
    const float tone = std::sin(kTau * hertz * t) + 0.3f * std::sin(kTau * hertz * 2 * t) + 0.1f * std::sin(kTau * hertz * 3 * t);
    out[first + i] += gain * shape * shape * tone;
  }
}

Samples TapSound(int rate) {
  Samples out = Silence(rate, 0.05f);
  Noise noise;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const float t = static_cast<float>(i) / rate;
    out[i] = 0.45f * std::exp(-t / 0.008f) * std::sin(kTau * 1700 * t) + 0.25f * std::exp(-t / 0.0015f) * noise.Next();
  }
  return out;
}

Samples SecondClickSound(int rate) {
  Samples out = Silence(rate, 0.12f);
  AddBell(out, rate, 0.0f, 1180, 0.35f, 0.012f, 0.05f);
  AddBell(out, rate, 0.045f, 1580, 0.35f, 0.015f, 0.07f);
  return out;
}

Samples CreditsSound(int rate) {
  Samples out = Silence(rate, 1.3f);
  const int notes[] = {3, 7, 10, 15, 19};  // C, E, G, C, E above A4
  // Each note starts 0.11 s after the last and is shortened by the same amount, so all five end
  // together at 1.3 s.
  for (int i = 0; i < 5; ++i) AddBell(out, rate, 0.11f * i, Hertz(notes[i]), 0.22f, 0.35f, 1.3f - 0.11f * i);
  return out;
}

Samples CardPutSound(int rate) {
  Samples out = Silence(rate, 0.14f);
  Noise noise;
  float smooth = 0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const float t = static_cast<float>(i) / rate;
    // A low-pass filter: each sample moves a quarter of the way to the new noise value, which
    // dulls the hiss to a thud. The step is per sample, so the tone also depends on the rate.
    smooth += 0.25f * (noise.Next() - smooth);
    const float attack = std::min(1.0f, t / 0.002f);
    out[i] = attack * (0.7f * std::exp(-t / 0.025f) * smooth + 0.35f * std::exp(-t / 0.03f) * std::sin(kTau * 170 * t));
  }
  return out;
}

Samples TrickTakenSound(int rate) {
  Samples out = Silence(rate, 0.42f);
  Noise noise;
  float smooth = 0;
  const float length = 0.42f;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const float t = static_cast<float>(i) / rate;
    // The filter opens from 0.05 to 0.4 over the sound, so the swish brightens as it goes.
    const float sweep = 0.05f + 0.35f * t / length;
    smooth += sweep * (noise.Next() - smooth);
    const float shape = std::sin(std::numbers::pi_v<float> * t / length);
    out[i] = 0.45f * shape * shape * smooth;
  }
  // Ends at 0.41 s, just inside the 0.42 s buffer.
  AddBell(out, rate, 0.16f, Hertz(10), 0.18f, 0.08f, 0.25f);
  return out;
}

Samples MatchStartSound(int rate) {
  Samples out = Silence(rate, 1.4f);
  const int notes[] = {-2, 3, 7, 10};  // G, C, E, G
  for (int i = 0; i < 4; ++i) {
    const float start = 0.14f * i;
    AddBell(out, rate, start, Hertz(notes[i]), 0.2f, i == 3 ? 0.5f : 0.16f, 1.4f - start);
    AddBell(out, rate, start, Hertz(notes[i] - 12), 0.1f, 0.2f, 1.4f - start);
  }
  return out;
}

struct Chord {
  int root;  // semitones from A4
  int third;
  int fifth;
};

// Four bars of pads under a plucked arpeggio, twice; every note ends inside the loop.
Samples Music(int rate, float beatsPerMinute, const Chord (&chords)[4], const int (&pattern)[8], float level) {
  const float beat = 60 / beatsPerMinute;
  const float bar = 4 * beat;
  // Eight bars of four beats: at 84 beats a minute a beat is about 0.71 s and the loop about 22.9
  // s.
  Samples out = Silence(rate, 8 * bar);
  for (int b = 0; b < 8; ++b) {
    const Chord& c = chords[b % 4];
    const float start = b * bar;
    // The root lands two octaves below the chord as written, the third and fifth one octave below.
    for (int tone : {c.root - 12, c.third, c.fifth}) AddPad(out, rate, start, bar, Hertz(tone - 12), level * 0.35f);
    const int tones[3] = {c.root, c.third, c.fifth};
    for (int step = 0; step < 8; ++step) {
      if (pattern[step] < 0) continue;
      // Values 0 to 2 pick root, third or fifth; 3 to 5 pick the same an octave up. So 4 is the
      // third plus 12 semitones. Negative steps are rests.
      const int tone = tones[pattern[step] % 3] + (pattern[step] >= 3 ? 12 : 0);
      const float at = start + step * beat / 2;
      // Time left in the loop. The last half-beat step has only half a beat, about 0.36 s at 84
      // beats a minute, so its note is shortened to fade out before the repeat.
      const float room = 8 * bar - at;
      AddBell(out, rate, at, Hertz(tone), level * 0.45f, 0.45f, std::min(1.2f, room));
    }
  }
  return out;
}

Samples MusicOne(int rate) {
  const Chord chords[4] = {{3, 7, 10}, {0, 3, 7}, {-4, 0, 3}, {-2, 2, 5}};  // C, Am, F, G
  const int pattern[8] = {0, 1, 2, 4, 2, 1, -1, 1};
  return Music(rate, 84, chords, pattern, 0.16f);
}

Samples MusicTwo(int rate) {
  const Chord chords[4] = {{0, 3, 7}, {-4, 0, 3}, {3, 7, 10}, {-2, 2, 5}};  // Am, F, C, G
  const int pattern[8] = {0, -1, 2, 1, 3, -1, 2, -1};
  return Music(rate, 70, chords, pattern, 0.15f);
}

}  // namespace

std::vector<SoundRecipe> GameSounds() {
  return {
      {Tap.name, TapSound},
      {SecondClick.name, SecondClickSound},
      {Credits.name, CreditsSound},
      {CardPut.name, CardPutSound},
      {TrickTaken.name, TrickTakenSound},
      {MatchStart.name, MatchStartSound},
      {MusicA.name, MusicOne, true},
      {MusicB.name, MusicTwo, true},
  };
}

}  // namespace tt::art
