// SPDX-License-Identifier: MIT
#pragma once
// Every device service as its recording fake, for tests and benchmarks: one
// bundle, so a scene run outside the real program never reaches the desk.
#include "platform/devices/QuitFlag.h"
#include "platform/devices/Services.h"
#include "platform/fakes/FakeNetwork.h"
#include "platform/fakes/MemoryPreferenceStore.h"
#include "platform/fakes/RecordingAdService.h"
#include "platform/fakes/RecordingLog.h"
#include "platform/fakes/RecordingRandom.h"
#include "platform/fakes/RecordingShareSheet.h"
#include "platform/fakes/RecordingSpeaker.h"
#include "platform/fakes/RecordingWebOpener.h"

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
