// SPDX-License-Identifier: MIT
#include "app/CommandLine.h"

#include <cctype>
#include <cmath>
#include <functional>
#include <map>
#include <set>

#include "app/ResumeKeeper.h"
#include "menus/RoomCode.h"
#include "online/LinkAddress.h"
#include "platform/compat/CharConv.h"
#include "platform/store/FileIdentity.h"
#include "platform/store/StoreLock.h"
#include "policies/Level.h"

namespace tt {

namespace {

// The four integer and scale limits are inclusive, since the checks refuse only what lies beyond
// them. The messages in ValueFlags spell the same numbers out as text, so a changed limit needs
// its message changed too.
constexpr int kMinWindow = 64;
constexpr int kMaxWindow = 16384;
constexpr int kMaxMatches = 1000000;
// The scale limits are doubles because the flag is read as a double and narrowed to float only
// after the range check.
constexpr double kMinScale = 1;
constexpr double kMaxScale = 4;

// Reads the whole text as one number, or returns nothing; the target type sets the range, so the
// same code serves window sides, seeds and seconds.
template <class T>
std::optional<T> Number(const std::string& text) {
  T value{};
  const char* end = text.data() + text.size();
  const auto [stop, error] = FromChars(text.data(), end, value);
  // Parsing may stop early without an error: "12x" gives 12 with stop at the x. Requiring stop to
  // reach the end refuses such trailing text.
  if (error != std::errc() || stop != end || text.empty()) return std::nullopt;
  return value;
}

// Splits at the first lower-case x, so "1280x720" gives 1280 and 720. "1280x720x2" leaves "720x2"
// for the height, which Number refuses, and "1280X720" has no separator at all.
std::optional<std::pair<int, int>> WindowSize(const std::string& text) {
  const auto x = text.find('x');
  if (x == std::string::npos) return std::nullopt;
  const auto w = Number<int>(text.substr(0, x)), h = Number<int>(text.substr(x + 1));
  // The optionals must be tested before they are dereferenced. The limits hold for the size as
  // typed, before ScreenInPixels multiplies it by the scale.
  if (!w || !h || *w < kMinWindow || *h < kMinWindow || *w > kMaxWindow || *h > kMaxWindow) return std::nullopt;
  return std::pair{*w, *h};
}

// Compares the last four characters without regard to case, so "Shot.PNG" passes. A bare ".png"
// has only four characters and is refused, as there must be a name before the ending.
bool EndsWithPng(const std::string& path) {
  if (path.size() < 5) return false;
  std::string tail = path.substr(path.size() - 4);
  // The cast to unsigned char is needed because tolower is undefined for the negative values a
  // plain char can hold in a non-ASCII path.
  for (char& c : tail) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return tail == ".png";
}

using Setter = std::function<std::optional<std::string>(CommandLine&, const std::string&)>;

// Each flag that takes a value: how to store it, or why the value is wrong.
const std::map<std::string, Setter, std::less<>>& ValueFlags() {
  // Built once, on the first call. The setters capture nothing and write only to the CommandLine
  // they are handed. A returned text is the end of a sentence: ParseCommandLine puts the flag and
  // the value before it, as in "--matches 0: wants a whole number from 1 to 1000000".
  static const std::map<std::string, Setter, std::less<>> flags = {
      {"--window", [](CommandLine& c, const std::string& v) -> std::optional<std::string> {
         const auto size = WindowSize(v);
         if (!size) return "wants WIDTHxHEIGHT, each from 64 to 16384, such as 1280x720";
         c.windowWidth = size->first;
         c.windowHeight = size->second;
         // Lets ScreenInPixels tell a typed 1280x720 from the same default, which matters only
         // when headless.
         c.windowGiven = true;
         return std::nullopt;
       }},
      {"--scale", [](CommandLine& c, const std::string& v) -> std::optional<std::string> {
         const auto scale = Number<double>(v);
         // The range is tested in the positive and then negated so that a NaN, for which both
         // comparisons are false, is refused as well.
         if (!scale || !(*scale >= kMinScale && *scale <= kMaxScale)) return "wants screen pixels a point, from 1 to 4, such as 2.625";
         c.pointScale = static_cast<float>(*scale);
         return std::nullopt;
       }},
      {"--screenshot", [](CommandLine& c, const std::string& v) -> std::optional<std::string> {
         if (!EndsWithPng(v)) return "wants a file name ending in .png";
         c.screenshotPath = v;
         return std::nullopt;
       }},
      {"--screenshot-at", [](CommandLine& c, const std::string& v) -> std::optional<std::string> {
         const auto seconds = Number<double>(v);
         // An infinity would pass the sign test and a NaN makes every comparison false, so both
         // are caught by isfinite first.
         if (!seconds || !std::isfinite(*seconds) || *seconds < 0) return "wants a number of seconds, 0 or more";
         c.screenshotAtSeconds = *seconds;
         return std::nullopt;
       }},
      {"--prefs", [](CommandLine& c, const std::string& v) -> std::optional<std::string> {
         c.prefsPath = v;
         return std::nullopt;
       }},
      {"--log", [](CommandLine& c, const std::string& v) -> std::optional<std::string> {
         c.logPath = v;
         return std::nullopt;
       }},
      {"--seed", [](CommandLine& c, const std::string& v) -> std::optional<std::string> {
         // Read as an unsigned 64-bit number, so the upper half of the range is accepted too.
         const auto seed = Number<std::uint64_t>(v);
         if (!seed) return "wants a whole number from 0 to 18446744073709551615";
         c.seed = *seed;
         return std::nullopt;
       }},
      {"--matches", [](CommandLine& c, const std::string& v) -> std::optional<std::string> {
         const auto n = Number<int>(v);
         if (!n || *n < 1 || *n > kMaxMatches) return "wants a whole number from 1 to 1000000";
         c.matches = *n;
         return std::nullopt;
       }},
      {"--record", [](CommandLine& c, const std::string& v) -> std::optional<std::string> {
         c.recordPath = v;
         return std::nullopt;
       }},
      {"--level", [](CommandLine& c, const std::string& v) -> std::optional<std::string> {
         const auto level = policies::LevelFromKey(v);
         if (!level) return "wants easy, normal or hard";
         // Stored as the enum's number. Without the flag the optional stays empty, which is how
         // the store's own choice is kept.
         c.level = static_cast<int>(*level);
         return std::nullopt;
       }},
      {"--stop-after-save", [](CommandLine& c, const std::string& v) -> std::optional<std::string> {
         const auto n = Number<int>(v);
         // Zero is refused here, as the later checks ask only whether the optional holds a value,
         // not what the value is.
         if (!n || *n < 1) return "wants a whole number, 1 or more";
         c.stopAfterSave = *n;
         return std::nullopt;
       }},
      {"--adverts", [](CommandLine& c, const std::string& v) -> std::optional<std::string> {
         static const std::map<std::string, HouseAdService::Outcome, std::less<>> outcomes = {
             {"load", HouseAdService::Outcome::Load},
             {"fail", HouseAdService::Outcome::Fail},
             {"never", HouseAdService::Outcome::Never}};
         // The lookup is exact, so "Load" with a capital is refused.
         const auto found = outcomes.find(v);
         if (found == outcomes.end()) return "wants load, fail or never";
         c.adverts = found->second;
         return std::nullopt;
       }},
      {"--server", [](CommandLine& c, const std::string& v) -> std::optional<std::string> {
         if (!online::ReadLinkAddress(v)) return "wants a game server's address, such as ws://127.0.0.1:8845 or wss://cards.example.org";
         // ReadLinkAddress serves only as a check; the address is kept as it was typed.
         c.server = v;
         return std::nullopt;
       }},
      {"--room", [](CommandLine& c, const std::string& v) -> std::optional<std::string> {
         const std::string code = rooms::CodeLettersOf(v);
         // The lengths differ when CodeLettersOf did not keep every character typed, so a code
         // with stray characters is refused instead of being quietly shortened to another one.
         if (code.size() != v.size() || !rooms::IsRoomCode(code)) {
           return "wants a room code of 6 letters and digits (no 0, O, 1, I or L), such as K7QF2M";
         }
         c.room = code;
         return std::nullopt;
       }},
      {"--showcase", [](CommandLine& c, const std::string& v) -> std::optional<std::string> {
         c.showcaseDir = v;
         return std::nullopt;
       }},
  };
  return flags;
}

// Maps each switch to the member it turns on. Both --help and -h point at the same member, and a
// new switch needs only a row here and a field in CommandLine.
const std::map<std::string, bool CommandLine::*, std::less<>>& SwitchFlags() {
  static const std::map<std::string, bool CommandLine::*, std::less<>> flags = {
      {"--fullscreen", &CommandLine::fullscreen}, {"--stats", &CommandLine::stats},
      {"--headless", &CommandLine::headless},     {"--autoplay", &CommandLine::autoplay},
      {"--paced", &CommandLine::paced},           {"--keys", &CommandLine::keys},
      {"--help", &CommandLine::help},             {"-h", &CommandLine::help},
  };
  return flags;
}

// The flags that only mean something with a window, and those that only mean
// something when the computer plays: given elsewhere they would do nothing.
std::optional<std::string> UselessHere(const CommandLine& c, const std::set<std::string, std::less<>>& given) {
  // The set of given flags is consulted, not the fields, because a field cannot show that a
  // default was typed: "--matches 1" without --autoplay is still refused.
  if (c.headless) {
    for (const char* flag : {"--fullscreen", "--stats", "--adverts"}) {
      if (given.contains(flag)) return std::string(flag) + " needs a window; leave out --headless";
    }
  }
  if (!c.autoplay) {
    for (const char* flag : {"--record", "--matches"}) {
      if (given.contains(flag)) {
        return std::string(flag) + " needs --autoplay: only the computer's matches are counted out and recorded";
      }
    }
  }
  return std::nullopt;
}

// Returns the first conflict found, so the order of the tests decides which message is shown when
// several apply. It runs after all the arguments are read, which makes the order of the flags on
// the command line irrelevant.
std::optional<std::string> CheckCombinations(const CommandLine& c, const std::set<std::string, std::less<>>& given) {
  if (auto why = UselessHere(c, given)) return why;
  // The time defaults to 0, a valid value, so only the given set can tell that the flag was used.
  if (given.contains("--screenshot-at") && c.screenshotPath.empty()) {
    return "--screenshot-at needs --screenshot FILE.png";
  }
  if (c.headless && !c.screenshotPath.empty()) return "--screenshot needs a window; leave out --headless";
  // Past this test headless implies autoplay; the tests below still name both, so they do not
  // depend on this order.
  if (c.headless && !c.autoplay) return "--headless needs --autoplay: without a window nobody else can play";
  if (!c.showcaseDir.empty() && (c.headless || !c.autoplay)) return "--showcase needs --autoplay in a window";
  if (c.paced && (c.headless || !c.autoplay)) return "--paced needs --autoplay in a window";
  if (c.keys && !c.autoplay) return "--keys needs --autoplay: it says how the auto-player plays";
  // Headless play at a server is let through; only the flags tied to a match at this device are
  // refused.
  if (!c.server.empty() && (c.stopAfterSave || c.keys || !c.showcaseDir.empty())) {
    return "--server plays at the server's table: --stop-after-save, --keys and --showcase are for matches at this device";
  }
  if (!c.room.empty() && c.headless) return "--room needs a window: a person joins the room";
  if (c.stopAfterSave && (!c.headless || c.prefsPath.empty())) {
    return "--stop-after-save needs --headless and --prefs FILE: the match is saved beside that store";
  }
  return std::nullopt;
}

}  // namespace

// Expects the arguments without the program's name, since the first element is already read as a
// flag. It stops at the first mistake and then returns the error alone, never half-filled options.
std::variant<CommandLine, CommandLineError> ParseCommandLine(const std::vector<std::string>& arguments) {
  CommandLine c;
  std::set<std::string, std::less<>> given;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& flag = arguments[i];
    // Which of two values was meant cannot be told, so neither is taken.
    const bool known = SwitchFlags().contains(flag) || ValueFlags().contains(flag);
    // The short -h is recorded as --help, so giving both counts as a repeat. Unknown flags are not
    // recorded and fall through to the "unknown flag" message below.
    if (known && !given.insert(flag == "-h" ? "--help" : flag).second) {
      return CommandLineError{flag + " is given twice; give it once"};
    }
    if (auto s = SwitchFlags().find(flag); s != SwitchFlags().end()) {
      c.*(s->second) = true;
      continue;
    }
    const auto v = ValueFlags().find(flag);
    if (v == ValueFlags().end()) return CommandLineError{"unknown flag " + flag + " (see --help)"};
    if (i + 1 >= arguments.size()) return CommandLineError{flag + " needs a value"};
    // The next argument is taken as the value whatever it looks like, which lets "--log -" work.
    // Advancing i here keeps the loop from reading the value as a flag.
    const std::string& value = arguments[++i];
    // An empty value would quietly mean the default, such as the player's own store.
    if (value.empty()) return CommandLineError{flag + " needs a value, not an empty one"};
    if (auto why = v->second(c, value)) return CommandLineError{flag + " " + value + ": " + *why};
  }
  // Help skips the combination checks, so "--headless --help" shows the help although --headless
  // alone is an error. A malformed flag is still reported first.
  if (c.help) return c;
  if (auto why = CheckCombinations(c, given)) return CommandLineError{*why};
  return c;
}

