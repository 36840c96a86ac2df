// SPDX-License-Identifier: MIT
#include "app/ScreenProbe.h"

#include <sstream>
#include <string_view>

#include "app/MenuPageScene.h"
#include "app/MenuPanels.h"
#include "app/ScoreSheetScene.h"
#include "app/TableScene.h"
#include "menus/Announcer.h"
#include "names/SceneNames.h"
#include "names/SeatNames.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/TouchArea.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextInput.h"
#include "platform/ui/UiSystem.h"
#include "round/GameController.h"
#include "scores/ScoreBoard.h"
#include "seats/PlayerScript.h"

namespace tt {

namespace {

// Where the auto-player lifts a card to: above the play line.
constexpr float kLiftTo = -2.4f;

// The names Controls() looks for, in the order it writes them. A control missing from this list is
// not reported by ProbeScreen, though ProbeLayout finds controls by their components and needs no
// list.
const std::string_view kControls[] = {
    names::SinglePlayer, names::NameField,  names::NameOK, names::BidSlider, table::BidConfirm, names::ScoreOK,
    names::AdvertClose,  "SettingsButton", "MusicButton", "SoundButton",    "BackButton",      "ExitCancel",
    "LeaveCancel",       names::ResumeMatch,
};

// The component of the object of that name, when it is shown.
template <class T>
T* Find(Scene& scene, std::string_view name) {
  // Null can mean that the object was not found or that it lacks the component. Callers treat both
  // alike.
  GameObject* o = scene.Find(name);
  return o ? o->GetComponent<T>() : nullptr;
}

// Writes one member of the JSON object, without a comma before or after it. A control that is not
// found is left out, so a reader must test for the key.
void Controls(Scene& scene, std::ostream& out) {
  out << "\"controls\":{";
  bool first = true;
  for (std::string_view name : kControls) {
    const GameObject* o = scene.Find(name);
    if (!o) continue;
    const Rect r = Ui(scene).ScreenRect(*o);
    out << (first ? "" : ",") << '"' << name << "\":[" << r.x << ',' << r.y << ',' << r.width << ',' << r.height
        << ']';
    // Cleared only after something was written, so that skipped names cause no stray comma.
    first = false;
  }
  out << '}';
}

// Each entry is a drag: the card's centre, then the point to drop it. The list is empty, but still
// present, unless it is the player's turn and the bid is done.
void Cards(Scene& scene, std::ostream& out) {
  out << "\"cards\":[";
  const auto* engine = Find<GameController>(scene, names::SceneManager);
  const auto* human = Find<PlayerScript>(scene, seats::Player);
  if (engine && human && engine->ct == CardTurn::Player && human->IsBidDone) {
    const Camera& camera = scene.MainCamera();
    bool first = true;
    for (const ObjectRef& card : human->CardsInDeck) {
      const auto* area = card ? card->GetComponent<TouchArea>() : nullptr;
      // A card whose touch area is missing or disabled cannot be picked up, so no drag is offered
      // for it.
      if (!area || !area->Enabled()) continue;
      const Vec3 at = card->Position();
      // The two ends share the card's world x, so the drag goes straight up or down in the world.
      // Both are converted to screen pixels.
      const Vec2 from = camera.WorldToScreen({at.x, at.y}), to = camera.WorldToScreen({at.x, kLiftTo});
      out << (first ? "" : ",") << '[' << from.x << ',' << from.y << ',' << to.x << ',' << to.y << ']';
      first = false;
    }
  }
  out << ']';
}

void State(Scene& scene, std::ostream& out) {
  const auto* board = Find<ScoreBoard>(scene, names::GameManager);
  const GameObject* sheet = board ? board->ScoreCardPanel.Get() : nullptr;
  // True only when the sheet is really visible and was not opened just to look at the scores.
  out << "\"sheet\":" << (sheet && sheet->ActiveInHierarchy() && !board->JustShowingScores ? "true" : "false");
  out << ",\"rounds\":" << (board ? board->MatchesPlayed : 0);
  out << ",\"hand\":[";
  if (const auto* human = Find<PlayerScript>(scene, seats::Player)) {
    for (std::size_t i = 0; i < human->CardsInDeck.size(); ++i) {
      const ObjectRef& card = human->CardsInDeck[i];
      // An empty place is written as an empty string, so positions in this array match those in
      // CardsInDeck. MirrorScreen skips such places instead.
      out << (i ? "," : "") << '"' << (card ? card->Name() : std::string()) << '"';
    }
  }
  out << ']';
  const GameObject* focus = Ui(scene).KeyFocus();
  const GameObject* chosen = Ui(scene).WorldFocus();
  out << ",\"keyFocus\":\"" << (focus ? focus->Name() : std::string()) << "\",\"chosen\":\""
      << (chosen ? chosen->Name() : std::string()) << '"';
  // The slider's key is absent when there is no slider to be found.
  if (const auto* slider = Find<Slider>(scene, names::BidSlider)) {
    out << ",\"slider\":[" << slider->minValue << ',' << slider->maxValue << ',' << slider->Value() << ']';
  }
}

// A control's caption, or its name without "Button" for one drawn as a picture.
std::string Caption(const GameObject& control) {
  for (int i = 0; i < control.ChildCount(); ++i) {
    const auto* text = control.Child(i).GetComponent<Text>();
    if (text && !text->text.empty()) return text->text;
  }
  std::string name = control.Name();
  // MusicButton becomes Music. The test for a position above 0 keeps a name that begins with its
  // only "Button" from being cut to nothing.
  if (const auto at = name.rfind("Button"); at != std::string::npos && at > 0) name.erase(at);
  return name;
}

// Every condition must hold: the player's turn, a finished bid, OnlyOnce still set and a card that
// takes touches. A missing engine or an empty card place gives false.
bool MayPlayNow(const PlayerScript& human, const GameController* engine, const ObjectRef& card) {
  const auto* area = card ? card->GetComponent<TouchArea>() : nullptr;
  return engine && engine->ct == CardTurn::Player && human.IsBidDone && human.OnlyOnce && area && area->Enabled();
}

bool IsControl(const GameObject& o) {
  if (const auto* b = o.GetComponent<Button>(); b && b->Enabled()) return true;
  if (const auto* s = o.GetComponent<Slider>(); s && s->Enabled()) return true;
  const auto* t = o.GetComponent<TextInput>();
  return t && t->Enabled();
}

// A touch at its centre reaches it, or something inside it.
bool Reachable(const Scene& scene, const GameObject& control) {
  // Walks up from the topmost object at the centre, so a hit on a button's caption counts for the
  // button. Only the centre is tried: a control covered there is left out even if its edges are
  // free.
  for (const GameObject* o = Ui(scene).HitTest(Ui(scene).ScreenRect(control).Centre()); o; o = o->Parent()) {
    if (o == &control) return true;
  }
  return false;
}

}  // namespace

std::string JsonText(std::string_view text) {
  std::string out = "\"";
  for (const char c : text) {
    // Only the backslash is added here. The quote or backslash itself follows below, as it is
    // above the control range.
    if (c == '"' || c == '\\') out += '\\';
    if (c == '\n') {
      out += ' ';
    } else if (static_cast<unsigned char>(c) >= 0x20) {
      // The cast in the test above matters: where char is signed, the bytes of accented letters in
      // UTF-8 are negative and would be dropped as control characters.
      out += c;
    }
  }
  return out + '"';
}

std::string JsonBox(const Rect& r) {
  std::ostringstream out;
  // The stream's default format keeps six significant digits, so 1234.567 is written as 1234.57.
  out << '[' << r.x << ',' << r.y << ',' << r.width << ',' << r.height << ']';
  return out.str();
}

std::string MirrorScreen(Scene& scene) {
  std::ostringstream out;
  out << "{\"controls\":[";
  bool first = true;
  for (const GameObject* control : Ui(scene).KeyControls()) {
    // Sliders and text fields are passed over, as only buttons are mirrored.
    if (!control->GetComponent<Button>()) continue;
    out << (first ? "" : ",") << "{\"name\":" << JsonText(control->Name()) << ",\"label\":" << JsonText(Caption(*control))
        << '}';
    first = false;
  }
  out << "],\"hand\":[";
  const auto* engine = Find<GameController>(scene, names::SceneManager);
  if (const auto* human = Find<PlayerScript>(scene, seats::Player)) {
    // Set again because the loop over the controls may have cleared it, which would put a comma
    // before the first card.
    first = true;
    for (const ObjectRef& card : human->CardsInDeck) {
      if (!card) continue;
      out << (first ? "" : ",") << "{\"card\":" << JsonText(card->Name()) << ",\"words\":"
          << JsonText(Announcer::CardWords(card->Name())) << ",\"playable\":"
          << (MayPlayNow(*human, engine, card) ? "true" : "false") << '}';
      first = false;
    }
  }
  out << "]}";
  return out.str();
}

// Looks the name up among the controls the keys reach at this moment, so a name from an outdated
// mirror does nothing. With equal names the first one is pressed.
void PressFromMirror(Scene& scene, std::string_view control) {
  for (GameObject* c : Ui(scene).KeyControls()) {
    if (c->Name() == control) {
      Ui(scene).PressControl(*c);
      return;
    }
  }
}

void PlayFromMirror(Scene& scene, std::string_view card) {
  auto* human = Find<PlayerScript>(scene, seats::Player);
  if (!human) return;
  for (const ObjectRef& ref : human->CardsInDeck) {
    if (GameObject* c = ref.Get(); c && c->Name() == card) {
      human->PlayByChoice(*c);
      // Leaves at once, so the loop never steps on through a hand that the play may have changed.
      return;
    }
  }
}

std::string ProbeLayout(Scene& scene) {
  std::ostringstream out;
  const ScreenSize screen = scene.Screen();
  out << "{\"screen\":[" << screen.width << ',' << screen.height << "],\"pointScale\":" << screen.pointScale;
  // One walk over the shown objects fills both lists, so each gets its own stream and its own
  // comma flag.
  std::ostringstream controls, texts;
  bool firstControl = true, firstText = true;
  Ui(scene).ForEachShown([&](GameObject& o) {
    if (IsControl(o) && Reachable(scene, o)) {
      const Rect r = Ui(scene).ScreenRect(o);
      controls << (firstControl ? "" : ",") << "{\"name\":" << JsonText(o.Name()) << ",\"rect\":" << JsonBox(r) << '}';
      firstControl = false;
    }
    const auto* text = o.GetComponent<Text>();
    // Unlike controls, texts are not tested for being covered, only for being enabled, not empty
    // and not fully transparent.
    if (text && text->Enabled() && !text->text.empty() && Ui(scene).Opacity(o) > 0) {
      texts << (firstText ? "" : ",") << "{\"name\":" << JsonText(o.Name()) << ",\"size\":" << Ui(scene).FontPixels(o, *text) << '}';
      firstText = false;
    }
  });
  out << ",\"controls\":[" << controls.str() << "],\"texts\":[" << texts.str() << "]}";
  return out.str();
}

// The three helpers write bare members, so the braces and the commas between them belong here.
std::string ProbeScreen(Scene& scene) {
  std::ostringstream out;
  out << '{';
  Controls(scene, out);
  out << ',';
  Cards(scene, out);
  out << ',';
  State(scene, out);
  out << '}';
  return out.str();
}

}  // namespace tt
