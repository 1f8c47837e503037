// Stop requests on Windows: Ctrl+C and Ctrl+Break in the console the show was started from,
// closing that console, logging off and shutting down. They end the show as Escape does; the
// process then ends with STATUS_CONTROL_C_EXIT, as Windows' own handler would have ended it.
#include "platform/stop_signals.h"

#include <atomic>
#include <windows.h>

namespace {

constexpr UINT controlExitCode = 0xC000013A;  // STATUS_CONTROL_C_EXIT
const wchar_t* const sessionWindowClass = L"zizidi session end";

std::atomic<bool> stopRequested{false};

// Windows ends the process as soon as the handler of a closing console or an ending session
// returns; the show gets until then to shut down and give the desktop its video mode back, and
// ends the process itself when it has.
void HoldUntilTheShowHasEnded()
{
    Sleep(INFINITE);
}

BOOL WINAPI NoteConsoleEvent(DWORD event)
{
    stopRequested = true;
    if (event != CTRL_C_EVENT && event != CTRL_BREAK_EVENT)
        HoldUntilTheShowHasEnded();
    return TRUE;
}

// Logging off and shutting down reach a windowed program only as messages to its top-level
// windows; the show's own window belongs to the window library and is served only between
// frames, so a hidden window of our own, on a thread of its own, takes them at any time.
LRESULT CALLBACK NoteSessionEnd(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_QUERYENDSESSION)
        return TRUE;
    if (message == WM_ENDSESSION) {
        if (wParam) {
            stopRequested = true;
            HoldUntilTheShowHasEnded();
        }
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

// Makes the hidden window, then signals windowMade (also when that fails).
bool MakeSessionWindow(HANDLE windowMade)
{
    WNDCLASSW windowClass = {};
    windowClass.lpfnWndProc = NoteSessionEnd;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.lpszClassName = sessionWindowClass;
    // Never shown, but top-level: message-only windows are not told about the session's end.
    const bool made = RegisterClassW(&windowClass) &&
                      CreateWindowExW(0, sessionWindowClass, L"", WS_POPUP, 0, 0, 0, 0, nullptr,
                                      nullptr, windowClass.hInstance, nullptr);
    SetEvent(windowMade);
    return made;
}

DWORD WINAPI WatchSessionEnd(void* windowMade)
{
    if (!MakeSessionWindow(windowMade))
        return 1;
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0)
        DispatchMessageW(&message);
    return 0;
}

}  // namespace

void CatchStopSignals()
{
    // A console may have started us with Ctrl+C ignored (a new process group); take it again.
    SetConsoleCtrlHandler(nullptr, FALSE);
    SetConsoleCtrlHandler(NoteConsoleEvent, TRUE);
    // The show goes on only once the hidden window exists: the first window of a process loads
    // the display driver, and under Wine that load, on one thread, deadlocks with the window
    // library loading its input libraries on another.
    HANDLE windowMade = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    if (!windowMade)
        return;
    if (HANDLE watcher = CreateThread(nullptr, 0, WatchSessionEnd, windowMade, 0, nullptr)) {
        WaitForSingleObject(windowMade, INFINITE);
        CloseHandle(watcher);
    }
    CloseHandle(windowMade);
}

bool StopRequested()
{
    return stopRequested.load();
}

void EndByStopSignal()
{
    if (stopRequested.load())
        ExitProcess(controlExitCode);
}

const char* StopRequestsHelp()
{
    return "Ctrl+C or\n"
           "Ctrl+Break in the console it was started from, closing that console, logging\n"
           "off and shutting down end it the same way.\n";
}

const char* StopExitStatusHelp()
{
    return "after a stop from the console or the session, 0xC000013A (-1073741510).\n";
}
