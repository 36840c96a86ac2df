// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/TempDirectory.h"
#include "platform/devices/SeededRandom.h"
#include "platform/fakes/MemoryPreferenceStore.h"
#include "platform/fakes/RecordingLog.h"
#include "platform/store/FilePreferenceStore.h"
#include "platform/store/PreferencePath.h"

namespace tt {
namespace {

using testing::ReadBytes;
using testing::TempDirectory;
using testing::WriteBytes;

// Gives each test a directory and a log of its own, so a test can count the files left behind and
// the lines written without seeing another test's.
class PreferenceFileTest : public ::testing::Test {
 protected:
  std::string Prefs() const { return dir_ / "prefs.txt"; }

  // The files the store left beside its own, e.g. damaged copies.
  std::vector<std::string> DamagedFiles() const {
    std::vector<std::string> found;
    for (const auto& entry : std::filesystem::directory_iterator(dir_.Path())) {
      if (entry.path().filename().string().starts_with("prefs.txt.damaged-")) found.push_back(entry.path());
    }
    return found;
  }

  TempDirectory dir_;
  RecordingLog log_;
};

// Both stores must agree, or a scene tested against the fake misbehaves for real.
void ExpectReadingRules(PreferenceStore& store) {
  // A missing key reads as zero or as empty text, so only HasKey can tell it from a stored
  // default.
  EXPECT_FALSE(store.HasKey("missing"));
  EXPECT_EQ(store.GetInt("missing"), 0);
  EXPECT_EQ(store.GetString("missing"), "");

  store.SetString("word", "12");
  store.SetInt("number", 34);
  EXPECT_TRUE(store.HasKey("word"));
  // The text "12" is not turned into a number, nor 34 into text: reading with the wrong type gives
  // the default.
  EXPECT_EQ(store.GetInt("word"), 0);
  EXPECT_EQ(store.GetString("number"), "");

  // Setting a key with the other type replaces the old value; the two types do not keep separate
  // entries under one name.
  store.SetInt("word", 5);
  store.SetString("number", "now text");
  EXPECT_EQ(store.GetInt("word"), 5);
  EXPECT_EQ(store.GetString("word"), "");
  EXPECT_EQ(store.GetString("number"), "now text");
  EXPECT_EQ(store.GetInt("number"), 0);
}

TEST_F(PreferenceFileTest, ReadingRulesMatchBetweenFileAndMemoryStores) {
  {
    SCOPED_TRACE("file store");
    // The block closes this store before the file is opened again, so the values read below come
    // from the disk.
    FilePreferenceStore store(Prefs(), log_);
    ExpectReadingRules(store);
  }
  FilePreferenceStore reopened(Prefs(), log_);
  EXPECT_EQ(reopened.GetInt("word"), 5);
  EXPECT_EQ(reopened.GetString("number"), "now text");

  SCOPED_TRACE("memory store");
  MemoryPreferenceStore memory;
  ExpectReadingRules(memory);
  // Keys come in sorted order, not in the order they were set.
  EXPECT_EQ(memory.Keys(), (std::vector<std::string>{"number", "word"}));
  EXPECT_TRUE(memory.HoldsString("number"));
  // The shared rules make four sets; reads are not counted as writes.
  EXPECT_EQ(memory.WriteCount(), 4);
  EXPECT_TRUE(log_.Lines().empty());
}

TEST_F(PreferenceFileTest, AwkwardKeysAndValuesSurviveAReopen) {
  // Strings chosen to upset a line-based text format: blanks, line breaks, quotes, backslashes,
  // control bytes, invalid UTF-8 and a text like the file's own closing line. The length of 8 is
  // given because a plain literal would end at its zero byte.
  const std::vector<std::string> awkward = {
      "",          " ",           "two words",    "line\nbreak\n",   "\"quoted\" 'too'",
      "back\\slash\\", "\\x41 looks escaped", "\r\t\x01\x7f", std::string("nul\0byte", 8), "naïve 日本 🂡",
      "\xff\xfe not UTF-8", "int k 5",  "end 0",
  };
  const std::vector<std::pair<std::string, int>> numbers = {
      {"min", INT_MIN}, {"max", INT_MAX}, {"minus one", -1}, {"zero", 0}};
  {
    FilePreferenceStore store(Prefs(), log_);
    // The value is the next string in the list, wrapping round at the end, so each one is tried
    // both as a key and as a value. The last key, "end 0", gets the empty string.
    for (std::size_t i = 0; i < awkward.size(); ++i) store.SetString(awkward[i], awkward[(i + 1) % awkward.size()]);
    for (const auto& [key, value] : numbers) store.SetInt(key, value);
  }
  FilePreferenceStore reopened(Prefs(), log_);
  for (std::size_t i = 0; i < awkward.size(); ++i) {
    EXPECT_TRUE(reopened.HasKey(awkward[i])) << "key #" << i;
    EXPECT_EQ(reopened.GetString(awkward[i]), awkward[(i + 1) % awkward.size()]) << "key #" << i;
  }
  for (const auto& [key, value] : numbers) EXPECT_EQ(reopened.GetInt(key), value) << key;
  EXPECT_TRUE(log_.Lines().empty());
  EXPECT_TRUE(DamagedFiles().empty());
}

TEST_F(PreferenceFileTest, MissingFileAndDirectoriesStartEmptyAndAreCreatedOnFirstSave) {
  std::string deep = dir_ / "not/yet/there/prefs.txt";
  {
    FilePreferenceStore store(deep, log_);
    EXPECT_FALSE(store.HasKey("level"));
    store.SetInt("level", 3);
    // The three missing folders had to be made for this save to succeed.
    EXPECT_FALSE(store.LastWriteFailed());
  }
  EXPECT_EQ(FilePreferenceStore(deep, log_).GetInt("level"), 3);
  EXPECT_TRUE(log_.Lines().empty());
}

// One way to spoil a preferences file: a name for the test and a function from the good bytes to
// the bad ones.
struct Damage {
  const char* name;
  std::function<std::string(const std::string& good)> corrupt;
};

// GoogleTest finds this overload by the argument's type and prints the name with a failing case.
void PrintTo(const Damage& damage, std::ostream* out) { *out << damage.name; }

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  std::size_t at = text.find(from);
  // A replacement that found nothing would leave the file good and the damage test without its
  // damage, so it stops with an error.
  if (at == std::string::npos) throw std::logic_error("fixture text lacks " + from);
  return text.replace(at, from.size(), to);
}

class DamagedPreferenceFileTest : public PreferenceFileTest, public ::testing::WithParamInterface<Damage> {};

TEST_P(DamagedPreferenceFileTest, IsMovedAsideReportedAndReplacedByDefaults) {
  {
    FilePreferenceStore store(Prefs(), log_);
    store.SetInt("level", 7);
    store.SetString("name", "Ann Lee");
  }
  // The damage is done to a file that the store itself wrote, so apart from the chosen fault its
  // contents are what the store expects.
  const std::string damagedBytes = GetParam().corrupt(ReadBytes(Prefs()));
  WriteBytes(Prefs(), damagedBytes);

  ::testing::internal::CaptureStderr();
  // Held in an optional so that it can be built between the two capture calls, used afterwards,
  // and closed by hand before the file is opened again.
  std::optional<FilePreferenceStore> store(std::in_place, Prefs(), log_);
  const std::string stderrText = ::testing::internal::GetCapturedStderr();

  EXPECT_FALSE(store->HasKey("level"));
  EXPECT_FALSE(store->HasKey("name"));
  std::vector<std::string> damaged = DamagedFiles();
  ASSERT_EQ(damaged.size(), 1u);
  // The moved copy keeps the damaged bytes unchanged, so its owner can still recover something
  // from it.
  EXPECT_EQ(ReadBytes(damaged[0]), damagedBytes);
  // The damaged file is moved, not copied, and no new one appears before the first set.
  EXPECT_FALSE(std::filesystem::exists(Prefs()));
  ASSERT_EQ(log_.Lines().size(), 1u);
  // The space after the path matters: the moved copy's name begins with the same path, so without
  // it a message naming only the copy would pass.
  EXPECT_TRUE(log_.Contains(Prefs() + " ")) << log_.Lines()[0];
  EXPECT_TRUE(log_.Contains(damaged[0])) << log_.Lines()[0];
  EXPECT_NE(stderrText.find(log_.Lines()[0]), std::string::npos);

  store->SetInt("level", 2);
  store.reset();
  // The shared log already has the damage report, so a fresh one shows that the replacement file
  // opens without complaint.
  RecordingLog quiet;
  EXPECT_EQ(FilePreferenceStore(Prefs(), quiet).GetInt("level"), 2);
  EXPECT_TRUE(quiet.Lines().empty());
}

// Each case breaks one rule of the format. CutAtLineEnd leaves only whole lines, so just the
// missing closing line gives it away; 2147483648 is one more than a 32-bit integer holds; and
// RawSpaceInValue puts a plain space where the store writes \x20.
INSTANTIATE_TEST_SUITE_P(
    Kinds, DamagedPreferenceFileTest,
    ::testing::Values(
        Damage{"Garbage", [](const std::string&) { return std::string("\x01\x02 no preferences here\n"); }},
        Damage{"Empty", [](const std::string&) { return std::string(); }},
        Damage{"CutMidLine", [](const std::string& good) { return good.substr(0, good.find("Ann") + 2); }},
        Damage{"CutAtLineEnd", [](const std::string& good) { return good.substr(0, good.find("end ")); }},
        Damage{"BadInteger", [](const std::string& good) { return Replaced(good, " 7\n", " 7x\n"); }},
        Damage{"IntegerBeyond32Bits",
               [](const std::string& good) { return Replaced(good, " 7\n", " 2147483648\n"); }},
        Damage{"WrongHeader", [](const std::string& good) { return "x" + good; }},
        Damage{"BadEscape", [](const std::string& good) { return Replaced(good, "Ann", "A\\qnn"); }},
        Damage{"RawSpaceInValue", [](const std::string& good) { return Replaced(good, "Ann\\x20Lee", "Ann Lee"); }}),
    [](const ::testing::TestParamInfo<Damage>& info) { return std::string(info.param.name); });

// Makes the preferences directory refuse writes. chmod does not stop root, so
// there the directory's place is taken by a regular file instead.
class WriteBlocker {
 public:
  // Whether chmod works is tried once here, so that Block and Unblock take the same way.
  explicit WriteBlocker(const TempDirectory& dir) : dir_(dir / "prefs-dir"), byChmod_(ChmodStopsWrites(dir)) {}
  std::string Prefs() const { return dir_ + "/prefs.txt"; }

