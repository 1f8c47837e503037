// Stop requests from outside the window end the show as Escape does, and once the show has shut
// down cleanly the process ends as the system expects of an interrupted program. On Linux these
// are SIGINT, SIGTERM and SIGHUP, and the process ends by that same signal; on Windows, Ctrl+C
// and Ctrl+Break in the console, closing the console, logging off and shutting down, and the
// process ends with STATUS_CONTROL_C_EXIT.
#pragma once

// Installs the handlers, which only note the request. A signal the process was started with
// ignored (as nohup does for SIGHUP) stays ignored.
void CatchStopSignals();
// True once a stop request has arrived.
bool StopRequested();
// Ends the process the way the stop request asks for (with the signal's default action: 130
// after Ctrl+C in a shell); returns when no stop was requested.
void EndByStopSignal();

// For the help text: the stop requests, continuing "closing the window ends it too. ", and the
// exit status after one, continuing "2 for a bad command line;"; whole lines.
const char* StopRequestsHelp();
const char* StopExitStatusHelp();
