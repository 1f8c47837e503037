// Data files open only as regular files, by UTF-8 path; what stands in their place otherwise
// reads as missing or as not a regular file, without the open ever waiting on it.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>

#include "platform/regular_file.h"
#include "tests/support/scoped_work_dir.h"

namespace {

namespace fs = std::filesystem;

TEST(RegularFile, OpensRegularFilesAndSaysWhyNothingElseOpens)
{
    ScopedWorkDir workDir;
    const fs::path folder = fs::u8path("Bühne 2026 ünïcödé");
    fs::create_directories(folder / "data" / "folder.bmp");
    std::ofstream(folder / "data" / "gris.bmp", std::ios::binary) << "BM picture";

    struct Row {
        const char* path;
        bool opens;
        int systemError;  // when it does not open
    };
    const Row rows[] = {
        {"Bühne 2026 ünïcödé/data/gris.bmp", true, 0},
        {"Bühne 2026 ünïcödé/data/missing.bmp", false, ENOENT},
        {"Bühne 2026 ünïcödé/nowhere/gris.bmp", false, ENOENT},
        {"Bühne 2026 ünïcödé/data/folder.bmp", false, 0},
    };
    for (const Row& row : rows) {
        int systemError = -1;
        FILE* file = OpenRegularFile(row.path, &systemError);
        EXPECT_EQ(file != nullptr, row.opens) << row.path;
        if (file) {
            char bytes[3] = {};
            EXPECT_EQ(std::fread(bytes, 1, 2, file), 2u);
            EXPECT_STREQ(bytes, "BM");
            std::fclose(file);
        } else {
            EXPECT_EQ(systemError, row.systemError) << row.path;
        }
    }
}

// A device's name in a data file's place is never opened as a file, whichever system has one of
// that name.
TEST(RegularFile, NeverOpensADeviceName)
{
    for (const char* path : {"NUL", "data/NUL.bmp", "data/con.ogg", "COM1.tga", "lpt1"})
        EXPECT_EQ(OpenRegularFile(path), nullptr) << path;
    EXPECT_TRUE(IsNonRegularFile("."));
    EXPECT_FALSE(IsNonRegularFile("surely-missing.bmp"));
}

}  // namespace