  // Mode 0500 lets the owner read and enter the folder but not write in it. In the other way a
  // regular file bears the folder's name, so no path below it can be opened, whoever asks.
  void Block() const {
    if (byChmod_) {
      std::filesystem::create_directory(dir_);
      ::chmod(dir_.c_str(), 0500);
    } else {
      WriteBytes(dir_, "in the way");
    }
  }
  void Unblock() const {
    if (byChmod_) {
      ::chmod(dir_.c_str(), 0700);
    } else {
      // This leaves no folder at all, so the next save has to create it as well.
      std::filesystem::remove(dir_);
    }
  }

 private:
  // Tries instead of asking for the user's identity: it makes a folder without write permission
  // and sees whether a file can still be created in it. The permission is given back before the
  // folder is removed.
  static bool ChmodStopsWrites(const TempDirectory& dir) {
    std::string probe = dir / "probe";
    std::filesystem::create_directory(probe);
    ::chmod(probe.c_str(), 0500);
    bool stopped = !std::ofstream(probe + "/file");
    ::chmod(probe.c_str(), 0700);
    std::filesystem::remove_all(probe);
    return stopped;
  }

  std::string dir_;
  bool byChmod_;
};

// A path that is not a regular file (a device or pipe such as /dev/null, a
// directory, a link) is never moved aside, replaced or written through: the
// settings stay in memory, and the message names what the path is.
TEST_F(PreferenceFileTest, APathThatIsNotARegularFileIsLeftAlone) {
  const std::string pipe = dir_ / "pipe";
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  const std::string folder = dir_ / "folder";
  std::filesystem::create_directory(folder);
  // A link to someone else's file, which is not a preferences file: it must not be "moved aside".
  const std::string target = dir_ / "passwd-copy";
  const std::string notPreferences = "root:x:0:0:root:/root:/bin/bash\n";
  WriteBytes(target, notPreferences);
  const std::string link = dir_ / "link";
  std::filesystem::create_symlink(target, link);
  // A single name of PATH_MAX letters cannot even be looked up, so the reason is the system's own
  // error text and not a kind of file.
  const std::string longPath = dir_ / std::string(PATH_MAX, 'a');
  const std::vector<std::pair<std::string, std::string>> cases{{pipe, "is a pipe"},
                                                               {folder, "is a folder"},
                                                               {"/dev/null", "is a device"},
                                                               {link, "is a symbolic link"},
                                                               {longPath, "File name too long"}};
  for (const auto& [path, reason] : cases) {
    SCOPED_TRACE(reason);
    ::testing::internal::CaptureStderr();
    {
      FilePreferenceStore store(path, log_);
      // The set must still work from memory, although KeepsAFile says that nothing will reach the
      // disk.
      store.SetInt("level", 3);
      EXPECT_EQ(store.GetInt("level"), 3);
      EXPECT_FALSE(store.KeepsAFile());
    }
    const std::string stderrText = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(stderrText.find(reason), std::string::npos) << stderrText;
  }
  EXPECT_EQ(std::filesystem::status(pipe).type(), std::filesystem::file_type::fifo);
  EXPECT_TRUE(std::filesystem::is_directory(folder));
  EXPECT_TRUE(std::filesystem::is_empty(folder));
  EXPECT_TRUE(std::filesystem::is_symlink(link));
  // The link's target keeps its bytes, so the store did not write through the link.
  EXPECT_EQ(ReadBytes(target), notPreferences);
  // The four are the pipe, the folder, the link's target and the link; the other two paths lie
  // outside this directory or cannot exist.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_.Path()), {}), 4) << "nothing moved aside or left";
}

TEST_F(PreferenceFileTest, FailedSavesAreReportedOnceAndRetriedOnTheNextSet) {
  WriteBlocker blocker(dir_);
  blocker.Block();
  FilePreferenceStore store(blocker.Prefs(), log_);

  ::testing::internal::CaptureStderr();
  store.SetInt("level", 1);
  store.SetString("name", "Bo");
  store.SetInt("level", 4);
  const std::string stderrText = ::testing::internal::GetCapturedStderr();

  EXPECT_TRUE(store.LastWriteFailed());
  // Three sets failed but one line was logged, so a full disk or locked folder does not flood the
  // log.
  ASSERT_EQ(log_.Lines().size(), 1u);
  EXPECT_TRUE(log_.Contains(blocker.Prefs()));
  EXPECT_EQ(stderrText, "tricktable: " + log_.Lines()[0] + "\n") << "standard error says which program speaks";
  // A failed save does not undo the set: the values in memory are the latest ones.
  EXPECT_EQ(store.GetInt("level"), 4);
  EXPECT_EQ(store.GetString("name"), "Bo");

  blocker.Unblock();
  // The same value again: the file is behind, so this must still save.
  store.SetInt("level", 4);
  EXPECT_FALSE(store.LastWriteFailed());
  RecordingLog quiet;
  FilePreferenceStore reopened(blocker.Prefs(), quiet);
  EXPECT_EQ(reopened.GetInt("level"), 4);
  // The name was set only while saving failed, so the later save must have written every value and
  // not just the key being set.
  EXPECT_EQ(reopened.GetString("name"), "Bo");
  EXPECT_TRUE(quiet.Lines().empty());
}

// The counter stands at both ends and picks the length and the letter between, so a file mixed
// from two saves would not match. Counter 27 gives 1527 times "b" between "27", a line break, and
// " 27".
std::string Payload(int counter) {
  return std::to_string(counter) + "\n" + std::string(1500 + counter % 700, static_cast<char>('a' + counter % 26)) +
         " " + std::to_string(counter);
}

// Runs in a forked child until killed, so it must not touch gtest.
[[noreturn]] void SaveForever(const std::string& path) {
  try {
    RecordingLog log;
    FilePreferenceStore store(path, log);
    // A log line on opening means that the last kill left a bad file. The child leaves through
    // _exit, which skips the exit handlers copied from the parent, and the parent sees an exit
    // where it expects a signal.
    if (!log.Lines().empty()) ::_exit(3);
    // Counts on from the stored value, so the counter grows across runs and the parent can check
    // that it never falls.
    for (int counter = store.GetInt("counter") + 1;; ++counter) {
      // The payload must be set before the counter: the parent accepts a payload one ahead, never
      // one behind.
      store.SetString("payload", Payload(counter));
      store.SetInt("counter", counter);
    }
  } catch (...) {
    ::_exit(2);
  }
}

// Looks about once a millisecond and gives up after 2000 tries without reporting it. The kill test
// would still notice, as a missing file reads as an empty payload, which matches no counter.
void WaitUntilExists(const std::string& path) {
  for (int tries = 0; tries < 2000 && !std::filesystem::exists(path); ++tries) ::usleep(1000);
}

// The lock keeps a second program away from a record, but nothing else may
// make two writers trip over each other's half-written file either.
TEST_F(PreferenceFileTest, TwoProcessesSavingBesideEachOtherNeverShareATemporaryFile) {
  std::array<pid_t, 2> children{};
  for (pid_t& child : children) {
    child = ::fork();
    ASSERT_GE(child, 0);
    // The parent goes on to fork the next child. The child runs the lines below and must end in
    // _exit, or it would carry on with the loop and the rest of the tests.
    if (child != 0) continue;
    RecordingLog log;
    FilePreferenceStore store(Prefs(), log);
    for (int i = 0; i < 150; ++i) {
      // Both children write the same numbers, so the file must end at 150 whichever of them saves
      // last.
      store.SetInt("counter", i + 1);
      if (store.LastWriteFailed()) ::_exit(1);
    }
    ::_exit(0);
  }
  for (const pid_t child : children) {
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a save failed";
  }
  EXPECT_EQ(FilePreferenceStore(Prefs(), log_).GetInt("counter"), 150);
  // The single entry is the preferences file itself.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_.Path()), {}), 1) << "no temporary file is left";
}

TEST_F(PreferenceFileTest, KillDuringSavesLeavesTheOldOrTheNewFile) {
  // The seed fixes the list of delays, though where in a save each kill lands still depends on the
  // system's scheduling.
  SeededRandom delays(20240601);
  int lastCounter = 0;
  for (int run = 0; run < 120; ++run) {
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) SaveForever(Prefs());
    // The first run must get at least one save in, so later runs start from a file.
    if (run == 0) WaitUntilExists(Prefs());
    ::usleep(static_cast<useconds_t>(delays.Range(5, 4000)));
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // Only death by the signal counts. An exit of its own means that the child found a damaged
    // file (3) or caught an exception (2).
    ASSERT_TRUE(WIFSIGNALED(status)) << "child exited with " << WEXITSTATUS(status) << " on run " << run;

    RecordingLog log;
    FilePreferenceStore store(Prefs(), log);
    // The store reports a damaged file on opening, so an empty log means that the interrupted save
    // left a whole one.
    ASSERT_TRUE(log.Lines().empty()) << log.Lines()[0];
    int counter = store.GetInt("counter");
    std::string payload = store.GetString("payload");
    // The payload is saved just before its counter, so it may be one ahead.
    ASSERT_TRUE(payload == Payload(counter) || payload == Payload(counter + 1))
        << "counter " << counter << " with payload starting " << payload.substr(0, 12) << " on run " << run;
    // A save finished in an earlier run must not be lost by a later kill; an equal counter is
    // allowed, as a child may die before it saves anything.
    ASSERT_GE(counter, lastCounter) << "run " << run;
    lastCounter = counter;
  }
  EXPECT_GT(lastCounter, 0);
  EXPECT_TRUE(DamagedFiles().empty());
}

