// The real show executable under its own Xvfb, driven as a viewer drives it: keys, close requests,
// a full run, and runs with missing or broken data. Each run checks the exit code and "demo.log".
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "tests/e2e/show_log.h"
#include "tests/e2e/show_process.h"
#include "tests/e2e/xvfb_server.h"
#include "tests/support/close_request.h"
#include "tests/support/scoped_work_dir.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* windowTitle = "moirafest 05 zizidi - Drav+512";
constexpr const char* loadingCaptionsLine = "ESDevILTexture: Loading->./data/text1.bmp\r\n";
constexpr double loadingTimeout = 90;

// A normal run's log: the driver, any number of open waits, every picture, then playback.
void ExpectNormalLog(std::string log)
{
    const std::string driverLine = "FMOD: Using dummy\n";
    ASSERT_EQ(log.compare(0, driverLine.size(), driverLine), 0) << log;
    log.erase(0, driverLine.size());
    const std::string waitLine = "FMOD: Stream is openning... waiting 80ms\n";
    while (log.compare(0, waitLine.size(), waitLine) == 0)
        log.erase(0, waitLine.size());
    EXPECT_EQ(log, LoadingLines() + playbackLine);
}

size_t Count(const std::string& text, const std::string& part)
{
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

class ShowRun : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(xvfb.running()) << "cannot start Xvfb";
        setenv("DISPLAY", xvfb.display().c_str(), 1);
        LinkShowData();
    }

    ShowProcess& Start(std::map<std::string, std::string> environment = {})
    {
        environment.emplace("DISPLAY", xvfb.display());
        environment.emplace("SDL_AUDIODRIVER", "dummy");
        show = std::make_unique<ShowProcess>(workDir.path(), environment);
        return *show;
    }

    static void ReplaceData(const std::string& name, const std::string& bytes)
    {
        fs::remove(fs::path("data") / name);
        std::ofstream(fs::path("data") / name, std::ios::binary) << bytes;
    }

    static std::string DataBytes(const std::string& name)
    {
        std::ifstream file(fs::path(ZIZIDI_DATA) / name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(file), {});
    }

    static void Escape(const char* action)
    {
        ASSERT_EQ(std::system((std::string("xdotool ") + action + " Escape").c_str()), 0);
    }

    XvfbServer xvfb;
    ScopedWorkDir workDir;
    std::unique_ptr<ShowProcess> show;
};

TEST_F(ShowRun, EndsByItselfAfter107SecondsWithTheCompleteLog)
{
    ShowProcess& run = Start();
    ASSERT_TRUE(run.WaitForLog(playbackLine, loadingTimeout)) << run.Log();
    auto started = std::chrono::steady_clock::now();
    EXPECT_EQ(run.WaitForExit(150), 0) << run.StandardError();
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    EXPECT_GT(seconds, 106.8);
    EXPECT_LT(seconds, 125.0);
    ExpectNormalLog(run.Log());
}

TEST_F(ShowRun, EscapeHeldBeforeTheFirstFrameEndsAfterOneFrame)
{
    ShowProcess& run = Start();
    ASSERT_TRUE(run.WaitForLog(loadingCaptionsLine, loadingTimeout)) << run.Log();
    Escape("keydown");
    EXPECT_EQ(run.WaitForExit(loadingTimeout), 0) << run.StandardError();
    Escape("keyup");
    ExpectNormalLog(run.Log());
}

TEST_F(ShowRun, EscapeMidShowEndsIt)
{
    ShowProcess& run = Start();
    ASSERT_TRUE(run.WaitForLog(playbackLine, loadingTimeout)) << run.Log();
    std::this_thread::sleep_for(std::chrono::seconds(3));
    Escape("keydown");
    EXPECT_EQ(run.WaitForExit(20), 0) << run.StandardError();
    Escape("keyup");
    ExpectNormalLog(run.Log());
}

TEST_F(ShowRun, CloseRequestDuringLoadingLetsLoadingFinishThenEnds)
{
    ShowProcess& run = Start();
    ASSERT_TRUE(run.WaitForLog(loadingCaptionsLine, loadingTimeout)) << run.Log();
    ASSERT_TRUE(SendCloseRequest(windowTitle));
    EXPECT_EQ(run.WaitForExit(loadingTimeout), 0) << run.StandardError();
    ExpectNormalLog(run.Log());
}

