// SPDX-License-Identifier: MIT
#include "app/ScoreSheetScene.h"

#include <array>
#include <string>

#include "app/ArtNames.h"
#include "app/SceneWidgets.h"
#include "names/SceneNames.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "scores/FirstRoundControl.h"
#include "scores/ScoreBoard.h"

namespace tt {

namespace {

using namespace widgets;

// Until the match starts and names the seats as their labels on the table do.
constexpr std::array<const char*, 4> SeatHeadings{"You", "Bot1", "Bot2", "Bot3"};
// Heights are measured from the sheet's centre, upwards positive. Rounds 1 to 5 lie at 240, 166,
// 92, 18 and -56.
constexpr float RowHeight = 74;
constexpr float FirstRowY = 240;
// The headings, totals and result derive from the first row, so that moving it moves them too:
// 322, -150 and -285. The 5 is the number of round rows BuildScoreSheet makes.
constexpr float HeadingsY = FirstRowY + 82;
constexpr float TotalsY = FirstRowY - 5 * RowHeight - 20;
constexpr float ResultY = TotalsY - 135;
constexpr float LabelX = -380;
constexpr float FirstCellX = -160;
// Columns are centred at -160, 30, 220 and 410. Cells are 180 wide, which leaves 10 between
// neighbours.
constexpr float CellStep = 190;

// The sheet on a small screen: narrower columns and lower rows, so that it
// fits a phone held either way.
constexpr float SmallRowHeight = 54;
// Rounds lie at 190, 136, 82, 28 and -26 here, with headings at 252, totals at -94 and the result
// at -179. The step of 54 equals the cell height, so rows touch without overlapping.
constexpr float SmallFirstRowY = 190;
constexpr float SmallHeadingsY = SmallFirstRowY + 62;
constexpr float SmallTotalsY = SmallFirstRowY - 5 * SmallRowHeight - 14;
constexpr float SmallResultY = SmallTotalsY - 85;
// A label 160 wide centred here starts at -370, exactly the left edge of the 740 wide small sheet.
// The last column, centred at 300 and 130 wide, ends at 365, so there is hardly room to widen
// anything.
constexpr float SmallLabelX = -290;
constexpr float SmallFirstCellX = -120;
constexpr float SmallCellStep = 140;

// One row's height on the full sheet and on the small one, kept together so that a row is never
// given one without the other.
struct RowPlace {
  float y;
  float smallY;
};

UiRect CellRect(int column, float y) {
  return UiRect::At({0.5f, 0.5f}, {FirstCellX + CellStep * static_cast<float>(column), y}, {180, 70});
}

UiRect SmallCellRect(int column, float y) {
  return UiRect::At({0.5f, 0.5f}, {SmallFirstCellX + SmallCellStep * static_cast<float>(column), y}, {130, 54});
}

// Rounds count from 1, so round 1 sits on the first row and round 3 two steps lower, at 92 or 82.
RowPlace RoundRow(int round) {
  const auto before = static_cast<float>(round - 1);
  return {FirstRowY - before * RowHeight, SmallFirstRowY - before * SmallRowHeight};
}

// Cells 0..3 come first, so the board finds them by child index.
GameObject& MakeRow(Scene& scene, GameObject& panel, const std::string& name, const std::string& label,
                    const std::string& cellPrefix, RowPlace at, std::string_view empty) {
  // The row fills its parent, so cell positions are still measured from the sheet's centre and the
  // row's own object serves only to group and switch its contents.
  GameObject& row = MakeRect(scene, name, panel, UiRect::Fill());
  for (int seat = 0; seat < 4; ++seat) {
    Small(MakeLabel(scene, cellPrefix + std::to_string(seat + 1), row, CellRect(seat, at.y), empty, 46, Paper),
          SmallCellRect(seat, at.smallY));
  }
  // The label is made after the cells and so becomes child 4. Making it earlier would shift the
  // index of each cell.
  auto& rowLabel = Small(MakeLabel(scene, name + "Label", row, UiRect::At({0.5f, 0.5f}, {LabelX, at.y}, {220, 70}),
                                   label, 40, Paper),
                         UiRect::At({0.5f, 0.5f}, {SmallLabelX, at.smallY}, {160, 54}));
  rowLabel.GetComponent<Text>()->smallFontSize = 32;
  rowLabel.GetComponent<Text>()->fitToLine = true;
  return row;
}

GameObject& MakeTotalsRow(Scene& scene, GameObject& panel, RowPlace y) {
  // Before any round is scored the totals read as the table's do.
  GameObject& row = MakeRow(scene, panel, std::string(names::TotalsRow), "Total", "Total", y, "0");
  for (int seat = 0; seat < 4; ++seat) {
    // Relies on MakeRow placing the cells before the label: child 0 is the first seat's total.
    GameObject& cell = row.Child(seat);
    cell.GetComponent<Text>()->bold = true;
    // Under the winner's total, as tall as it is wide.
    GameObject& marker =
        MakeImage(scene, "Winner" + std::to_string(seat + 1), cell, UiRect::At({0.5f, 0}, {0, -30}, {56, 56}),
                  art::WinnerMarker, Gold);
    // The marker hangs on the cell, not on the row, so the row's child order stays as it was. It
    // starts hidden.
    marker.SetActive(false);
  }
  return row;
}

}  // namespace

// Creates the sheet hidden and hands the board pointers into it. The positions in the board's
// lists carry meaning: SheetNames goes by seat, while Scores holds the totals at 0 and round n at
// n. Keep the order of the calls that fill them.
void BuildScoreSheet(Scene& scene, ScoreBoard& board) {
  // Order 50 puts the sheet over the score strip, whose canvas has order 10.
  GameObject& canvas = MakeCanvas(scene, "ScoreSheet", 50);
  GameObject& panel = MakeImage(scene, std::string(names::ScoreCardPanel), canvas, UiRect::Fill(), art::Dimmer);
  // Everything else on the sheet is below this panel, so switching the panel alone shows or hides
  // it all.
  panel.SetActive(false);
  GameObject& sheet = MakeImage(scene, "ScoreCard", panel, UiRect::At({0.5f, 0.5f}, {0, 0}, {1200, 900}),
                                art::Panel, Paper);
  Small(sheet, UiRect::At({0.5f, 0.5f}, {0, 0}, {740, 730}));
  Small(MakeLabel(scene, "ScoreCardTitle", sheet, UiRect::At({0.5f, 0.5f}, {0, 392}, {800, 90}), "Scores", 64, Paper),
        UiRect::At({0.5f, 0.5f}, {0, 318}, {600, 80}));
  // The lists are emptied before filling, so that a second build leaves no pointers to the labels
  // of an earlier one and the indexes start at 0 again.
  board.SheetNames.clear();
  for (int seat = 0; seat < 4; ++seat) {
    GameObject& heading = MakeLabel(scene, "Heading" + std::to_string(seat + 1), sheet, CellRect(seat, HeadingsY),
                                    SeatHeadings[seat], 34, Paper);
    Small(heading, SmallCellRect(seat, SmallHeadingsY));
    heading.GetComponent<Text>()->bold = true;
    heading.GetComponent<Text>()->fitToLine = true;
    board.SheetNames.push_back(heading.GetComponent<Text>());
  }
  board.Scores.clear();
  // The totals must go in first, so that the loop below puts each round at its own number.
  board.Scores.push_back(&MakeTotalsRow(scene, sheet, {TotalsY, SmallTotalsY}));
  for (int round = 1; round <= 5; ++round) {
    GameObject& row = MakeRow(scene, sheet, "Round" + std::to_string(round), "Round " + std::to_string(round),
                              std::string(names::CellPrefix), RoundRow(round), "-");
    // Round rows start hidden, with a dash in each cell.
    row.SetActive(false);
    board.Scores.push_back(&row);
  }
  GameObject& result = MakeLabel(scene, std::string(names::MatchResult), sheet, UiRect::At({0.5f, 0.5f}, {0, ResultY}, {1000, 70}),
                                 "", 48, Gold);
  Small(result, UiRect::At({0.5f, 0.5f}, {0, SmallResultY}, {700, 60}));
  result.GetComponent<Text>()->bold = true;
  result.SetActive(false);
  board.MatchResult = &result;
  GameObject& ok = MakeButton(scene, std::string(names::ScoreOK), sheet, UiRect::At({0.5f, 0.5f}, {0, -378}, {340, 100}),
                              "OK", art::ButtonAccent);
  Small(ok, UiRect::At({0.5f, 0.5f}, {0, -300}, {300, 96}));
  ok.GetComponent<Button>()->Bind(board, &ScoreBoard::OKbutton);
  // The board gets the dimming panel, not the card inside it, so that it switches the shade and
  // the sheet together.
  board.ScoreCardPanel = &panel;
}

// Fills ScreenNames and ScreenScore side by side, so that the same index means the same seat in
// both.
GameObject& BuildScoreStrip(Scene& scene, ScoreBoard& board) {
  GameObject& canvas = MakeCanvas(scene, "ScoreStrip", 10);
  GameObject& strip = MakeImage(scene, "ScoreStripPanel", canvas, UiRect::At({1, 1}, {-170, -150}, {300, 260}),
                                art::Panel, {1, 1, 1, 0.85f});
  // Smaller on a phone, where the interface grows against the table.
  Small(strip, UiRect::At({1, 1}, {-130, -112}, {240, 200}));
  board.ScreenScore.clear();
  board.ScreenNames.clear();
  for (int seat = 0; seat < 4; ++seat) {
    // Four lines, 50 apart, at 95, 45, -5 and -55. On a small screen they are 40 apart, from 72
    // down to -48.
    const float y = 95 - 50 * static_cast<float>(seat);
    const float smallY = 72 - 40 * static_cast<float>(seat);
    GameObject& name = MakeLabel(scene, "ScreenScoreName" + std::to_string(seat + 1), strip,
                                 UiRect::At({0.5f, 0.5f}, {-55, y}, {170, 46}), SeatHeadings[seat], 30, Paper);
    Small(name, UiRect::At({0.5f, 0.5f}, {-44, smallY}, {136, 36})).GetComponent<Text>()->smallFontSize = 24;
    name.GetComponent<Text>()->fitToLine = true;
    board.ScreenNames.push_back(name.GetComponent<Text>());
    GameObject& total = MakeLabel(scene, "ScreenScore" + std::to_string(seat + 1), strip,
                                  UiRect::At({0.5f, 0.5f}, {80, y}, {110, 46}), "0", 34, Paper);
    Small(total, UiRect::At({0.5f, 0.5f}, {64, smallY}, {88, 36})).GetComponent<Text>()->smallFontSize = 26;
    board.ScreenScore.push_back(total.GetComponent<Text>());
  }
  // Beside the strip, level with its top: below it, the button would cover
  // the bid of the seat on the right.
  GameObject& button = MakeButton(scene, std::string(names::ScoreSheetButton), strip,
                                  UiRect::At({0, 1}, {-150, -40}, {260, 80}), "Score sheet", art::Button);
  // Narrower, so that it keeps clear of the Menu button on a phone held upright.
  Small(button, UiRect::At({0, 1}, {-135, -48}, {230, 96}));
  button.GetComponent<Button>()->Bind(board, &ScoreBoard::ShowScoreBoard);
  // The component sits on the strip, not on the button it is given as its control.
  auto& firstRound = strip.AddComponent<FirstRoundControl>();
  firstRound.board = &board;
  firstRound.control = &button;
  // Switching off the canvas hides the strip and its button together, and this is the object the
  // caller gets to switch on.
  canvas.SetActive(false);
  return canvas;
}

}  // namespace tt
