// The GL layer against the desktop driver: the same frames of the show drawn by the show's code
// through Mesa's desktop GL (on an Xvfb of the test's own) and through our layer on Mesa's
// OpenGL ES 3.0 (EGL, no display), at the same show times and music levels, compared pixel by
// pixel.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "facts/data_files.h"
#include "facts/show_facts.h"
#include "tests/e2e/xvfb_server.h"
#include "tests/support/scoped_work_dir.h"
#include "sound/vorbis_reader.h"
#include "timeline/music_clock.h"
#include "timeline/offline_frames.h"
#include "timeline/show_clock.h"

namespace {

constexpr int framesPerSecond = 60;
constexpr double leastPsnr = 40.0;

struct TableRow {
    const char* name;
    const char* shows;
    float seconds;
    bool letterboxed = false;
    // The picture drawn this many times as large, as on a high-density screen: points grow with it.
    float pixelScale = 1.0f;
};

// The loading screen is drawn first by both programs; these follow it. The flash row's time is
// where the search for the first loud frame starts.
const TableRow showRows[] = {
    {"first-grid", "the grid rising at the start", 7.5f},
    {"caption", "a caption with its mask", 24.25f},
    {"flash", "a bright flash (first loud frame of the drop)", 10.0f},
    {"break", "the break", 50.0f},
    {"ending", "the ending, the grid pulled back", 100.0f},
    {"letterbox", "the caption frame between black bars", 24.25f, true},
    {"points-1.5", "the caption frame with points 3 pixels wide", 24.25f, false, 1.5f},
};

struct Picture {
    int width = 0, height = 0;
    std::vector<unsigned char> rgb;
};

bool ReadPpm(const std::string& path, Picture& picture)
{
    std::ifstream file(path, std::ios::binary);
    std::string magic;
    int maximum = 0;
    file >> magic >> picture.width >> picture.height >> maximum;
    file.get();
    if (!file || magic != "P6" || maximum != 255)
        return false;
    picture.rgb.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    return picture.rgb.size() == std::size_t(picture.width) * picture.height * 3;
}

double Psnr(const Picture& a, const Picture& b)
{
    double squares = 0.0;
    for (std::size_t i = 0; i < a.rgb.size(); ++i) {
        const double difference = double(a.rgb[i]) - double(b.rgb[i]);
        squares += difference * difference;
    }
    const double meanSquare = squares / double(a.rgb.size());
    return meanSquare == 0.0 ? INFINITY : 10.0 * std::log10(255.0 * 255.0 / meanSquare);
}

// How many pixels differ at all, for the table.
int DifferingPixels(const Picture& a, const Picture& b)
{
    int count = 0;
    for (std::size_t i = 0; i < a.rgb.size(); i += 3)
        count += a.rgb[i] != b.rgb[i] || a.rgb[i + 1] != b.rgb[i + 1] ||
                 a.rgb[i + 2] != b.rgb[i + 2];
    return count;
}

// Pixels outside the picture of a letterboxed frame that are not black: the bars at the sides
// and the surface above the 800 x 480 window.
int LitPixelsOutsidePicture(const Picture& picture)
{
    constexpr int barWidth = 80, windowHeight = 480;
    int count = 0;
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x) {
            const bool outside = x < barWidth || x >= picture.width - barWidth ||
                                 y < picture.height - windowHeight;
            const unsigned char* pixel = &picture.rgb[(std::size_t(y) * picture.width + x) * 3];
            count += outside && (pixel[0] || pixel[1] || pixel[2]);
        }
    return count;
}

bool IsOneColour(const Picture& picture)
{
    for (std::size_t i = 3; i < picture.rgb.size(); ++i)
        if (picture.rgb[i] != picture.rgb[i % 3])
            return false;
    return true;
}