TEST_F(ShowRun, CloseRequestMidShowEndsIt)
{
    ShowProcess& run = Start();
    ASSERT_TRUE(run.WaitForLog(playbackLine, loadingTimeout)) << run.Log();
    std::this_thread::sleep_for(std::chrono::seconds(3));
    ASSERT_TRUE(SendCloseRequest(windowTitle));
    EXPECT_EQ(run.WaitForExit(20), 0) << run.StandardError();
    ExpectNormalLog(run.Log());
}

TEST_F(ShowRun, NoDisplayEndsWithAClearError)
{
    ShowProcess& run = Start({{"DISPLAY", ""}});
    EXPECT_EQ(run.WaitForExit(20), 1);
    const std::string error = "Error: cannot open the 800x600 full-screen window\n";
    EXPECT_EQ(run.Log(), error);
    EXPECT_NE(run.StandardError().find(error), std::string::npos) << run.StandardError();
}

// Broken data: each case must end cleanly, never crash, and say what was wrong in the log.
struct BrokenData {
    const char* name;
    const char* file;
    std::string (*bytes)(const std::string& original);  // null: the file is removed
    int exitCode;
    const char* logText;
    size_t logTextCount;
};

// How test listings and failure messages show a case: what was done to which file, and the end.
void PrintTo(const BrokenData& c, std::ostream* out)
{
    *out << c.file << (c.bytes ? " replaced" : " removed") << ", exit " << c.exitCode;
}

std::string Truncated(const std::string& original) { return original.substr(0, 100); }
std::string Garbage(const std::string&) { return std::string(4000, '\x5a'); }
std::string HugeBitmapHeader(const std::string& original)
{
    std::string bytes = original;
    bytes[18] = bytes[19] = bytes[20] = '\x7f';  // width of about two billion pixels
    return bytes;
}
std::string OverlongSyncCount(const std::string&) { return std::string("\xff\xff\xff\xff", 4) + "intro"; }

class BrokenDataRun : public ShowRun, public testing::WithParamInterface<BrokenData> {};

TEST_P(BrokenDataRun, EndsCleanlyAndSaysWhy)
{
    const BrokenData& c = GetParam();
    if (c.bytes)
        ReplaceData(c.file, c.bytes(DataBytes(c.file)));
    else
        fs::remove(fs::path("data") / c.file);

    ShowProcess& run = Start();
    if (c.exitCode == 0) {
        ASSERT_TRUE(run.WaitForLog(playbackLine, loadingTimeout)) << run.Log();
        std::this_thread::sleep_for(std::chrono::seconds(2));
        Escape("keydown");
    }
    EXPECT_EQ(run.WaitForExit(loadingTimeout), c.exitCode) << run.StandardError();
    if (c.exitCode == 0)
        Escape("keyup");
    EXPECT_EQ(Count(run.Log(), c.logText), c.logTextCount) << run.Log();
}

INSTANTIATE_TEST_SUITE_P(
    Data, BrokenDataRun,
    testing::Values(
        BrokenData{"MissingCaption", "text5.bmp", nullptr, 0, " ./data/text5.bmp\r\n", 2},
        BrokenData{"TruncatedLogo", "zizidi.bmp", Truncated, 0, " ./data/zizidi.bmp\r\n", 1},
        BrokenData{"GarbageLoadingPicture", "loading.bmp", Garbage, 0, " ./data/loading.bmp\r\n", 1},
        BrokenData{"HugeGreyPicture", "gris.bmp", HugeBitmapHeader, 0, " ./data/gris.bmp\r\n", 2},
        BrokenData{"MissingSyncPoints", "syncpoints.ess", nullptr, 0, "./data/syncpoints.ess", 1},
        BrokenData{"OverlongSyncPoints", "syncpoints.ess", OverlongSyncCount, 0, "4096", 1},
        BrokenData{"GarbageMusic", "zelk-zizidi.ogg", Garbage, 1,
                   "Cant find ./data/zelk-zizidi.ogg!GetLastError: ", 1},
        BrokenData{"MissingMusic", "zelk-zizidi.ogg", nullptr, 1,
                   "Cant find ./data/zelk-zizidi.ogg!GetLastError: ", 1}),
    [](const testing::TestParamInfo<BrokenData>& info) { return std::string(info.param.name); });

}  // namespace