// Restores an environment variable when the test ends.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    const char* old = std::getenv(name);
    // The old value is copied because the pointer from getenv may no longer be valid once the
    // variable is changed.
    if (old) old_ = old;
    Set(value);
  }
  // A variable that was not set before is removed again, not left as an empty string.
  ~ScopedEnv() { Set(old_ ? old_->c_str() : nullptr); }
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  void Set(const char* value) const {
    if (value) {
      ::setenv(name_, value, 1);
    } else {
      ::unsetenv(name_);
    }
  }
  // Only the pointer is kept, so the name must outlive this object; the uses here pass literals.
  const char* name_;
  std::optional<std::string> old_;
};

TEST(DefaultPreferencePath, PrefersAnAbsoluteXdgDataHomeOverHome) {
  struct Case {
    const char* dataHome;
    const char* expected;
  };
  // The XDG rules ask for an absolute path, so a relative or empty value is passed over just like
  // an unset one.
  const Case cases[] = {
      {"/data/me", "/data/me/tricktable/prefs.txt"},
      {"relative/dir", "/home/ann/.local/share/tricktable/prefs.txt"},
      {"", "/home/ann/.local/share/tricktable/prefs.txt"},
      {nullptr, "/home/ann/.local/share/tricktable/prefs.txt"},
  };
  ScopedEnv home("HOME", "/home/ann");
  for (const Case& c : cases) {
    // Made anew on each pass, so the variable is put back before the next case; a null value
    // unsets it.
    ScopedEnv dataHome("XDG_DATA_HOME", c.dataHome);
    EXPECT_EQ(DefaultPreferencePath(), c.expected) << (c.dataHome ? c.dataHome : "(unset)");
  }
}

}  // namespace
}  // namespace tt
