// SPDX-License-Identifier: MIT
#pragma once
// The names of every picture and sound the game makes at start-up. The scene
// description refers to art only through these, and the art recipes make
// exactly these, so a misspelt name cannot creep in on either side.
#include <string>
#include <string_view>

#include "platform/scene/Assets.h"

namespace tt::art {

// A card face, by card name: "AS", "10H", "2D", ...
inline Picture Face(std::string_view cardName) { return {"face/" + std::string(cardName)}; }
// The three card-back designs, 0 to 2.
inline Picture Back(int design) { return {"back/" + std::to_string(design)}; }

inline const Picture Felt{"felt"};
inline const Picture Button{"button"};
inline const Picture ButtonAccent{"button-accent"};  // the play buttons, confirm, OK
inline const Picture ButtonRisky{"button-risky"};    // a choice that leaves: "Exit", "Leave"
inline const Picture Panel{"panel"};                 // a dialog or panel frame
inline const Picture Dimmer{"dimmer"};               // translucent cover behind a dialog
inline const Picture MusicOn{"music-on"};
inline const Picture MusicOff{"music-off"};
inline const Picture SoundOn{"sound-on"};
inline const Picture SoundOff{"sound-off"};
inline const Picture DesignChosen{"design-chosen"};
inline const Picture DesignNotChosen{"design-not-chosen"};
inline const Picture TurnMarker{"turn-marker"};
inline const Picture WinnerMarker{"winner-marker"};
inline const Picture TrickGlow{"trick-glow"};  // around the card that takes the trick
inline const Picture Dot{"dot"};
inline const Picture SliderTrack{"slider-track"};
inline const Picture SliderKnob{"slider-knob"};
inline const Picture TextField{"text-field"};
inline const Picture Title{"title"};
inline const Picture FocusRing{"focus-ring"};  // round whatever the keys act on

inline const SoundClip Tap{"tap"};
inline const SoundClip SecondClick{"click2"};
inline const SoundClip Credits{"credits"};
inline const SoundClip CardPut{"card-put"};
inline const SoundClip TrickTaken{"trick-taken"};
inline const SoundClip MatchStart{"match-start"};
inline const SoundClip MusicA{"music-1"};
inline const SoundClip MusicB{"music-2"};

}  // namespace tt::art
