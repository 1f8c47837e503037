// Stop requests from outside the window: SIGINT, SIGTERM and SIGHUP end the show as Escape does,
// and once the show has shut down cleanly the process ends by that same signal.
#pragma once

// Installs the handlers, which only note the request. A signal the process was started with
// ignored (as nohup does for SIGHUP) stays ignored.
void CatchStopSignals();
// True once one of the signals has arrived.
bool StopRequested();
// Ends the process by the signal that asked it to stop, with that signal's default action, so a
// shell or supervisor sees the usual status (130 after Ctrl+C); returns when no signal asked.
void EndByStopSignal();
