// SPDX-License-Identifier: MIT
#include "app/HeadlessRun.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>

#include "app/AutoplaySession.h"
#include "app/GameScene.h"
#include "app/ResumeKeeper.h"
#include "platform/backend/Application.h"
#include "platform/devices/QuitFlag.h"
#include "platform/devices/SeededRandom.h"
#include "platform/fakes/FakeNetwork.h"
#include "platform/fakes/MemoryPreferenceStore.h"
#include "platform/fakes/RecordingShareSheet.h"
#include "platform/fakes/RecordingWebOpener.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/store/FilePreferenceStore.h"
#include "platform/store/StoreLock.h"
#include "prefs/Preferences.h"
#include "services/HouseAdService.h"

namespace tt {

namespace {

// Plays matches without a window and turns their outcome into an exit code. RunMatches settles the
// seed, takes the lock and opens the record before it builds the devices, the keeper, the backend,
// the application and the session, each of which may borrow from those before it. The loop then
// alternates session and application frame by frame until the session no longer reports Playing.
// What stops a run before the loop gives RunBadArguments; failed writes are looked at after the
// last match.
class SilentLog : public DiagnosticLog {
 public:
  void Write(std::string_view) override {}
};

// The devices of a run: nothing leaves the process but the record and the log asked for.
struct RunDevices {
  SilentLog silent;
  // Bound to the caller's log or to the silent one above, so a moved RunDevices would still point
  // into the old object.
  DiagnosticLog& log;
  std::unique_ptr<PreferenceStore> prefs;
  SeededRandom random;
  FakeNetwork network{true};
  QuitFlag quit;
  RecordingWebOpener web;
  RecordingShareSheet share;
  // Empty until RunMatches fills it, because the advert service needs the clock of a backend that
  // is made later. Get() hands out the pointer of the moment, so it is called after that.
  std::unique_ptr<AdService> ads;

  // Set when the run plays against a file, so the end can tell whether it was kept.
  FilePreferenceStore* file = nullptr;

  RunDevices(const HeadlessRunOptions& options, std::uint64_t seed)
      : log(options.log ? *options.log : silent), random(seed) {
    if (options.prefsPath) {
      auto store = std::make_unique<FilePreferenceStore>(*options.prefsPath, log);
      // Borrowed from the store that prefs is about to own; taken before the move, which leaves
      // the local pointer null.
      file = store.get();
      prefs = std::move(store);
    } else {
      prefs = std::make_unique<MemoryPreferenceStore>();
    }
    // Done before the level is written, so the report is about what the store already held.
    prefs::ReportIgnoredValues(*prefs, log);
    if (options.level) prefs->SetInt(prefs::Opponents, *options.level);
  }
  Services Get() { return {prefs.get(), &random, &log, &network, &quit, &web, &share, ads.get(), nullptr}; }
};

// Null means either that no record was asked for or that the file did not open; the caller tells
// them apart by recordPath. The stream belongs to the caller, so the returned pointer lives as
// long as that stream.
std::ostream* OpenRecord(const HeadlessRunOptions& options, std::ofstream& file) {
  if (!options.recordPath) return nullptr;
  if (*options.recordPath == "-") return &std::cout;
  // Cleared so that Reason() cannot report an error left over from some earlier call.
  errno = 0;
  file.open(*options.recordPath, std::ios::out | std::ios::trunc);
  return file ? &file : nullptr;
}

std::string Reason() { return errno ? std::strerror(errno) : "an unknown error"; }

}  // namespace

std::string APersonsMatchMessage(ResumeKeeper& keeper) {
  const std::string where = keeper.Slot() ? keeper.Slot()->Path() : std::string("beside the store");
  return "the match saved in " + where +
         " is one a person was playing, which the auto-player does not take over; finish it in the window, or "
         "give --prefs a file of its own";
}

int RunMatches(const HeadlessRunOptions& options, std::ostream& err) {
  // Without a seed a generator is made just to draw one, which then seeds the devices and the
  // session alike.
  const std::uint64_t seed = options.seed ? *options.seed : SeededRandom().Seed();
  if (!options.seed) err << "seed " << seed << "\n";
  if (options.stopAfterSave && !options.prefsPath) {
    err << "tricktable: stopping after a save needs a preference file, beside which the match is saved\n";
    return RunBadArguments;
  }
  // Held to the end of the run: the store and the save beside it are this run's alone.
  std::optional<StoreLock> lock;
  // Taken before the store is opened below, so two runs never work on one file. Only the outcome
  // Taken refuses the run.
  if (options.prefsPath) lock.emplace(*options.prefsPath);
  if (lock && lock->Result() == StoreLock::Outcome::Taken) {
    err << "tricktable: " << lock->TakenMessage() << "\n";
    if (options.log) options.log->Write(lock->TakenMessage());
    return RunBadArguments;
  }
  std::ofstream file;
  std::ostream* record = OpenRecord(options, file);
  if (options.recordPath && !record) {
    err << "tricktable: cannot write the record to " << *options.recordPath << ": " << Reason() << "\n";
    return RunBadArguments;
  }

  RunDevices devices(options, seed);
  // The keeper gets a slot to save in when the store really keeps a file; a run in memory gets
  // none.
  ResumeKeeper keeper(devices.file && devices.file->KeepsAFile()
                         ? std::make_unique<SaveSlot>(ResumeKeeper::SavePathFor(devices.file->Path()), devices.log)
                         : nullptr);
  HeadlessBackend backend(options.framesPerSecond, options.screen);
  // The clock is read through a reference to backend, so the service must not be asked for the
  // time once the backend is gone.
  devices.ads = std::make_unique<HouseAdService>([&backend] { return backend.NowMicros(); });
  Application app(backend, devices.Get(), GameSceneKeptBy(keeper));
  AutoplaySession session(app.GetScene(), backend, seed, options.matches, err, record);
  // Settled before the first frame, so a person's saved match is refused without being played on.
  if (session.KeepWith(keeper) == AutoplaySession::Takeup::APersonsMatch) {
    err << "tricktable: " << APersonsMatchMessage(keeper) << "\n";
    return RunBadArguments;
  }
  session.Player().byKeys = options.byKeys;
  AutoplaySession::State state = session.Current();
  while (state == AutoplaySession::State::Playing) {
    session.BeforeFrame();
    app.RunFrame();
    state = session.AfterFrame();
    // Looked at after the whole frame is done. With a value of 2 the run ends at the first frame
    // that finds two or more saves written.
    if (options.stopAfterSave && keeper.SavesWritten() >= *options.stopAfterSave) {
      err << "tricktable: stopped at a safe point; run again with the same --prefs to resume\n";
      return 0;
    }
  }
  if (state == AutoplaySession::State::Stalled) {
    err << "tricktable: the run stopped (seed " << seed << ")\n";
    return RunStalled;
  }
  // Both failures are reported, but one code is returned: when the store and the record both fail,
  // the result is RunUnsaved.
  const bool unsaved = devices.file && devices.file->LastWriteFailed();
  if (unsaved) {
    err << "tricktable: the matches were played, but their record was not saved to " << devices.file->Path()
        << ": " << devices.file->WriteFailure() << "\n";
  }
  const bool unrecorded = !session.RecordFailure().empty();
  if (unrecorded) {
    err << "tricktable: the matches were played, but writing the record to " << *options.recordPath
        << " failed: " << session.RecordFailure() << "\n";
  }
  // The player's own record is the one that matters more.
  return unsaved ? RunUnsaved : unrecorded ? RunUnrecorded : 0;
}

}  // namespace tt
