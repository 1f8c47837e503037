// Steps that several end-to-end tables take with a running show.
#pragma once

#include "tests/e2e/show_process.h"

// How long loading may take on a busy machine before the music starts.
constexpr double loadingTimeout = 90;

// Waits until the show plays and has drawn a while, so the screen holds a show frame.
void WaitForShowFrames(ShowProcess& run);
// Ends the show with Escape: it must exit with 0.
void EndWithEscape(ShowProcess& run);