// Takes the store's path separately because c.prefsPath is empty when the default store is used;
// the first label then says "the preference store" in place of a flag nobody typed.
std::optional<std::string> SharedFileError(const CommandLine& c, const std::string& prefsPath) {
  const std::string prefsFlag = c.prefsPath.empty() ? "the preference store" : "--prefs";
  // A match in progress is saved beside the store, and no other file may be written there either.
  const std::string savePath = prefsPath.empty() ? std::string() : ResumeKeeper::SavePathFor(prefsPath);
  const std::string lockPath = prefsPath.empty() ? std::string() : StoreLock::PathFor(prefsPath);
  const std::vector<std::pair<std::string, std::string>> files{
      {prefsFlag, prefsPath},         {"the saved match", savePath},       {"the store's lock", lockPath},
      {"--record", c.recordPath},
      {"--log", c.logPath},           {"--screenshot", c.screenshotPath}};
  std::vector<std::string> identities;
  // Runs parallel to files, index for index. An unused path and "-" get an empty identity, so
  // --record and --log may both be "-" without counting as one file.
  for (const auto& [flag, path] : files) identities.push_back(path.empty() || path == "-" ? "" : FileIdentity(path));
  for (std::size_t a = 0; a < files.size(); ++a) {
    // Starting after a compares each pair once and names the later entry first: "--prefs a --log
    // a" reports that --log names the same file as --prefs.
    for (std::size_t b = a + 1; b < files.size(); ++b) {
      // Testing only the first identity for emptiness is enough, as an empty second one then
      // differs from it.
      if (identities[a].empty() || identities[a] != identities[b]) continue;
      return files[b].first + " " + files[b].second + " names the same file as " + files[a].first + " " +
             files[a].second + "; writing one would destroy the other, so give each a file of its own";
    }
  }
  return std::nullopt;
}

