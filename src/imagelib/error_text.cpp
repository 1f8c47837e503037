// The words DevIL's iluErrorString gives for each error code, as observed from DevIL 1.7.8.
#include "imagelib/il.h"

namespace imagelib {

const char* iluErrorString(ILenum error)
{
    // clang-format off
    static const char* const texts[] = {
        "no error",               "invalid enumerant",   "out of memory",
        "format not supported yet", "internal error",    "invalid value",
        "illegal operation",      "illegal file value",  "invalid file header",
        "invalid parameter",      "could not open file", "invalid extension",
        "file already exists",    "out format equivalent", "stack overflow",
        "stack underflow",        "invalid conversion",  "bad dimensions",
        "file read error",
    };
    // clang-format on
    constexpr ILenum firstCode = 0x0500;
    constexpr ILenum count = sizeof(texts) / sizeof(texts[0]);
    if (error == IL_NO_ERROR)
        return texts[0];
    if (error >= firstCode && error < firstCode + count)
        return texts[error - firstCode];
    return "unknown error";
}

}  // namespace imagelib
