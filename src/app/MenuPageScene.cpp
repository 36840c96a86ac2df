// SPDX-License-Identifier: MIT
#include "app/MenuPageScene.h"

#include <string>

#include "app/ArtNames.h"
#include "app/SceneWidgets.h"
#include "names/SceneNames.h"
#include "platform/scene/Animation.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextInput.h"
#include "scores/LoadingSign.h"
#include "scores/NewMatchQuestion.h"
#include "scores/ScoreBoard.h"

namespace tt {

namespace {

using namespace widgets;

// Builds the menu page and the fade of the match start, and wires both to the ScoreBoard, which
// must exist first. The page's parts are made from the back to the front, since later children are
// drawn over earlier ones: background, title, play buttons, error, name panel, question. Each
// builder gives the board pointers to what it has to show, or binds buttons to its methods, and
// leaves the hidden parts switched off. Small adds a second rectangle for small screens beside the
// first. OpacityClip takes its length from the last key, so the keys must be in order of time and
// not empty.
AnimClip OpacityClip(std::string name, std::vector<AnimKey> keys) {
  AnimClip clip;
  clip.name = std::move(name);
  clip.length = keys.back().time;
  clip.tracks.push_back({AnimProperty::Opacity, std::move(keys)});
  return clip;
}

// Positions are offsets from the middle of the page, and each button is given one for the wide
// screen and one for the small.
void BuildPlayButtons(Scene& scene, GameObject& page, ScoreBoard& board) {
  GameObject& single = MakeButton(scene, std::string(names::SinglePlayer), page,
                                  UiRect::At({0.5f, 0.5f}, {0, 40}, {520, 130}), "Play", art::ButtonAccent);
  Small(single, UiRect::At({0.5f, 0.5f}, {0, 130}, {360, 110}));
  single.GetComponent<Button>()->Bind(board, &ScoreBoard::PlaySP);
  GameObject& online = MakeButton(scene, std::string(names::MultiPlayer), page,
                                  UiRect::At({0.5f, 0.5f}, {0, -120}, {520, 130}), "Online match", art::Button);
  Small(online, UiRect::At({0.5f, 0.5f}, {0, 5}, {360, 110}));
  online.GetComponent<Button>()->Bind(board, &ScoreBoard::PlaySP);
  GameObject& resume = MakeButton(scene, std::string(names::ResumeMatch), page,
                                  UiRect::At({0.5f, 0.5f}, {280, 40}, {520, 130}), "Resume match", art::ButtonAccent);
  Small(resume, UiRect::At({0.5f, 0.5f}, {190, 130}, {360, 110}));
  resume.GetComponent<Button>()->Bind(board, &ScoreBoard::ResumeSP);
  // Hidden at first, as its place overlaps the play button's: centres at 0 and 280 with widths of
  // 520 share 240 units. Whoever shows it has to move the play button aside, and on a small screen
  // too, where centres at 0 and 190 with widths of 360 share 170.
  resume.SetActive(false);
  // Shown only with a game server; made here so that the page's dialogs are drawn over it.
  GameObject& friends = MakeButton(scene, std::string(names::PlayWithFriends), page,
                                   UiRect::At({0.5f, 0.5f}, {275, -120}, {520, 130}), "Play with friends", art::Button);
  Small(friends, UiRect::At({0.5f, 0.5f}, {190, 5}, {360, 110}));
  friends.GetComponent<Button>()->Bind(board, &ScoreBoard::PlaySP);
  friends.SetActive(false);
}

void BuildErrorText(Scene& scene, GameObject& page, ScoreBoard& board) {
  GameObject& error = MakeLabel(scene, std::string(names::ErrorText), page, UiRect::At({0.5f, 0.5f}, {0, -250}, {1000, 60}),
                                "No internet connection. Connect and try again.", 38, {1, 0.55f, 0.5f, 1});
  Small(error, UiRect::At({0.5f, 0.5f}, {0, -100}, {740, 90}));
  // The Text is switched off and not the object, so the Animation beside it stays on an active
  // object.
  error.GetComponent<Text>()->SetEnabled(false);
  auto& anim = error.AddComponent<Animation>();
  // In over a quarter of a second, held until 3 s, gone at 3.5 s, which is also the clip's length.
  anim.clips.push_back(OpacityClip("Show error", {{0, 0}, {0.25f, 1}, {3, 1}, {3.5f, 0}}));
  anim.defaultClip = "Show error";
  board.ErrorText = &error;
}

// Child 0 is the field, whose child 0 shows what was typed. It covers the whole
// page, so the play buttons do not show through the field.
void BuildNamePanel(Scene& scene, GameObject& page, ScoreBoard& board) {
  GameObject& panel = MakeImage(scene, std::string(names::UsernamePanel), page, UiRect::Fill(), art::Felt);
  GameObject& field =
      MakeImage(scene, std::string(names::NameField), panel, UiRect::At({0.5f, 0.5f}, {0, 0}, {700, 100}), art::TextField);
  // Has to be the first thing put in the field, as its place as child 0 is relied on.
  GameObject& shown = MakeLabel(scene, "NameFieldText", field, UiRect::Fill(16), "", 48, Ink);
  auto& input = field.AddComponent<TextInput>();
  input.display = shown.GetComponent<Text>();
  input.focusWhenShown = true;
  // Written from the field's own limit, so the two agree: a maxLength of 12 would start as "0/12".
  // Counter and message share the row under the field without touching: the message runs from -350
  // to 150 and the counter from 150 to 350, together the field's width of 700.
  GameObject& counter = MakeLabel(scene, std::string(names::NameCounter), panel, UiRect::At({0.5f, 0.5f}, {250, -78}, {200, 44}),
                                  "0/" + std::to_string(input.maxLength), 32);
  counter.GetComponent<Text>()->align = TextAlign::Right;
  input.counter = counter.GetComponent<Text>();
  Small(MakeLabel(scene, "NamePrompt", panel, UiRect::At({0.5f, 0.5f}, {0, 130}, {900, 80}), "What is your name?", 56),
        UiRect::At({0.5f, 0.5f}, {0, 130}, {740, 80}));
  GameObject& message = MakeLabel(scene, std::string(names::NameMessage), panel, UiRect::At({0.5f, 0.5f}, {-100, -78}, {500, 44}),
                                  "", 32, Gold);
  message.GetComponent<Text>()->align = TextAlign::Left;
  board.NameMessage = &message;
  GameObject& ok =
      MakeButton(scene, std::string(names::NameOK), panel, UiRect::At({0.5f, 0.5f}, {0, -150}, {360, 110}), "OK", art::ButtonAccent);
  ok.GetComponent<Button>()->Bind(board, &ScoreBoard::SetUserNameButton);
  // The field gets the same button that is bound to the board, so confirming from the field and
  // pressing OK need not be wired apart.
  input.confirm = &ok;
  panel.SetActive(false);
  board.UsernamePanel = &panel;
}

// Over the play buttons and under the menu's other dialogs. Keeping the saved
// match is the main choice; losing it looks like the risk it is.
void BuildNewMatchQuestion(Scene& scene, GameObject& page, ScoreBoard& board) {
  GameObject& shade = MakeImage(scene, std::string(names::NewMatchDialog), page, UiRect::Fill(), art::Dimmer,
                                {0, 0, 0, 0.6f});
  GameObject& box = Small(MakeImage(scene, "NewMatchBox", shade, UiRect::At({0.5f, 0.5f}, {0, 0}, {900, 420}), art::Panel),
                          UiRect::At({0.5f, 0.5f}, {0, 0}, {740, 420}));
  Small(MakeLabel(scene, "NewMatchText", box, UiRect::At({0.5f, 1}, {0, -120}, {800, 160}),
                  "Start a new match? The saved one will be lost.", 52),
        UiRect::At({0.5f, 1}, {0, -120}, {680, 160}));
  // On the page and not on the shade, so the question is not switched off together with the dialog
  // it hides.
  auto& question = page.AddComponent<NewMatchQuestion>();
  question.Dialog = &shade;
  question.Board = &board;
  GameObject& fresh = MakeButton(scene, std::string(names::NewMatchConfirm), box,
                                 UiRect::At({0.5f, 0}, {-200, 100}, {340, 110}), "New match", art::ButtonRisky);
  // The small places keep the pair inside the 740 wide box: centres at -175 and 175 with widths of
  // 310 take 660 units and leave 40 between the buttons.
  Small(fresh, UiRect::At({0.5f, 0}, {-175, 100}, {310, 110})).GetComponent<Button>()->Bind(question, &NewMatchQuestion::NewMatch);
  GameObject& keep = MakeButton(scene, std::string(names::NewMatchKeep), box,
                                UiRect::At({0.5f, 0}, {200, 100}, {340, 110}), "Keep", art::ButtonAccent);
  Small(keep, UiRect::At({0.5f, 0}, {175, 100}, {310, 110})).GetComponent<Button>()->Bind(question, &NewMatchQuestion::Keep);
  shade.SetActive(false);
}

}  // namespace

// Has to run before BuildMenuPanels, which looks the page up by name, adds the rest of the menu to
// it and moves the name panel over the menu bar.
GameObject& BuildMenuPage(Scene& scene, ScoreBoard& board) {
  // Order 20 lies under the fade's 100, so the fade covers the whole page.
  GameObject& page = MakeCanvas(scene, std::string(names::MenuPage), 20);
  MakeImage(scene, "MenuBackground", page, UiRect::Fill(), art::Felt);
  Small(MakeImage(scene, "MenuTitle", page, UiRect::At({0.5f, 1}, {0, -230}, {900, 260}), art::Title),
        UiRect::At({0.5f, 1}, {0, -80}, {450, 130}));
  BuildPlayButtons(scene, page, board);
  BuildErrorText(scene, page, board);
  BuildNamePanel(scene, page, board);
  BuildNewMatchQuestion(scene, page, board);
  return page;
}

void BuildFade(Scene& scene, ScoreBoard& board) {
  GameObject& canvas = MakeCanvas(scene, "Fade", 100);
  GameObject& fade = MakeImage(scene, std::string(names::TransImg), canvas, UiRect::Fill(), art::Dimmer, {0, 0, 0, 1});
  // The colour is full black and the rectangle's alpha hides it; the clips below move that opacity
  // between 0 and 1.
  fade.GetComponent<UiRect>()->alpha = 0;
  auto& anim = fade.AddComponent<Animation>();
  anim.clips.push_back(OpacityClip(std::string(clips::FadeIn), {{0, 0}, {0.1f, 1}}));
  anim.clips.push_back(OpacityClip(std::string(clips::FadeOut), {{0, 1}, {0.4f, 0}}));
  // Dark after 0.4 s and held so until 5.3 s. Like the clip for fading in it ends at full opacity,
  // so the screen stays covered until FadeOut brings it back to 0.
  anim.clips.push_back(OpacityClip(std::string(clips::LoadingMultiplayer), {{0, 0}, {0.4f, 1}, {5.3f, 1}}));
  board.TransImg = &fade;
  // On the fade, so it fades in and out with it, and on a panel of its own,
  // so it reads over whatever the fade half hides.
  GameObject& sign = MakeImage(scene, "FindingPlayersPanel", fade, UiRect::At({0.5f, 0.5f}, {0, 0}, {820, 240}),
                               art::Panel);
  Small(sign, UiRect::At({0.5f, 0.5f}, {0, 0}, {740, 240}));
  Small(MakeLabel(scene, std::string(names::FindingPlayers), sign, UiRect::At({0.5f, 0.5f}, {0, 35}, {760, 90}),
                  "Finding players...", 60, Paper),
        UiRect::At({0.5f, 0.5f}, {0, 35}, {700, 90}));
  // On the canvas and not on the sign, which starts switched off. It is given the fade's Animation
  // and the name of the long clip, so it can tell that clip from the two short ones.
  auto& loading = canvas.AddComponent<LoadingSign>();
  loading.fade = &anim;
  loading.clip = std::string(clips::LoadingMultiplayer);
  loading.sign = &sign;
  // The dots stand at -60, 0 and 60 under the words; at 34 wide they leave 26 between them.
  for (int i = 0; i < 3; ++i) {
    loading.dots.push_back(&MakeImage(scene, "FindingPlayersDot" + std::to_string(i + 1), sign,
                                      UiRect::At({0.5f, 0.5f}, {-60.0f + 60 * static_cast<float>(i), -55}, {34, 34}),
                                      art::Dot, Gold));
  }
  sign.SetActive(false);
}

}  // namespace tt
