// SPDX-License-Identifier: MIT
#include "app/MenuPanels.h"

#include "app/SceneWidgets.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/ArtNames.h"
#include "app/MenuPageScene.h"
#include "app/TableScene.h"
#include "app/art/GameArt.h"
#include "menus/Announcer.h"
#include "menus/BidKeys.h"
#include "menus/CardBackSelector.h"
#include "menus/LastTrickView.h"
#include "menus/PanelToggle.h"
#include "menus/PlayOptions.h"
#include "menus/TextPages.h"
#include "menus/UIScript.h"
#include "names/SceneNames.h"
#include "names/SeatNames.h"
#include "platform/scene/Animation.h"
#include "platform/scene/UiRect.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/FocusRing.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/WorldAnchor.h"
#include "round/GameController.h"
#include "scores/ScoreBoard.h"
#include "seats/Coach.h"
#include "services/DesktopShareBridge.h"
#include "services/HouseAdvertView.h"
#include "services/Loadads.h"
#include "services/ShareAndRate.h"

namespace tt {
namespace {

using widgets::Gold;
using widgets::Paper;
using widgets::Small;
// Adds the menu bar with its panels, the table's controls, the notes, the adverts and the focus
// ring to a scene that already has its manager and menu page. The UIScript on the manager is the
// meeting point: builders store their panels and labels in it and bind buttons to its methods. The
// order of calls matters, since the menu binds to the share note, the last trick and the announcer
// read the name labels, and later children are drawn over earlier ones. The engine, the seats, the
// coach and the bid slider may be missing, and what depends on them is then left out. Small gives
// an element its second place, for small screens.
constexpr Color Shade{0, 0, 0, 0.6f};
constexpr Color White{1, 1, 1, 1};

// Canvases over the menu page and the table: the share note, then an advert over all.
constexpr int NoteCanvasOrder = 150;
// Both this and the notes lie above the match start's fade, whose canvas has order 100, so the
// fade does not darken them.
constexpr int AdvertCanvasOrder = 200;
// The ring of the key focus goes over everything, adverts too.
constexpr int FocusRingOrder = 250;
// Over the table's own canvas and its score strip, under the score sheet.
constexpr int TableControlsOrder = 30;

// The rules of play in three pages, which a phone shows one at a time.
constexpr std::string_view RulesStart =
    "The deal: all 52 cards, 13 to each of the four seats. Spades are trumps.\n\n"
    "Bidding: each seat says how many of the 13 tricks it will take. Set your bid on "
    "the slider and press Bid (or Enter).\n\n"
    "The numbers at each seat: Bid is the tricks the seat said it would take, Won the "
    "tricks it has taken so far in this round.";
// Each of the three texts is shown alone as a page and also joined to the others with a blank line
// between, so each has to read well both ways.
constexpr std::string_view RulesPlay =
    "Playing: the first seat of the round leads the first trick, and the winner of each "
    "trick leads the next. Drag a card up onto the table to play it. You must follow the "
    "suit led, and beat the best card of that suit when you can, unless the trick has "
    "been trumped. Without the suit led you must play a spade if you hold one. Cards you "
    "may not play are drawn dim: reach for one and it shakes and says why, as in "
    "\"Play a heart that beats the ten\".\n\n"
    "Winning a trick: the highest spade takes it; with no spade on it, the highest card "
    "of the suit led. The card that takes it glows until the trick is gathered.";
constexpr std::string_view RulesScoring =
    "Scoring, in tenths: take at least your bid and score the bid plus a tenth for each "
    "extra trick (bid 3, take 5: 3.2); take fewer and lose your bid (bid 4, take 2: -4). "
    "Five rounds make a match, and the highest total wins it.";

constexpr std::string_view CreditsText =
    "Trick Table\n\n"
    "Game, cards, sounds and music made for Trick Table\n"
    "Lettering: DejaVu fonts\n"
    "Copyright (c) 2026-2027 The Trick Table developers\n"
    "Free software under the MIT licence\n\n"
    "Thank you for playing!";


// Keeps one component of a kind on an object. BuildMenu and BuildMenuPanels both ask the manager
// for PlayOptions this way, and must get the same one for the captions and the repainting to
// belong together.
template <class T>
T& GetOrAdd(GameObject& object) {
  if (T* found = object.GetComponent<T>()) return *found;
  return object.AddComponent<T>();
}

// Small makers for the elements the panels are made of.
struct Maker {
  // Held by reference: the scene has to outlive the Maker, while the Maker itself is a local of
  // BuildMenuPanels and must not be captured by a callback.
  Scene& scene;

