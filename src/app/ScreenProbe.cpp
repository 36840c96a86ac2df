#include "app/ScreenProbe.h"

#include <sstream>
#include <string_view>

#include "app/MenuPageScene.h"
#include "app/MenuPanels.h"
#include "app/ScoreSheetScene.h"
#include "app/TableScene.h"
#include "cards/SeatNames.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/Button.h"
#include "platform/Slider.h"
#include "platform/Text.h"
#include "platform/TextInput.h"
#include "platform/TouchArea.h"
#include "round/GameController.h"
#include "scores/MatchNames.h"
#include "scores/ScoreBoard.h"
#include "seats/PlayerScript.h"

namespace tt {

namespace {

// Where the auto-player lifts a card to: above the play line.
constexpr float kLiftTo = -2.4f;

const std::string_view kControls[] = {
    names::SinglePlayer, names::NameField,  names::NameOK, names::BidSlider, table::BidConfirm, names::ScoreOK,
    names::AdvertClose,  "SettingsButton", "MusicButton", "SoundButton",    "BackButton",      "ExitCancel",
    "LeaveCancel",       names::ResumeMatch,
};

template <class T>
T* Component(Scene& scene, std::string_view name) {
  GameObject* o = scene.Find(name);
  return o ? o->GetComponent<T>() : nullptr;
}

void Controls(Scene& scene, std::ostream& out) {
  out << "\"controls\":{";
  bool first = true;
  for (std::string_view name : kControls) {
    const GameObject* o = scene.Find(name);
    if (!o) continue;
    const Rect r = scene.Ui().ScreenRect(*o);
    out << (first ? "" : ",") << '"' << name << "\":[" << r.x << ',' << r.y << ',' << r.width << ',' << r.height
        << ']';
    first = false;
  }
  out << '}';
}

void Cards(Scene& scene, std::ostream& out) {
  out << "\"cards\":[";
  const auto* engine = Component<GameController>(scene, names::SceneManager);
  const auto* human = Component<PlayerScript>(scene, seats::Player);
  if (engine && human && engine->ct == CardTurn::Player && human->IsBidDone) {
    const Camera& camera = scene.MainCamera();
    bool first = true;
    for (const ObjectRef& card : human->CardsInDeck) {
      const auto* area = card ? card->GetComponent<TouchArea>() : nullptr;
      if (!area || !area->Enabled()) continue;
      const Vec3 at = card->Position();
      const Vec2 from = camera.WorldToScreen({at.x, at.y}), to = camera.WorldToScreen({at.x, kLiftTo});
      out << (first ? "" : ",") << '[' << from.x << ',' << from.y << ',' << to.x << ',' << to.y << ']';
      first = false;
    }
  }
  out << ']';
}

void State(Scene& scene, std::ostream& out) {
  const auto* board = Component<ScoreBoard>(scene, names::GameManager);
  const GameObject* sheet = board ? board->ScoreCardPanel.Get() : nullptr;
  out << "\"sheet\":" << (sheet && sheet->ActiveInHierarchy() && !board->JustShowingScores ? "true" : "false");
  out << ",\"rounds\":" << (board ? board->MatchesPlayed : 0);
  out << ",\"hand\":[";
  if (const auto* human = Component<PlayerScript>(scene, seats::Player)) {
    for (std::size_t i = 0; i < human->CardsInDeck.size(); ++i) {
      const ObjectRef& card = human->CardsInDeck[i];
      out << (i ? "," : "") << '"' << (card ? card->Name() : std::string()) << '"';
    }
  }
  out << ']';
  if (const auto* slider = Component<Slider>(scene, names::BidSlider)) {
    out << ",\"slider\":[" << slider->minValue << ',' << slider->maxValue << ',' << slider->Value() << ']';
  }
}

bool IsControl(const GameObject& o) {
  if (const auto* b = o.GetComponent<Button>(); b && b->Enabled()) return true;
  if (const auto* s = o.GetComponent<Slider>(); s && s->Enabled()) return true;
  const auto* t = o.GetComponent<TextInput>();
  return t && t->Enabled();
}

// A touch at its centre reaches it, or something inside it.
bool Reachable(const Scene& scene, const GameObject& control) {
  for (const GameObject* o = scene.Ui().HitTest(scene.Ui().ScreenRect(control).Centre()); o; o = o->Parent()) {
    if (o == &control) return true;
  }
  return false;
}

void Quoted(std::ostream& out, std::string_view text) {
  out << '"';
  for (char c : text) {
    if (c == '"' || c == '\\') out << '\\';
    out << c;
  }
  out << '"';
}

}  // namespace

std::string ProbeLayout(Scene& scene) {
  std::ostringstream out;
  const ScreenSize screen = scene.Screen();
  out << "{\"screen\":[" << screen.width << ',' << screen.height << "],\"pointScale\":" << screen.pointScale;
  std::ostringstream controls, texts;
  bool firstControl = true, firstText = true;
  scene.Ui().ForEachShown([&](GameObject& o) {
    if (IsControl(o) && Reachable(scene, o)) {
      const Rect r = scene.Ui().ScreenRect(o);
      controls << (firstControl ? "" : ",") << "{\"name\":";
      Quoted(controls, o.Name());
      controls << ",\"rect\":[" << r.x << ',' << r.y << ',' << r.width << ',' << r.height << "]}";
      firstControl = false;
    }
    const auto* text = o.GetComponent<Text>();
    if (text && text->Enabled() && !text->text.empty() && scene.Ui().Opacity(o) > 0) {
      texts << (firstText ? "" : ",") << "{\"name\":";
      Quoted(texts, o.Name());
      texts << ",\"size\":" << scene.Ui().FontPixels(o, *text) << '}';
      firstText = false;
    }
  });
  out << ",\"controls\":[" << controls.str() << "],\"texts\":[" << texts.str() << "]}";
  return out.str();
}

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
