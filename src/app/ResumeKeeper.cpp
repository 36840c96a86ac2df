// SPDX-License-Identifier: MIT
#include "app/ResumeKeeper.h"

#include "app/ArtNames.h"
#include "app/SceneWidgets.h"
#include "cards/CardNames.h"
#include "cards/LoadCards.h"
#include "menus/UIScript.h"
#include "model/CardCode.h"
#include "model/Match.h"
#include "motion/CardsAnim.h"
#include "names/SceneNames.h"
#include "names/SeatNames.h"
#include "platform/devices/SeededRandom.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/UiRect.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "prefs/PrefKeys.h"
#include "prefs/Preferences.h"
#include "round/GameController.h"
#include "round/TableModel.h"
#include "scores/NewMatchQuestion.h"
#include "scores/ScoreBoard.h"
#include "seats/BotAI.h"
#include "seats/Coach.h"
#include "seats/PlayerScript.h"

namespace tt {

namespace {

constexpr std::array<std::string_view, 4> RecordKeys{prefs::RoundsWon, prefs::RoundsLose, prefs::MatchesWon,
                                                     prefs::MatchesLose};
// Play moves aside for "Resume match" while a saved match waits.
constexpr Vec2 PlayAlone{0, 40};
constexpr Vec2 PlayBeside{-280, 40};
// On a small screen, where the buttons are narrower.
constexpr Vec2 SmallPlayAlone{0, 130};
constexpr Vec2 SmallPlayBeside{-190, 130};

// The table's components, looked up once per use: nothing leaves the scene meanwhile.
struct Table {
  ScoreBoard* board = nullptr;
  GameController* engine = nullptr;
  LoadCards* dealer = nullptr;
  PlayerScript* human = nullptr;
  std::array<BotAI*, 3> bots{};
  UIScript* ui = nullptr;

