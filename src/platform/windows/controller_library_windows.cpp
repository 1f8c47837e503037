// Holds the XInput library on Windows, the same one the window library picks, for the whole run.
#include "platform/controller_library.h"

#include <initializer_list>

#include <windows.h>

void HoldControllerLibrary()
{
    // The window library's own order of preference, so that the copy held is the one it uses.
    for (const wchar_t* name : {L"xinput1_4.dll", L"xinput1_3.dll", L"xinput9_1_0.dll",
                                L"xinput1_2.dll", L"xinput1_1.dll"}) {
        HMODULE library = nullptr;
        if (GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_PIN, name, &library) ||
            (LoadLibraryW(name) &&
             GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_PIN, name, &library)))
            return;
    }
}
