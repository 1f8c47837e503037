// The log in the browser: its lines go to the page, which prints them to the console and shows
// them behind its "log" link. Every page load starts with an empty log.
#include "platform/log_file.h"

#include <emscripten.h>

namespace {

// clang-format off
EM_JS(void, AppendToPageLog, (const char* text), {
    Module.zizidi.log(UTF8ToString(text));
});
// clang-format on

}  // namespace

std::string AppendToLogFile(const std::string&, const std::string& text)
{
    AppendToPageLog(text.c_str());
    return {};
}

void RemoveLogFile(const std::string&) {}
