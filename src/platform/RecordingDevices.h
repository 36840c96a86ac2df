#pragma once
// Every device service as its recording fake, for tests and benchmarks: one
// bundle, so a scene run outside the real program never reaches the desk.
#include "platform/FakeNetwork.h"
#include "platform/MemoryPreferenceStore.h"
#include "platform/QuitFlag.h"
#include "platform/RecordingAdService.h"
#include "platform/RecordingLog.h"
#include "platform/RecordingRandom.h"
#include "platform/RecordingShareSheet.h"
#include "platform/RecordingSpeaker.h"
#include "platform/RecordingWebOpener.h"
#include "platform/Services.h"

namespace tt {

struct RecordingDevices {
  MemoryPreferenceStore prefs;
  RecordingRandom random;
  RecordingLog log;
  FakeNetwork network;
  QuitFlag quit;
  RecordingWebOpener web;
  RecordingShareSheet share;
  RecordingAdService ads;
  RecordingSpeaker speech;

  // The bundle as services; the audio output and the pictures are the backend's own.
  Services All() { return {&prefs, &random, &log, &network, &quit, &web, &share, &ads, nullptr, nullptr, &speech}; }
};

}  // namespace tt
