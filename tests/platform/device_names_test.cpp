// The file names Windows takes for devices, which the show treats as missing data files.
#include <gtest/gtest.h>

#include "platform/device_names.h"

namespace {

TEST(DeviceNames, TakesTheDeviceNamesWithAnyExtensionInAnyFolderAndNothingElse)
{
    struct Row {
        const char* path;
        bool reserved;
    };
    const Row rows[] = {
        {"NUL", true},
        {"nul", true},
        {"./data/NUL.bmp", true},
        {"data\\Con.tar.gz", true},
        {"C:\\show\\data\\aux", true},
        {"PRN.ogg", true},
        {"COM1", true},
        {"lpt9.tga", true},
        {"COM0", true},
        {"COM\xC2\xB9", true},      // superscript one
        {"LPT\xC2\xB3.bmp", true},  // superscript three
        {"NUL .bmp", true},
        {"NUL:", true},
        {"CONIN$", true},
        {"conout$.txt", true},
        {"./data/gris.bmp", false},
        {"NULL", false},
        {"NULL.bmp", false},
        {"CONSOLE.bmp", false},
        {"COM", false},
        {"COM10", false},
        {"LPTX", false},
        {"COM\xC2\xB4", false},  // an acute accent is no digit
        {"nul.bmp.d/gris.bmp", false},
        {"my nul.bmp", false},
        {"", false},
        {"data/", false},
    };
    for (const Row& row : rows)
        EXPECT_EQ(IsReservedDeviceName(row.path), row.reserved) << row.path;
}

}  // namespace
