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
#include "platform/Slider.h"
#include "platform/TouchArea.h"
#include "platform/UiSystem.h"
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
  const GameObject* focus = scene.Ui().KeyFocus();
  const GameObject* chosen = scene.Ui().WorldFocus();
  out << ",\"keyFocus\":\"" << (focus ? focus->Name() : std::string()) << "\",\"chosen\":\""
      << (chosen ? chosen->Name() : std::string()) << '"';
  if (const auto* slider = Component<Slider>(scene, names::BidSlider)) {
    out << ",\"slider\":[" << slider->minValue << ',' << slider->maxValue << ',' << slider->Value() << ']';
  }
}

}  // namespace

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
