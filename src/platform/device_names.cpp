// The file names Windows takes for devices.
#include "platform/device_names.h"

#include <cctype>

namespace {

const char* const plainDevices[] = {"CON", "PRN", "AUX", "NUL", "CONIN$", "CONOUT$"};
const char* const numberedDevices[] = {"COM", "LPT"};
// Superscript one, two and three, which Windows counts as port numbers too.
const char* const superscriptDigits[] = {"\xC2\xB9", "\xC2\xB2", "\xC2\xB3"};

std::string Upper(std::string text)
{
    for (char& c : text)
        c = char(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// The part of a name Windows compares with the device names: up to the first dot or colon,
// without trailing spaces.
std::string DeviceStem(const std::string& name)
{
    std::string stem = name.substr(0, name.find_first_of(".:"));
    while (!stem.empty() && stem.back() == ' ')
        stem.pop_back();
    return Upper(stem);
}

bool IsPortNumber(const std::string& text)
{
    if (text.size() == 1 && std::isdigit(static_cast<unsigned char>(text[0])))
        return true;
    for (const char* digit : superscriptDigits) {
        if (text == digit)
            return true;
    }
    return false;
}

}  // namespace

bool IsReservedDeviceName(const std::string& path)
{
    const std::string::size_type slash = path.find_last_of("/\\");
    const std::string stem = DeviceStem(slash == std::string::npos ? path : path.substr(slash + 1));
    for (const char* device : plainDevices) {
        if (stem == device)
            return true;
    }
    for (const char* prefix : numberedDevices) {
        if (stem.compare(0, 3, prefix) == 0 && IsPortNumber(stem.substr(3)))
            return true;
    }
    return false;
}
