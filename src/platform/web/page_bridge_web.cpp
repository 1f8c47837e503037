// The calls into the page's script (Module.zizidi, set up by web/page.js).
#include "platform/web/page_bridge_web.h"

#include <emscripten.h>

#include <cstdlib>
#include <memory>

namespace {

// clang-format off
EM_ASYNC_JS(int, AwaitDownloadedFile, (const char* path), {
    return await Module.zizidi.fileReady(UTF8ToString(path));
});

EM_ASYNC_JS(void, AwaitViewersStart, (), {
    await Module.zizidi.waitForStart();
});

// Returns a block from the module's malloc that the caller must free. The size counts UTF-8 bytes
// plus the terminator, so "é" takes 2 + 1 = 3.
EM_JS(char*, QueryOfPage, (const char* name), {
    const value = Module.zizidi.query(UTF8ToString(name));
    const size = lengthBytesUTF8(value) + 1;
    const text = _malloc(size);
    stringToUTF8(value, text, size);
    return text;
});

EM_JS(void, ShowEndedOnPage, (), {
    Module.zizidi.showEnded();
});

EM_JS(void, FrameDrawnOnPage, (), {
    Module.zizidi.frameDrawn();
});

EM_JS(void, FrameInputsToPage, (double time, unsigned playPosition, double level), {
    Module.zizidi.frameInputs(time, playPosition, level);
});
// clang-format on

}  // namespace

int WaitForDownloadedFile(const char* path)
{
    // The C++ stack is suspended here until the page's promise settles, so other browser callbacks
    // can run before this returns.
    return AwaitDownloadedFile(path);
}

void WaitForViewersStart()
{
    AwaitViewersStart();
}

std::string PageQuery(const char* name)
{
    // The holder frees the page's block on leaving, after the returned string has been built as
    // its own copy.
    const std::unique_ptr<char, decltype(&std::free)> value(QueryOfPage(name), &std::free);
    return value.get();
}

void TellPageShowEnded()
{
    // A plain call, unlike the two waits above: it returns without yielding to the browser.
    ShowEndedOnPage();
}

void TellPageFrameDrawn()
{
    FrameDrawnOnPage();
}

void TellPageFrameInputs(double time, unsigned playPosition, double level)
{
    FrameInputsToPage(time, playPosition, level);
}
