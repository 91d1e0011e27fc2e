// Chooses the services of a program run (web requests, preferences, device, voice) and keeps
// them going once per frame.
#pragma once

#include "app/ProgramOptions.h"

// The real backends, as a desktop run uses them: libcurl, preferences in the data directory,
// the desktop device (headless: "open:" lines instead of a browser) and a voice.
void InstallDesktopServices(const ProgramOptions& options);

// Once per frame, before anything else in the frame: finishes web requests that completed and
// lets the voice notice that it stopped speaking.
void PollAppServices();