  bool Whole() const {
    return board && engine && dealer && human && bots[0] && bots[1] && bots[2] && ui;
  }
};

template <class T>
T* ComponentOn(const Scene& scene, std::string_view name) {
  GameObject* object = scene.FindAny(name);
  return object ? object->GetComponent<T>() : nullptr;
}

Table FindTable(const Scene& scene) {
  Table t;
  t.board = ComponentOn<ScoreBoard>(scene, names::GameManager);
  t.ui = ComponentOn<UIScript>(scene, names::GameManager);
  t.engine = ComponentOn<GameController>(scene, names::SceneManager);
  t.dealer = ComponentOn<LoadCards>(scene, names::SceneManager);
  t.human = ComponentOn<PlayerScript>(scene, seats::Player);
  for (std::size_t i = 0; i < t.bots.size(); ++i) t.bots[i] = ComponentOn<BotAI>(scene, seats::BySeatNumber[i + 1]);
  return t;
}

std::vector<std::string> CardNames(const std::vector<ObjectRef>& hand) {
  std::vector<std::string> names;
  for (const ObjectRef& card : hand) {
    if (card) names.push_back(card->Name());
  }
  return names;
}

// The seat's backs as its bid left them: those it has lost by the time it
// holds this many cards gone, the rest gathered at the seat rather than left
// where the deal made them, over the table.
void SetBacks(BotAI& bot, int held) {
  auto* backs = bot.Object().GetComponent<CardsAnim>();
  if (!backs) return;
  for (auto [gone, below] : {std::pair{&backs->Back1, 3}, std::pair{&backs->Back3, 2}}) {
    if (held < below && *gone) (*gone)->Destroy();
  }
  backs->AnimateNow = true;
}

// Every seat's hand as card names, in seat order.
std::vector<std::vector<std::string>> HandNames(const model::Match& match) {
  std::vector<std::vector<std::string>> hands(model::Seats);
  for (model::Seat seat = 0; seat < model::Seats; ++seat) {
    for (const model::CardCode card : match.hand(seat)) hands[seat].emplace_back(model::CardName(card));
  }
  return hands;
}

// Each earlier round's scores as the sheet holds them.
std::vector<std::array<float, 4>> ScoredRounds(const model::Match& match) {
  const model::MatchState& s = match.state();
  std::vector<std::array<float, 4>> rounds;
  for (int round = 0; round < s.roundsScored; ++round) {
    std::array<float, 4> scores{};
    // A round's score in tenths over ten is the very float its round score makes.
    for (std::size_t seat = 0; seat < 4; ++seat) scores[seat] = static_cast<float>(s.scores[round][seat]) / 10.0f;
    rounds.push_back(scores);
  }
  return rounds;
}

// The hands the table has dealt, still its seats' children: the match as it
// will be once the seats take them up, at the same moment of the round.
model::Match DealtAsOnTable(const model::Match& match, const Scene& scene) {
  std::array<model::HandCards, model::Seats> hands;
  for (std::size_t seat = 0; seat < hands.size(); ++seat) {
    const GameObject* holder = scene.FindAny(seats::BySeatNumber[seat]);
    for (int i = 0; holder && i < holder->ChildCount(); ++i) {
      if (const auto code = model::CodeOf(holder->Child(i).Name())) hands[seat].Insert(*code);
    }
  }
  model::Match dealt = match;
  NoDraws none;
  dealt.DealThese(hands, none);
  return dealt;
}

}  // namespace

ResumeKeeper::ResumeKeeper(std::unique_ptr<SaveSlot> slot) : slot_(std::move(slot)) { Load(); }

std::string ResumeKeeper::SavePathFor(const std::string& prefsPath) { return prefsPath + ".match"; }

void ResumeKeeper::AddExtra(std::string key, std::function<std::string()> state) {
  extras_.emplace_back(std::move(key), std::move(state));
}

void ResumeKeeper::Refuse(std::string_view why) {
  if (!pending_) return;
  pending_.reset();
  if (slot_) slot_->MoveAside(why);
  if (scene_) ShowResumeButton(false);
}

void ResumeKeeper::Load() {
  if (!slot_) return;
  const std::optional<std::string> text = slot_->Read();
  if (!text) return;
  saves::SaveParse parsed = saves::ParseSave(*text);
  if (parsed.save && !SeededRandom().Restore(parsed.save->random)) {
    parsed.error = "the random generator's state is damaged";
    parsed.save.reset();
  }
  if (!parsed.save) {
    slot_->MoveAside(parsed.error);
    return;
  }
  pending_ = std::move(parsed.save);
}

void ResumeKeeper::Wire(Scene& scene) {
  scene_ = &scene;
  resuming_.reset();
  const Table t = FindTable(scene);
  if (!t.Whole()) return;
  t.board->keep.FreshMatch = [this] { Forget(); };
  t.board->keep.Resume = [this] { return Resume(); };
  t.board->keep.RoundDealt = [this] { Save(); };
  t.board->keep.Counts = [this](std::string_view key) { return Counts(key); };
  t.board->keep.MatchEnded = [this] { Forget(); };
  if (GameObject* page = scene.FindAny(names::MenuPage)) {
    Ref<NewMatchQuestion> question(page->GetComponent<NewMatchQuestion>());
    t.board->keep.MayStartFresh = [this, question](GameObject* pressed) {
      NewMatchQuestion* q = question.Get();
      return !q || q->MayStart(pressed, pending_.has_value());
    };
  }
  t.ui->MatchLeft = [this] { Forget(); };
  t.engine->safePoints.TrickGathered = [this] { Save(); };
  t.human->HandSorted = [this] { HandsSorted(); };
  ShowResumeButton(pending_.has_value());
  if (pending_) {
    const model::MatchState& match = pending_->match.state();
    scene.Device().log->Write("A saved match waits on the menu: round " + std::to_string(match.round) + ", " +
                              std::to_string(match.tricksPlayed) + " tricks gathered");
  }
}

void ResumeKeeper::ShowResumeButton(bool shown) {
  GameObject* resume = scene_->FindAny(names::ResumeMatch);
  GameObject* play = scene_->FindAny(names::SinglePlayer);
  if (!resume || !play) return;
  resume->SetActive(shown);
  // While a match waits, resuming it is the main choice.
  if (auto* image = play->GetComponent<Image>()) image->picture = shown ? art::Button : art::ButtonAccent;
  if (auto* caption = play->ChildCount() > 0 ? play->Child(0).GetComponent<Text>() : nullptr) {
    caption->color = shown ? widgets::Paper : widgets::Ink;
  }
  if (auto* rect = play->GetComponent<UiRect>()) {
    rect->anchoredPosition = shown ? PlayBeside : PlayAlone;
    if (rect->compact) rect->compact->anchoredPosition = shown ? SmallPlayBeside : SmallPlayAlone;
  }
}

std::optional<std::string> ResumeKeeper::Resume() {
  const Table t = FindTable(*scene_);
  if (!pending_ || !t.Whole()) return std::nullopt;
  const saves::SavedMatch& save = *pending_;
  const model::MatchState& match = save.match.state();
  Services& device = scene_->Device();
  device.random->Restore(save.random);
  if (device.prefs->GetInt(prefs::LastMatchPlayer) != match.firstLeader) {
    device.prefs->SetInt(prefs::LastMatchPlayer, match.firstLeader);
  }
  if (save.online) t.ui->ResumedNames.assign(save.names.begin() + 1, save.names.end());
  t.dealer->PresetHands = HandNames(save.match);
  t.engine->resumeAt = RoundResume{match};
  t.board->RestoreRounds(ScoredRounds(save.match));
  if (Slider* slider = t.ui->BidSlider.Get()) {
    slider->SetValue(save.slider);
    // The table is still switched off, so the slider's own notice finds no
    // shown slider to read: the bid the panel shows must be the knob's.
    if (Text* shown = t.ui->BidValue.Get()) shown->text = std::to_string(static_cast<int>(slider->Value()));
  }
  // The coach's count also seeds its next hint, which is then the one it would have given.
  t.board->HintsUsed = save.hints;
  if (auto* coach = t.human->Object().GetComponent<Coach>()) coach->HintsGiven = save.hints;
  baseline_ = save.counters;
  resuming_ = std::move(pending_);
  pending_.reset();
  return std::string(resuming_->online ? names::MultiPlayer : names::SinglePlayer);
}

// The seats take up their hands at the start of every round, resumed or not;
// a resumed round's bids and tricks are theirs again only then.
void ResumeKeeper::HandsSorted() {
  if (!resuming_) return Save();
  const saves::SavedMatch save = std::move(*resuming_);
  resuming_.reset();
  if (save.match.state().tricksPlayed > 0) ApplySeats(save);
  const Table t = FindTable(*scene_);
  std::string hand;
  if (t.human) {
    for (const std::string& card : CardNames(t.human->CardsInDeck)) hand += ' ' + card;
  }
  scene_->Device().log->Write("Resumed the saved match at round " + std::to_string(save.match.round()) +
                              "; your hand:" + hand);
}

void ResumeKeeper::ApplySeats(const saves::SavedMatch& save) {
  const Table t = FindTable(*scene_);
  if (!t.Whole()) return;
  t.human->IsBidDone = true;
  for (BotAI* bot : t.bots) {
    bot->IsBetSet = true;
    SetBacks(*bot, model::TricksPerRound - save.match.state().tricksPlayed);
  }
  // The bids and tricks won the engine shows from the match it took up.
}

void ResumeKeeper::Save() {
  if (!slot_ || !scene_ || !FindTable(*scene_).Whole()) return;
  // A match at a server's table is the server's to keep; its ticket takes it back.
  if (FindTable(*scene_).engine->Online()) return;
  saves::SavedMatch save = Capture();
  baseline_ = save.counters;
  for (const auto& [key, state] : extras_) save.extras.emplace_back(key, state());
  slot_->Write(saves::FormatSave(save));
  ++savesWritten_;
}

saves::SavedMatch ResumeKeeper::Capture() const {
  const Table t = FindTable(*scene_);
  const PreferenceStore& store = *scene_->Device().prefs;
  saves::SavedMatch save;
  save.online = t.board->PlayModeName != names::SinglePlayer;
  for (std::size_t seat = 0; seat < 4; ++seat) {
    const Text* name = seat < t.board->SheetNames.size() ? t.board->SheetNames[seat].Get() : nullptr;
    save.names[seat] = name && !name->text.empty() ? name->text : std::string(seats::BySeatNumber[seat]);
  }
  for (std::size_t i = 0; i < RecordKeys.size(); ++i) save.counters[i] = prefs::Counter(store, RecordKeys[i]);
  if (const Slider* slider = t.ui->BidSlider.Get()) save.slider = slider->Value();
  save.hints = t.board->HintsUsed;
  const model::Match& match = t.engine->Model();
  // Between the sheet and the sort the new hands are the seats' children, not yet taken up.
  save.match = match.phase() == model::Phase::Dealing ? DealtAsOnTable(match, *scene_) : match;
  save.random = scene_->Device().random->State();
  return save;
}

// A round counted under a key before the program stopped has raised that
// key's pair (won or lost) since the save the round was resumed from.
bool ResumeKeeper::Counts(std::string_view key) const {
  if (!baseline_) return true;
  const std::size_t first = key == prefs::RoundsWon || key == prefs::RoundsLose ? 0 : 2;
  const PreferenceStore& store = *scene_->Device().prefs;
  // Wide enough for two counters at their greatest.
  const std::int64_t now =
      std::int64_t{prefs::Counter(store, RecordKeys[first])} + prefs::Counter(store, RecordKeys[first + 1]);
  return now <= std::int64_t{(*baseline_)[first]} + (*baseline_)[first + 1];
}

void ResumeKeeper::Forget() {
  pending_.reset();
  resuming_.reset();
  baseline_.reset();
  if (slot_) slot_->Remove();
}

}  // namespace tt