// Runs program with the arguments, with DISPLAY set to display or removed when it is empty;
// its exit code, or -1 when it did not exit.
int RunProgram(const std::string& program, const std::vector<std::string>& arguments,
               const std::string& display)
{
    const pid_t child = fork();
    if (child == 0) {
        if (display.empty())
            unsetenv("DISPLAY");
        else
            setenv("DISPLAY", display.c_str(), 1);
        std::vector<char*> argv = {const_cast<char*>(program.c_str())};
        for (const std::string& argument : arguments)
            argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        execv(program.c_str(), argv.data());
        _exit(127);
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

struct TableFrame {
    const char* name;
    const char* shows;
    float time;
    float level;
    bool letterboxed;
    float pixelScale;
};

// Each row at the capture's frame nearest its show time, drawn with the level the capture gives
// that frame; the flash row moves on to the first frame whose level passes the flash level.
std::vector<TableFrame> FramesFromMusic(const DecodedMusic& music)
{
    std::vector<TableFrame> tableFrames;
    for (const TableRow& row : showRows) {
        int64_t frame =
            std::llround((double(row.seconds) - clockAtPlaybackStart) * framesPerSecond);
        const bool findFlash = std::string(row.name) == "flash";
        auto levelOf = [&](int64_t n) {
            return OfflineFrameInputs(music, n, framesPerSecond).level;
        };
        const int64_t lastFrame = ShownFrameCount(framesPerSecond) - 1;
        while (findFlash && levelOf(frame) <= flashLevel && frame < lastFrame)
            ++frame;
        tableFrames.push_back({row.name, row.shows, ShowTimeOfFrame(frame, framesPerSecond),
                               levelOf(frame), row.letterboxed, row.pixelScale});
    }
    return tableFrames;
}

TEST(FixedGlPixelTable, LayerOnEsMatchesTheDesktopDriver)
{
    DecodedMusic music;
    VorbisReader reader;
    ASSERT_TRUE(reader.Open(dataFiles::music)) << reader.Failure().reason;
    ASSERT_TRUE(ReadWholeTrack(reader, music));
    const std::vector<TableFrame> tableFrames = FramesFromMusic(music);

    const std::string data = std::string(ZIZIDI_SOURCE_DIR) + "/data";
    ScopedWorkDir workDir;
    ASSERT_EQ(symlink(data.c_str(), "data"), 0);
    ASSERT_EQ(mkdir("desktop", 0755), 0);
    ASSERT_EQ(mkdir("gles", 0755), 0);
    std::vector<std::string> desktopArguments = {"desktop"}, glesArguments = {"gles"};
    for (const TableFrame& frame : tableFrames) {
        char argument[128];
        std::snprintf(argument, sizeof argument, "%s:%.9g:%.9g:scale=%.9g%s", frame.name,
                      frame.time, frame.level, frame.pixelScale,
                      frame.letterboxed ? ":letterboxed" : "");
        desktopArguments.push_back(argument);
        glesArguments.push_back(argument);
    }

    XvfbServer xvfb;
    ASSERT_TRUE(xvfb.running()) << "cannot start Xvfb";
    ASSERT_EQ(RunProgram(ZIZIDI_DESKTOP_FRAMES, desktopArguments, xvfb.display()), 0);
    ASSERT_EQ(RunProgram(ZIZIDI_GLES_FRAMES, glesArguments, ""), 0);

    std::vector<TableFrame> table = {
        {"loading", "the loading screen, bar half full", 0.0f, 0.0f, false, 1.0f}};
    table.insert(table.end(), tableFrames.begin(), tableFrames.end());
    std::printf("%-12s %-48s %8s %6s %9s %10s\n", "frame", "shows", "time", "level", "PSNR dB",
                "pixels off");
    for (const TableFrame& row : table) {
        SCOPED_TRACE(row.name);
        Picture desktop, gles;
        ASSERT_TRUE(ReadPpm(std::string("desktop/") + row.name + ".ppm", desktop));
        ASSERT_TRUE(ReadPpm(std::string("gles/") + row.name + ".ppm", gles));
        ASSERT_EQ(desktop.width, showWidth);
        ASSERT_EQ(gles.width, desktop.width);
        ASSERT_EQ(gles.height, desktop.height);
        EXPECT_FALSE(IsOneColour(desktop)) << "the desktop frame shows nothing";
        const double psnr = Psnr(desktop, gles);
        std::printf("%-12s %-48s %8.4f %6.3f %9.2f %10d\n", row.name, row.shows, row.time,
                    row.level, psnr, DifferingPixels(desktop, gles));
        EXPECT_GE(psnr, leastPsnr);
        if (row.letterboxed) {
            EXPECT_EQ(LitPixelsOutsidePicture(desktop), 0);
            EXPECT_EQ(LitPixelsOutsidePicture(gles), 0);
        }
    }
    EXPECT_GT(table[3].level, flashLevel) << "no loud frame found for the flash";
    EXPECT_LT(table[3].level, 1.0f);
}

}  // namespace