  GameObject& Canvas(std::string name, int order) const { return widgets::MakeCanvas(scene, std::move(name), order); }
  GameObject& Rect(std::string name, GameObject& parent, const UiRect& rect) const {
    return widgets::MakeRect(scene, std::move(name), parent, rect);
  }
  // The picture's type is written with its namespace because, inside Maker, the plain name means
  // this method; Button is in the same position.
  GameObject& Picture(std::string name, GameObject& parent, const UiRect& rect, const tt::Picture& picture,
                      Color color = White) const {
    return widgets::MakeImage(scene, std::move(name), parent, rect, picture, color);
  }
  GameObject& Label(std::string name, GameObject& parent, const UiRect& rect, std::string_view text,
                    float size, Color color = Paper, TextAlign align = TextAlign::Centre) const {
    GameObject& o = widgets::MakeLabel(scene, std::move(name), parent, rect, text, size, color);
    o.GetComponent<Text>()->align = align;
    return o;
  }
  GameObject& Button(std::string name, GameObject& parent, const UiRect& rect, std::string_view caption,
                     const tt::Picture& picture = art::Button, float size = 40) const {
    return widgets::MakeButton(scene, std::move(name), parent, rect, caption, picture, size);
  }
  // A full-screen shade that keeps touches off what lies under it, holding a framed box.
  GameObject& Dialog(std::string name, GameObject& parent, Vec2 boxSize, GameObject*& box) const {
    // The name is copied and not moved, since the box's name is made from it on the next line.
    // Callers fill the box but show and hide the returned shade, which takes the box along with
    // it.
    GameObject& shade = Picture(name, parent, UiRect::Fill(), art::Dimmer, Shade);
    box = &Picture(name + "Box", shade, UiRect::At({0.5f, 0.5f}, {0, 0}, boxSize), art::Panel);
    shade.SetActive(false);
    return shade;
  }
};

// The object must already carry a Button, as those from Maker::Button do; there is no check for
// one.
template <class T>
void Bind(GameObject& button, T& target, void (T::*operation)()) {
  button.GetComponent<tt::Button>()->Bind(target, operation);
}

// Makes either direction of a fade. Fading in has no Active track, so the object must be switched
// on by whoever plays the clip. Fading out switches the object off by itself: with 0.25 s it is
// kept on until 0.2475 s and is off at 0.25 s.
AnimClip FadeClip(std::string name, bool in, float seconds = 0.25f) {
  AnimClip clip{std::move(name), seconds, {}};
  clip.tracks.push_back({AnimProperty::Opacity, {{0, in ? 0.0f : 1.0f}, {seconds, in ? 1.0f : 0.0f}}});
  // Shown to the last moment of the clip, then switched off.
  if (!in) clip.tracks.push_back({AnimProperty::Active, {{0, 1}, {seconds * 0.99f, 1}, {seconds, 0}}});
  return clip;
}

// Both directions take the same pair of heights: fromY is the hidden end and toY the resting one.
// For the settings tray, 522 and 562 mean a rise of 40 when opening and the same way back when
// closing.
AnimClip SlideClip(std::string name, bool in, float fromY, float toY, float seconds = 0.25f) {
  AnimClip clip = FadeClip(std::move(name), in, seconds);
  clip.tracks.push_back({AnimProperty::PositionY, {{0, in ? fromY : toY}, {seconds, in ? toY : fromY}}});
  return clip;
}

// The row of buttons along the foot of the menu.
struct MenuBar {
  // The order of these fields is the order of the entries in BuildMenuBar, which fills them by
  // position. Swapping two here would bind the wrong actions without a compile error.
  GameObject* settings;
  GameObject* cardBacks;
  GameObject* records;
  GameObject* rules;
  GameObject* credits;
  GameObject* share;
  GameObject* rate;
  GameObject* exit;
};

MenuBar BuildMenuBar(const Maker& m, GameObject& menu) {
  // Object name and caption of each button, from left to right. A new entry also needs a field in
  // MenuBar and its place in the list returned below.
  const std::vector<std::pair<std::string, std::string>> entries{
      {"SettingsButton", "Settings"}, {"CardBacksButton", "Card backs"}, {"RecordsButton", "Records"},
      {"HowToPlayButton", "How to play"}, {"CreditsButton", "Credits"}, {"ShareButton", "Share"},
      {"RateButton", "Rate us"}, {"ExitButton", "Exit"}};
  constexpr float width = 205;
  constexpr float gap = 18;
  // Centres the row whatever the number of entries. Eight buttons with a step of 205 + 18 = 223
  // start at -780.5 and end at 780.5.
  const float first = -(static_cast<float>(entries.size()) - 1) * (width + gap) / 2;
  // On a small screen, two rows of four.
  constexpr float smallWidth = 180;
  constexpr float smallGap = 12;
  constexpr std::size_t perRow = 4;
  std::vector<GameObject*> made;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const float x = first + static_cast<float>(i) * (width + gap);
    // Columns run from -1.5 to 1.5 and are 192 units apart. Entry 5, for example, is column 1 of
    // the lower row: -0.5 * 192 = -96, at height 70.
    const float column = static_cast<float>(i % perRow) - (perRow - 1) / 2.0f;
    const float row = i < perRow ? 178.0f : 70.0f;
    // Small hands back the object it was given, so the pointer kept is the button's own.
    made.push_back(&Small(m.Button(entries[i].first, menu, UiRect::At({0.5f, 0}, {x, 90}, {width, 96}),
                                   entries[i].second, art::Button, 34),
                          UiRect::At({0.5f, 0}, {column * (smallWidth + smallGap), row}, {smallWidth, 96})));
  }
  return {made[0], made[1], made[2], made[3], made[4], made[5], made[6], made[7]};
}

// The look of the cards and the pace of play, a button each under the audio
// switches; each caption says what is chosen. On a small screen they are two
// by two, so that the tray fits over the menu's two rows with every button a
// finger tall and the play buttons above it left clear.
void BuildPlayOptionRows(const Maker& m, GameObject& tray, PlayOptions& options) {
  // Each row holds the button's name, the method its press calls and the member that is to hold
  // its caption, so the loop can treat all the options alike.
  const struct {
    const char* name;
    void (PlayOptions::*flip)();
    Ref<Text> PlayOptions::*caption;
  } rows[] = {{"FourColourButton", &PlayOptions::FourColourSwitch, &PlayOptions::FourColourCaption},
              {"LargeIndexButton", &PlayOptions::LargeIndexSwitch, &PlayOptions::LargeIndexCaption},
              {"PaceButton", &PlayOptions::PaceSwitch, &PlayOptions::PaceCaption},
              {"SpeechButton", &PlayOptions::SpeechSwitch, &PlayOptions::SpeechCaption}};
  // From the top of the tray, 88 apart: -265, -353, -441 and -529, with 12 between buttons 76
  // high. The next step, -617, is where BuildSettingsTray puts the opponents' button, so a fifth
  // row would need that button moved.
  float y = -265;
  int i = 0;
  for (const auto& row : rows) {
    GameObject& button = m.Button(row.name, tray, UiRect::At({0.5f, 1}, {0, y}, {320, 76}), "", art::Button, 28);
    // Measured from the foot of the tray: options 0 and 1 at height 170, 2 and 3 at 64, leaving 10
    // between buttons in both directions. A fifth would fall on top of the third, since every
    // index from 2 on gets the lower row.
    const Vec2 small{i % 2 == 0 ? -180.0f : 180.0f, i < 2 ? 170.0f : 64.0f};
    Small(button, UiRect::At({0.5f, 0}, small, {350, 96}));
    Bind(button, options, row.flip);
    // The caption is the button's first child. It is made empty above, and PlayOptions gets hold
    // of it here so that it can write the choice.
    options.*row.caption = button.Child(0).GetComponent<Text>();
    y -= 88;
    ++i;
  }
}

// The music and sound switches, the play options and the opponents' level, in
// a tray that rises over the settings button.
GameObject& BuildSettingsTray(const Maker& m, GameObject& menu, UIScript& ui, PlayOptions& options, float x) {
  // The x passed in is that of the settings button, so on a wide screen the tray stands over it.
  // Its foot is at 562 - 382 = 180, clear of the bar's top at 138; the small tray's foot is at
  // 240, over the upper row's top at 226.
  auto& tray = m.Picture("SettingsPanel", menu, UiRect::At({0.5f, 0}, {x, 562}, {360, 764}), art::Panel);
  // Over the two rows of the small screen's bar, wide and low: the audio
  // switches, the opponents' level and Close along the top, the play options beneath.
  Small(tray, UiRect::At({0.5f, 0}, {0, 440}, {740, 400}));
  auto& animation = tray.AddComponent<Animation>();
  animation.clips.push_back(SlideClip(std::string(clips::SettingAnimOpen), true, 522, 562));
  animation.clips.push_back(SlideClip(std::string(clips::SettingAnimClose), false, 522, 562));
  // Made from a picture and a Button, not with Maker::Button, so the object has no caption and its
  // Image is the switch's whole look. The same goes for the sound switch.
  auto& music = m.Picture("MusicButton", tray, UiRect::At({0.5f, 1}, {-65, -90}, {110, 110}), art::MusicOn);
  music.AddComponent<Button>().Bind(ui, &UIScript::MusicSwitch);
  auto& sound = m.Picture("SoundButton", tray, UiRect::At({0.5f, 1}, {65, -90}, {110, 110}), art::SoundOn);
  sound.AddComponent<Button>().Bind(ui, &UIScript::SFXSwitch);
  Small(music, UiRect::At({0.5f, 1}, {-290, -70}, {110, 110}));
  Small(sound, UiRect::At({0.5f, 1}, {-160, -70}, {110, 110}));
  Small(m.Label("MusicLabel", tray, UiRect::At({0.5f, 1}, {-65, -180}, {130, 50}), "Music", 34, Paper),
        UiRect::At({0.5f, 1}, {-290, -150}, {130, 44}));
  Small(m.Label("SoundLabel", tray, UiRect::At({0.5f, 1}, {65, -180}, {130, 50}), "Sound", 34, Paper),
        UiRect::At({0.5f, 1}, {-160, -150}, {130, 44}));
  BuildPlayOptionRows(m, tray, options);
  // Under the play options; on a small screen in the top row, its caption on two lines.
  auto& opponents = m.Button("OpponentsButton", tray, UiRect::At({0.5f, 1}, {0, -617}, {320, 76}),
                             "Opponents: Normal", art::Button, 26);
  Small(opponents, UiRect::At({0.5f, 1}, {40, -70}, {230, 96}));
  Bind(opponents, ui, &UIScript::OpponentsSwitch);
  // Kept so that the caption can follow the level; the text given above is what stands there until
  // it is written again.
  ui.OpponentsLabel = opponents.Child(0).GetComponent<Text>();
  // Its own way out, the same toggle as the settings button.
  auto& close = m.Button("SettingsClose", tray, UiRect::At({0.5f, 0}, {0, 48}, {200, 66}), "Close", art::Button, 32);
  Small(close, UiRect::At({0.5f, 1}, {265, -70}, {190, 96}));
  Bind(close, ui, &UIScript::SettingOptions);
  // These are the images that go with the on and off pictures WireSounds gives to the same
  // UIScript.
  ui.MusicButton = music.GetComponent<Image>();
  ui.SoundButton = sound.GetComponent<Image>();
  tray.SetActive(false);
  return tray;
}

// Stay calls the same HideWarning as the Keep playing button of the leave dialog, so a change to
// that method is felt in both dialogs.
GameObject& BuildExitDialog(const Maker& m, GameObject& menu, UIScript& ui) {
  GameObject* box = nullptr;
  auto& dialog = m.Dialog("Warning", menu, {900, 460}, box);
  Small(*box, UiRect::At({0.5f, 0.5f}, {0, 0}, {740, 460}));
  Small(m.Label("WarningText", *box, UiRect::At({0.5f, 1}, {0, -130}, {800, 140}), "Leave Trick Table?", 60, Paper),
        UiRect::At({0.5f, 1}, {0, -130}, {680, 140}));
  // Staying is the main choice; leaving looks like the risk it is.
  auto& exit = m.Button("ExitConfirm", *box, UiRect::At({0.5f, 0}, {-200, 100}, {340, 110}), "Exit", art::ButtonRisky);
  Bind(Small(exit, UiRect::At({0.5f, 0}, {-175, 100}, {310, 110})), ui, &UIScript::ExitGame);
  auto& stay = m.Button("ExitCancel", *box, UiRect::At({0.5f, 0}, {200, 100}, {340, 110}), "Stay", art::ButtonAccent);
  Bind(Small(stay, UiRect::At({0.5f, 0}, {175, 100}, {310, 110})), ui, &UIScript::HideWarning);
  return dialog;
}

GameObject& BuildCardBackPanel(const Maker& m, GameObject& menu, UIScript& ui, CardBackSelector& selector) {
  GameObject* box = nullptr;
  auto& panel = m.Dialog("ShoppingPanel", menu, {1300, 820}, box);
  Small(*box, UiRect::Fill(20));
  auto& animation = panel.AddComponent<Animation>();
  // An opening clip alone; there is none for closing, so nothing here fades the panel out.
  animation.clips.push_back(FadeClip("ShopOpen", true, 0.2f));
  animation.defaultClip = "ShopOpen";
  Small(m.Label("ShopTitle", *box, UiRect::At({0.5f, 1}, {0, -80}, {1100, 90}), "Choose your card backs", 60, Paper),
        UiRect::At({0.5f, 1}, {0, -60}, {700, 80}));
  // The first designs have a method each, in order of design number; any beyond them go through
  // SelectDesign in the loop below.
  const std::vector<void (CardBackSelector::*)()> choose{
      &CardBackSelector::SelectPreLoadedCard, &CardBackSelector::SelectFirstCard,
      &CardBackSelector::SelectSecondCard};
  // The selector may have been on the manager already, so its lists are emptied first. Afterwards
  // place i in both lists belongs to design i, which would not hold with old entries in front.
  selector.CardButton.clear();
  selector.CardPlayImages.clear();
  // Side by side, centred, as many as there are designs: more than three
  // stand closer and smaller.
  const float spacing = std::min(360.0f, 1080.0f / CardBackSelector::Designs);
  const float k = spacing / 360;
  for (int i = 0; i < CardBackSelector::Designs; ++i) {
    // Centred around 0: three designs stand at -360, 0 and 360. The small screen uses two thirds
    // of that, so -240, 0 and 240.
    const float x = (static_cast<float>(i) - static_cast<float>(CardBackSelector::Designs - 1) / 2) * spacing;
    const std::string n = std::to_string(i);
    auto& design = m.Picture("Design" + n, *box, UiRect::At({0.5f, 0.5f}, {x, 20}, {245 * k, 350 * k}), art::Back(i));
    Small(design, UiRect::At({0.5f, 0.5f}, {x * 2 / 3, 40}, {180 * k, 257 * k}));
    auto& mark = m.Picture("Design" + n + "Mark", *box, UiRect::At({0.5f, 0.5f}, {x, -230}, {90, 90}),
                           art::DesignNotChosen);
    Small(mark, UiRect::At({0.5f, 0.5f}, {x * 2 / 3, -145}, {70, 70}));
    // The picture, its mark and the space between them choose the design.
    auto& tile = m.Rect("Design" + n + "Tile", *box, UiRect::At({0.5f, 0.5f}, {x, -40}, {300 * k, 470}));
    Small(tile, UiRect::At({0.5f, 0.5f}, {x * 2 / 3, -6}, {220 * k, 350}));
    auto& button = tile.AddComponent<Button>();
    if (static_cast<std::size_t>(i) < choose.size()) {
      button.Bind(selector, choose[static_cast<std::size_t>(i)]);
    } else {
      // Holds a Ref and not a plain pointer, so a press after the selector is gone does nothing.
      // The number i is copied, as the loop goes on.
      button.onClick = [ref = Ref<CardBackSelector>(&selector), i] {
        if (CardBackSelector* s = ref.Get()) s->SelectDesign(i);
      };
    }
    selector.CardButton.push_back(mark.GetComponent<Image>());
    selector.CardPlayImages.push_back(art::Back(i));
  }
  selector.SelectBtn = art::DesignNotChosen;
  selector.SelectedBtn = art::DesignChosen;
  selector.CardBackImage = art::Back(0);
  auto& done = m.Button("ShopClose", *box, UiRect::At({0.5f, 0}, {0, 80}, {340, 100}), "Done", art::ButtonAccent);
  Bind(Small(done, UiRect::At({0.5f, 0}, {0, 60}, {300, 96})), ui, &UIScript::HideShop);
  return panel;
}

// The records view, under the menu's title: its first child carries the record text.
GameObject& BuildRecordPanel(const Maker& m, GameObject& menu, UIScript& ui) {
  auto& panel = m.Picture("RecordPanel", menu, UiRect::At({0.5f, 0.5f}, {0, -90}, {800, 520}), art::Panel);
  // Clear of the two rows of the bar under it, with room for the four lines
  // of the record and a line for each level played.
  Small(panel, UiRect::At({0.5f, 0.5f}, {0, 90}, {740, 470}));
  // Made before the title, because the record text is looked for as the panel's first child. A
  // label added in front of it would receive the record instead.
  Small(m.Label("RecordText", panel, UiRect::At({0.5f, 0.5f}, {0, 20}, {640, 400}), "", 46, Paper, TextAlign::Left),
        UiRect::At({0.5f, 0.5f}, {0, 20}, {600, 250}));
  m.Label("RecordTitle", panel, UiRect::At({0.5f, 1}, {0, -60}, {700, 80}), "Your record", 56, Paper);
  auto& done = m.Button("RecordClose", panel, UiRect::At({0.5f, 0}, {0, 65}, {300, 90}), "Done", art::ButtonAccent);
  // The same method as the Records button of the bar, so ShowRecord has to work as a switch that
  // both opens and closes the panel.
  Bind(Small(done, UiRect::At({0.5f, 0}, {0, 65}, {300, 96})), ui, &UIScript::ShowRecord);
  panel.SetActive(false);
  return panel;
}

GameObject& BuildRulesPanel(const Maker& m, GameObject& menu, PanelToggle& toggle) {
  GameObject* box = nullptr;
  auto& panel = m.Dialog("HowToPlayPanel", menu, {1600, 960}, box);
  auto& pages = panel.AddComponent<TextPages>();
  pages.Pages = {std::string(RulesStart), std::string(RulesPlay), std::string(RulesScoring)};
  // The three pages as one text, which the body label starts with; the single pages are kept
  // beside it for the small screen.
  pages.Whole = pages.Pages[0] + "\n\n" + pages.Pages[1] + "\n\n" + pages.Pages[2];
  Small(*box, UiRect::Fill(20));
  Small(m.Label("HowToPlayTitle", *box, UiRect::At({0.5f, 1}, {0, -65}, {1400, 80}), "How to play", 60, Paper),
        UiRect::At({0.5f, 1}, {0, -50}, {700, 70}));
  auto& text = m.Label("HowToPlayText", *box, UiRect::At({0.5f, 0.5f}, {0, 10}, {1460, 740}), pages.Whole, 29,
                       Paper, TextAlign::Left);
  pages.Body = text.GetComponent<Text>();
  UiRect fill = UiRect::Fill();
  // Added to the size of the parent: 60 narrower and 220 lower than the box. Raised by 10, the
  // text leaves 30 at each side, 100 at the top for the title and 120 at the foot for the buttons,
  // whose tops are at 108.
  fill.sizeDelta = {-60, -220};
  fill.anchoredPosition = {0, 10};
  Small(text, fill);
  auto& close = m.Button("HowToPlayClose", *box, UiRect::At({0.5f, 0}, {0, 70}, {340, 96}), "Got it", art::ButtonAccent);
  Bind(Small(close, UiRect::At({0.5f, 0}, {-160, 60}, {280, 96})), toggle, &PanelToggle::Close);
  // Hidden at first, and on a wide screen it has to stay so: it reaches from 20 to 300, over the
  // centred Got it button, which ends at 170. On a small screen Got it moves left and ends at -20,
  // which leaves room for both.
  auto& more = m.Button("HowToPlayMore", *box, UiRect::At({0.5f, 0}, {160, 60}, {280, 96}), "More", art::Button);
  Bind(Small(more, UiRect::At({0.5f, 0}, {160, 60}, {280, 96})), pages, &TextPages::NextPage);
  more.SetActive(false);
  pages.TurnButton = &more;
  // The caption is handed over apart from the button, so TextPages can change the words as well as
  // show or hide the button.
  pages.TurnCaption = more.Child(0).GetComponent<Text>();
  toggle.Panel = &panel;
  return panel;
}

void BuildCredits(const Maker& m, GameObject& menu) {
  // Under the menu's title; while shown it takes the touches on it, so none
  // reaches the play buttons it covers.
  auto& panel = m.Picture(std::string(names::CreditsPanel), menu, UiRect::At({0.5f, 0.5f}, {0, -110}, {1200, 460}),
                          art::Panel);
  // The text label has no small place of its own: it fills the panel with a margin of 50 and so
  // shrinks along with it.
  Small(panel, UiRect::At({0.5f, 0.5f}, {0, -20}, {740, 420}));
  m.Label("CreditsText", panel, UiRect::Fill(50), CreditsText, 34, Paper);
  auto& animation = panel.AddComponent<Animation>();
  animation.clips.push_back(FadeClip(std::string(clips::ShowCreditsAnim), true, 0.3f));
  // This clip ends by switching the panel off, so it stops taking touches once it has faded.
  animation.clips.push_back(FadeClip(std::string(clips::HideCreditsAnim), false, 0.3f));
  panel.SetActive(false);
}

void BuildMenu(const Maker& m, GameObject& menu, UIScript& ui, CardBackSelector& selector, ShareAndRate& share) {
  // Comes first because the settings tray needs the place of its button, and because the panels
  // made after it are drawn over the bar.
  const MenuBar bar = BuildMenuBar(m, menu);
  auto& options = GetOrAdd<PlayOptions>(ui.Object());
  ui.SettingsPanel =
      &BuildSettingsTray(m, menu, ui, options, bar.settings->GetComponent<UiRect>()->anchoredPosition.x);
  // The name panel goes over the bar, so that nothing else is pressed before a
  // name is given, and under the dialogs that follow.
  if (GameObject* namePanel = m.scene.FindAny(names::UsernamePanel)) namePanel->SetParent(&menu);
  Bind(*bar.settings, ui, &UIScript::SettingOptions);
  Bind(*bar.cardBacks, ui, &UIScript::ShowShop);
  Bind(*bar.records, ui, &UIScript::ShowRecord);
  Bind(*bar.credits, ui, &UIScript::CreditSwitch);
  Bind(*bar.exit, ui, &UIScript::ExitButton);
  Bind(*bar.share, share, &ShareAndRate::OnAndroidTextSharingClick);
  Bind(*bar.rate, share, &ShareAndRate::RateUs);
  // The toggle sits on the rules button and gets its panel later, in BuildRulesPanel; until then
  // Open has no panel to show.
  auto& rulesToggle = bar.rules->AddComponent<PanelToggle>();
  rulesToggle.menu = &ui;
  Bind(*bar.rules, rulesToggle, &PanelToggle::Open);
  // From here on the order is the stacking, from back to front: credits, record, card backs, rules
  // and, over them all, the question about leaving the game.
  BuildCredits(m, menu);
  ui.RecordPanel = &BuildRecordPanel(m, menu, ui);
  ui.ShoppingPanel = &BuildCardBackPanel(m, menu, ui, selector);
  GameObject& rules = BuildRulesPanel(m, menu, rulesToggle);
  ui.Warning = &BuildExitDialog(m, menu, ui);
  // These are the four dialogs opened from the menu. The settings tray and the credits, which have
  // closing clips of their own, are not among them.
  ui.DialogueBoxes = {ui.Warning, ui.ShoppingPanel, ui.RecordPanel, &rules};
}

// Made last of the table's controls, so its shade covers the buttons, the names and the last
// trick's panel. Leave goes to BackToMainScreen; keeping on just hides the dialog.
GameObject& BuildLeaveDialog(const Maker& m, GameObject& table, UIScript& ui) {
  GameObject* box = nullptr;
  auto& dialog = m.Dialog("BackWarning", table, {1000, 500}, box);
  Small(*box, UiRect::At({0.5f, 0.5f}, {0, 0}, {740, 500}));
  Small(m.Label("BackWarningText", *box, UiRect::At({0.5f, 1}, {0, -150}, {880, 200}),
                "Leave this match?\nRounds already scored stay in your record.", 46, Paper),
        UiRect::At({0.5f, 1}, {0, -150}, {680, 200}));
  auto& leave = m.Button("LeaveConfirm", *box, UiRect::At({0.5f, 0}, {-220, 100}, {380, 110}), "Leave", art::ButtonRisky);
  Bind(Small(leave, UiRect::At({0.5f, 0}, {-175, 100}, {320, 110})), ui, &UIScript::BackToMainScreen);
  auto& keep = m.Button("LeaveCancel", *box, UiRect::At({0.5f, 0}, {220, 100}, {380, 110}), "Keep playing",
                        art::ButtonAccent);
  Bind(Small(keep, UiRect::At({0.5f, 0}, {175, 100}, {320, 110})), ui, &UIScript::HideWarning);
  return dialog;
}

// The seats' names, each over its seat's bid display; in seat order they are
// also the labels the second play mode names.
void BuildNameLabels(const Maker& m, GameObject& table, UIScript& ui) {
  auto& group = m.Rect("MultiplayerNames", table, UiRect::Fill());
  // Scene units from each seat object, just over its bid display.
  const std::vector<std::pair<std::string_view, Vec2>> labels{{names::PlayerName, {-4.4f, 3.45f}},
                                                              {names::Bot1Name, {0, 2.45f}},
                                                              {names::Bot2Name, {-3.7f, 0.3f}},
                                                              {names::Bot3Name, {0, 2.45f}}};
  // Emptied first because the UIScript may have been on the manager already; the place in this
  // list must be the seat's number.
  ui.ScreenNames.clear();
  for (std::size_t seat = 0; seat < labels.size(); ++seat) {
    // Starts at the lower left corner with no offset, since the WorldAnchor added below is what
    // ties it to its seat. When the seat's object is not found there is no anchor, and the label
    // stays in that corner.
    auto& label = m.Label(std::string(labels[seat].first), group, UiRect::At({0, 0}, {0, 0}, {300, 50}),
                          seats::BySeatNumber[seat], 38, Paper);
    // On a phone the interface grows against the table: the names keep to
    // about the width of a seat's fan.
    Small(label, UiRect::At({0, 0}, {0, 0}, {200, 38}));
    label.GetComponent<Text>()->bold = true;
    label.GetComponent<Text>()->smallFontSize = 26;
    // A long name has to fit the label's one line, which is 300 wide and just 200 on a small
    // screen.
    label.GetComponent<Text>()->fitToLine = true;
    if (GameObject* seatObject = m.scene.FindAny(seats::BySeatNumber[seat])) {
      label.AddComponent<WorldAnchor>(seatObject, labels[seat].second);
    }
    // Added in seat order, for the last trick's view and the announcer, which take this list as it
    // stands when they are built.
    ui.ScreenNames.push_back(label.GetComponent<Text>());
  }
  ui.MultiplayerNames = &group;
}

// The four cards of the trick gathered last, each over the name of its
// player, and who took it; over the table, under the leave dialog.
void BuildLastTrick(const Maker& m, GameObject& table, UIScript& ui) {
  // On the table's canvas and not on the panel, which is switched off at the end, so the view
  // stays active while its panel is hidden.
  auto& view = table.AddComponent<LastTrickView>();
  Bind(m.Button("LastTrickButton", table, UiRect::At({0, 1}, {140, -175}, {240, 90}), "Last trick", art::Button, 32),
       view, &LastTrickView::Show);
  auto& panel = m.Picture("LastTrickPanel", table, UiRect::At({0.5f, 0.5f}, {0, 40}, {1080, 560}), art::Panel);
  m.Label("LastTrickTitle", panel, UiRect::At({0.5f, 1}, {0, -55}, {900, 70}), "Last trick", 50, Paper)
      .GetComponent<Text>()->bold = true;
  for (int i = 0; i < 4; ++i) {
    // Four columns around the middle: -360, -120, 120 and 360. Cards 168 wide leave 72 between
    // them, and the names under them, 230 wide, leave 10.
    const float x = (static_cast<float>(i) - 1.5f) * 240;
    const std::string n = std::to_string(i);
    // A card back just to start with; the view gets FacePicture below to find the picture of a
    // card by its name.
    auto& card = m.Picture("LastTrickCard" + n, panel, UiRect::At({0.5f, 0.5f}, {x, 25}, {168, 240}), art::Back(0));
    // Touches on a card go through to the panel behind it, so the cards do not split up the area
    // the panel covers.
    card.GetComponent<Image>()->blocksTouches = false;
    // Cards and Players are filled in the same pass, so the same place in both is one column of
    // the panel.
    view.Cards.push_back(card.GetComponent<Image>());
    auto& player = m.Label("LastTrickPlayer" + n, panel, UiRect::At({0.5f, 0.5f}, {x, -125}, {230, 50}), "", 36, Paper);
    view.Players.push_back(player.GetComponent<Text>());
  }
  auto& taken = m.Label("LastTrickTaken", panel, UiRect::At({0.5f, 0}, {0, 55}, {900, 60}), "", 40, Gold);
  taken.GetComponent<Text>()->bold = true;
  view.TakenBy = taken.GetComponent<Text>();
  view.Panel = &panel;
  // Needs BuildNameLabels to have run, or the list is still empty.
  view.SeatNames = ui.ScreenNames;
  view.FacePicture = [](std::string_view card) { return art::Face(card); };
  if (GameObject* engine = m.scene.FindAny(names::SceneManager)) view.engine = engine->GetComponent<GameController>();
  panel.SetActive(false);
}

// Gives the announcer the engine to follow, the table's hint and the seats' name labels. It is
// built after the labels, and with no SceneManager in the scene its engine is left as it was.
void BuildAnnouncer(const Maker& m, GameObject& table, UIScript& ui) {
  auto& announcer = table.AddComponent<Announcer>();
  if (GameObject* engine = m.scene.FindAny(names::SceneManager)) {
    announcer.engine = engine->GetComponent<GameController>();
  }
  announcer.Hint = m.scene.FindAny(table::Hint);
  announcer.SeatNames = ui.ScreenNames;
}

GameObject& BuildTableControls(const Maker& m, UIScript& ui) {
  auto& table = m.Canvas(std::string(names::TableControls), TableControlsOrder);
  // First, because the last trick and the announcer below take their seat names from the list it
  // fills.
  BuildNameLabels(m, table, ui);
  Bind(m.Button("BackButton", table, UiRect::At({0, 1}, {110, -70}, {180, 90}), "Menu"), ui,
       &UIScript::GoingBackWarning);
  // The hint button exists only when the player's seat has a Coach to answer it, so code that
  // looks for the button by name must allow for its absence.
  if (GameObject* seat = m.scene.FindAny(seats::Player); seat && seat->GetComponent<Coach>()) {
    Bind(m.Button(std::string(names::HintButton), table, UiRect::At({0, 1}, {370, -175}, {180, 90}), "Hint"),
         *seat->GetComponent<Coach>(), &Coach::ShowHint);
  }
  // Beside the Menu button, clear of the score box and the seats' names.
  auto& level = m.Label("TableLevel", table, UiRect::At({0, 1}, {400, -70}, {360, 44}), "Opponents: Normal", 28, Paper);
  ui.TableLevel = level.GetComponent<Text>();
  BuildLastTrick(m, table, ui);
  BuildAnnouncer(m, table, ui);
  ui.BackWarning = &BuildLeaveDialog(m, table, ui);
  // Built switched off; WireScoreBoard puts the canvas on the board's ActivationList.
  table.SetActive(false);
  return table;
}

// The bid slider's value, shown on the bidding panel after its title.
void BuildBidValue(const Maker& m, Scene& scene, UIScript& ui) {
  // Both the panel and a slider are needed. If either is missing the method leaves before it
  // touches the UIScript or adds the keys, so a scene without bidding still builds.
  GameObject* panel = scene.FindAny(names::BidPanel);
  GameObject* sliderObject = scene.FindAny(names::BidSlider);
  auto* slider = sliderObject ? sliderObject->GetComponent<Slider>() : nullptr;
  if (!panel || !slider) return;
  auto& value = m.Label("BidValue", *panel, UiRect::At({0.5f, 1}, {155, -58}, {200, 90}), "1", 76, Gold,
                        TextAlign::Left);
  Small(value, UiRect::At({0.5f, 1}, {145, -45}, {160, 90}));
  value.GetComponent<Text>()->bold = true;
  ui.BidValue = value.GetComponent<Text>();
  ui.BidSlider = slider;
  slider->BindChange(ui, &UIScript::SliderValue);
  slider->BindChange(ui, &UIScript::SliderValueUpdate);
  // The handlers bound above run on a change, so the starting value is written here by hand in
  // place of the "1". The cast cuts off any fraction: 3.9 would show as 3.
  value.GetComponent<Text>()->text = std::to_string(static_cast<int>(slider->Value()));
  // The keys get the same slider as the UIScript, so a bid set by key and one set by touch go
  // through one value and the same change handlers.
  auto& keys = GetOrAdd<BidKeys>(ui.Object());
  keys.BidPanel = panel;
  keys.BidSlider = slider;
}

void BuildFocusRing(const Maker& m) {
  auto& canvas = m.Canvas("KeyFocus", FocusRingOrder);
  // Made without a size, as it is the FocusRing that is given this picture to place. That
  // component sits on the canvas, so it stays active while the ring is switched off.
  auto& ring = m.Picture("FocusRing", canvas, UiRect::At({0, 1}, {0, 0}, {0, 0}), art::FocusRing);
  // The ring's canvas lies over all the others, so without this the ring would take the touches
  // meant for the button it surrounds.
  ring.GetComponent<Image>()->blocksTouches = false;
  ring.SetActive(false);
  canvas.AddComponent<FocusRing>().Ring = &ring;
}

// The house advert's line for the moment it shows: during a match, after a
// round, or at its end, or on the way out.
std::string AdvertWords(const Scene& scene) {
  // Starts every version of the words; the line after it depends on the state read from the scene
  // at the moment of the call.
  constexpr std::string_view Pitch = "Five rounds. Three sharp opponents. One table.\n";
  const GameObject* manager = scene.Find(names::GameManager);
  const auto* board = manager ? manager->GetComponent<ScoreBoard>() : nullptr;
  const auto* ui = manager ? manager->GetComponent<UIScript>() : nullptr;
  const GameObject* leave = ui ? ui->BackWarning.Get() : nullptr;
  const bool atTable = scene.Find(names::SceneManager) != nullptr;
  const bool leaving = leave && leave->ActiveInHierarchy();
  // Tested first, so away from the table or with the leave dialog open the farewell wins over any
  // count of rounds.
  if (!atTable || leaving) return std::string(Pitch) + "Come back for a match soon!";
  // MatchesPlayed counts scored rounds here: 5 or more means the match is over, and 2 gives "Round
  // 2 of 5 is scored". With 0, or with no board, the last line of the method is used.
  if (board && board->MatchesPlayed >= 5) return std::string(Pitch) + "Play another match!";
  if (board && board->MatchesPlayed > 0) {
    return std::string(Pitch) + "Round " + std::to_string(board->MatchesPlayed) + " of 5 is scored: the next deal waits.";
  }
  return std::string(Pitch) + "Your match waits.";
}

void BuildAdvert(const Maker& m, const GameSettings& settings) {
  auto& canvas = m.Canvas("Adverts", AdvertCanvasOrder);
  canvas.AddComponent<Loadads>().InterstitialAdUnitId = settings.InterstitialAdUnitId;
  // On the canvas and not on the advert, so the view is still active when the advert is switched
  // off.
  auto& view = canvas.AddComponent<HouseAdvertView>();
  auto& advert = m.Picture(std::string(names::HouseAdvert), canvas, UiRect::Fill(), art::Felt);
  Small(m.Label("AdvertTitle", advert, UiRect::At({0.5f, 0.5f}, {0, 200}, {1400, 200}), "Trick Table", 150, Gold),
        UiRect::At({0.5f, 0.5f}, {0, 200}, {740, 200}))
      .GetComponent<Text>()->bold = true;
  auto& words = Small(m.Label("AdvertText", advert, UiRect::At({0.5f, 0.5f}, {0, 20}, {1400, 150}),
                              AdvertWords(m.scene), 52, Paper),
                      UiRect::At({0.5f, 0.5f}, {0, 0}, {740, 200}));
  view.Words = words.GetComponent<Text>();
  // Lets the view ask for the words again when it needs them, since those written above are from
  // the moment of building. The capture refers to the scene itself and not to the Maker, which is
  // gone by then.
  view.WordsNow = [&scene = m.scene] { return AdvertWords(scene); };
  m.Label("AdvertBadge", advert, UiRect::At({0, 1}, {120, -50}, {200, 50}), "Advert", 32, Paper);
  Bind(m.Button(std::string(names::AdvertClose), advert, UiRect::At({1, 1}, {-110, -70}, {170, 90}), "Close"),
       view, &HouseAdvertView::CloseAdvert);
  view.Advert = &advert;
  advert.SetActive(false);
}

// Built before the menu, whose Share and Rate us buttons are bound to the component returned here.
// The component sits on the canvas, apart from the box that is switched on and off.
ShareAndRate& BuildShareNote(const Maker& m, const GameSettings& settings) {
  auto& canvas = m.Canvas("Notes", NoteCanvasOrder);
  auto& share = canvas.AddComponent<ShareAndRate>();
  share.UseSettings(settings);
  // The device's share sheet is dereferenced here, so the services given to the scene must include
  // one, as those of a headless run do.
  share.Bridge = std::make_shared<DesktopShareBridge>(*m.scene.Device().share);
  // A passing note, not a panel: it lets touches through to what it covers.
  auto& box = m.Picture("NoteBox", canvas, UiRect::At({0.5f, 0}, {0, 240}, {820, 100}), art::Panel);
  Small(box, UiRect::At({0.5f, 0}, {0, 240}, {740, 100}));
  box.GetComponent<Image>()->blocksTouches = false;
  auto& note = m.Label("Note", box, UiRect::Fill(), "", 42, Paper);
  share.NoteBox = &box;
  share.Note = note.GetComponent<Text>();
  box.SetActive(false);
  return share;
}

// The score board starts the match and ends the round; it reaches the menu and
// the adverts through these calls.
void WireScoreBoard(Scene& scene, GameObject& manager, UIScript& ui, GameObject& tableControls) {
  if (auto* board = manager.GetComponent<ScoreBoard>()) {
    // Each call below keeps its own copy of this handle and asks it again when it runs, so a call
    // made after the UIScript is gone does nothing.
    Ref<UIScript> menu(&ui);
    board->menu.DisableAllPanelsFirst = [menu] {
      if (UIScript* u = menu.Get()) u->DisableAllPanelsFirst();
    };
    board->menu.SetMultiplayer = [menu](bool multiplayer) {
      if (UIScript* u = menu.Get()) u->IsMultiplayer = multiplayer;
    };
    board->menu.SetNames = [menu] {
      if (UIScript* u = menu.Get()) u->SetNames();
    };
    board->menu.SeatNames = [menu] {
      std::vector<std::string> names;
      if (const UIScript* u = menu.Get()) {
        // A label that is gone gives an empty name and is not left out, so the place in the list
        // is still the seat's number. Without a UIScript the whole list is empty.
        for (const Ref<Text>& label : u->ScreenNames) names.push_back(label ? label->text : std::string());
      }
      return names;
    };
    // The table's controls were built switched off, and the board is what gets to switch them on.
    board->ActivationList.push_back(&tableControls);
  }
  if (GameObject* engine = scene.FindAny(names::SceneManager)) {
    // Ties the end of a round to the adverts without the controller having to know the advert
    // canvas. A scene with no controller is left as it is.
    if (auto* controller = engine->GetComponent<GameController>()) controller->roundEnd.GameOver = &Loadads::GameOver;
  }
}

// The faces are painted again as soon as their look changes, while the menu
// shows no card.
void WireDeckLook(Scene& scene, PlayOptions& options) {
  // Reads the look from the preferences when it is called, so the new choice must be stored before
  // DeckChanged runs or the old faces are painted again. A device without a picture maker has
  // nothing to repaint.
  options.DeckChanged = [&scene] {
    if (PictureMaker* pictures = scene.Device().pictures) {
      pictures->Repaint(art::CardFacesFor(art::StoredDeckLook(*scene.Device().prefs)));
    }
  };
}

void WireSounds(UIScript& ui) {
  // A list in fixed order, where Tap stands in both the first and the third place; taking out the
  // repeat would shift the credits sound.
  ui.ButtonSounds = {art::Tap, art::SecondClick, art::Tap, art::Credits};
  ui.MusicOn = art::MusicOn;
  ui.MusicOff = art::MusicOff;
  ui.SoundOn = art::SoundOn;
  ui.SoundOff = art::SoundOff;
  ui.PlayerNames = seats::SecondModeNames;
}

}  // namespace

// The manager and the menu page must be in the scene already. The manager's components are fetched
// or added first, because the builders that follow store their panels in them.
void BuildMenuPanels(Scene& scene, const GameSettings& settings) {
  const Maker m{scene};
  GameObject& manager = scene.RequireAny(names::GameManager);
  auto& ui = GetOrAdd<UIScript>(manager);
  auto& selector = GetOrAdd<CardBackSelector>(manager);
  WireSounds(ui);
  ShareAndRate& share = BuildShareNote(m, settings);
  BuildMenu(m, scene.RequireAny(names::MenuPage), ui, selector, share);
  GameObject& tableControls = BuildTableControls(m, ui);
  WireScoreBoard(scene, manager, ui, tableControls);
  // Gets the same PlayOptions that BuildMenu put the option buttons on, so a press there can lead
  // to the repainting.
  WireDeckLook(scene, GetOrAdd<PlayOptions>(manager));
  BuildBidValue(m, scene, ui);
  BuildAdvert(m, settings);
  BuildFocusRing(m);
}

}  // namespace tt