ScreenSize ScreenInPixels(const CommandLine& c) {
  // The window's default size is passed over only when headless without --window; otherwise the
  // fields hold either the typed size or that default.
  const ScreenSize points = c.headless && !c.windowGiven ? ScreenSize{} : ScreenSize{c.windowWidth, c.windowHeight};
  // Rounds to the nearest pixel: at scale 2.625, 1280x720 becomes 3360x1890, and a side of 100
  // gives 262.5 and so 263.
  const auto scaled = [&](int side) { return static_cast<int>(std::lround(static_cast<float>(side) * c.pointScale)); };
  return {scaled(points.width), scaled(points.height), c.pointScale};
}

// This text is written by hand, apart from the flag tables and the defaults in CommandLine, so a
// new flag or default has to be entered here as well.
std::string CommandLineUsage() {
  return "usage: tricktable [flags]\n"
         "  --window WxH              window size (default 1280x720); headless, the screen's (default 1920x1080)\n"
"  --scale S                 S screen pixels a point, as on a phone: --window is then in points\n"
         "  --fullscreen              start full screen (F11 toggles)\n"
         "  --screenshot FILE.png     save what the window shows and exit\n"
         "  --screenshot-at SECONDS   game time of the screenshot (default 0: the first frame)\n"
         "  --stats                   print start-up time and frame times at exit\n"
         "  --prefs FILE              keep the preferences in FILE\n"
         "  --log FILE|-              write the diagnostic log to FILE or standard error\n"
         "  --seed S                  seed the random generator\n"
         "  --headless --autoplay     play matches without a window on the virtual clock\n"
         "  --matches N               how many matches --autoplay plays (default 1)\n"
         "  --record FILE|-           write the autoplayed matches' record to FILE or standard output\n"
         "  --level easy|normal|hard  the computer seats' level, stored as Settings stores it\n"
         "  --stop-after-save N       headless: stop at the match's Nth safe point; run again to resume it\n"
         "  --autoplay                (in a window) the computer plays the human seat, on a fixed-step clock\n"
         "  --paced                   with --autoplay in a window: play at the display's pace\n"
         "  --keys                    with --autoplay: play by the keys alone, never touching the screen\n"
         "  --showcase DIR            with --autoplay in a window: save menu, bidding, trick, hint, last trick, sheet and final pictures\n"
         "  --adverts load|fail|never how the house advert's loads turn out (default load)\n"
         "  --server ws://HOST:PORT   the game server whose tables the second mode plays at (wss://HOST\n"
         "                            through a TLS proxy); with --headless --autoplay the auto-player\n"
         "                            takes a seat there by quick match\n"
         "  --room CODE               open the join of a friends' room on the game server\n";
}

}  // namespace tt
