// The real show executable under its own Xvfb, driven as a viewer drives it: keys, close requests,
// a full run, runs with missing or broken data, and runs a hostile or unlucky desktop brings
// (signals, FIFOs, a quick tap of Escape, a read-only directory, links and FIFOs as the log, music
// that takes for ever to open, a display that goes away). Each run checks the exit code and
// "demo.log".
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <ostream>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include "tests/support/pictures_in_loading_order.h"
#include "gfx/picture_header.h"
#include "tests/e2e/show_log.h"
#include "tests/e2e/show_process.h"
#include "tests/e2e/track_pcm.h"
#include "tests/e2e/xvfb_server.h"
#include "tests/support/close_request.h"
#include "tests/support/scoped_work_dir.h"
#include "tests/support/text_count.h"
#include "tests/support/wait_until.h"
#include "facts/little_endian.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* windowTitle = "moirafest 05 zizidi - Drav+512";
constexpr const char* loadingCaptionsLine = "ESDevILTexture: Loading->./data/text1.bmp\r\n";
constexpr double loadingTimeout = 90;

constexpr const char* waitLine = "FMOD: Stream is openning... waiting 80ms\n";
// How long a show told to end (by a signal, or by losing its display) may take: its last frame
// on a busy machine's software renderer, not the rest of the show.
constexpr double endingTimeout = 10;

// The log after the driver line and the open waits, which come first; empty when the log does
// not start with the driver line.
std::string AfterOpenWaits(std::string log, const std::string& driver)
{
    const std::string driverLine = "FMOD: Using " + driver + "\n";
    if (log.compare(0, driverLine.size(), driverLine) != 0)
        return "";
    log.erase(0, driverLine.size());
    while (log.compare(0, std::strlen(waitLine), waitLine) == 0)
        log.erase(0, std::strlen(waitLine));
    return log;
}

// A normal run's log: the driver, any number of open waits, every picture, then playback.
void ExpectNormalLog(const std::string& log, const std::string& driver = "dummy")
{
    ASSERT_EQ(log.rfind("FMOD: Using " + driver + "\n", 0), 0u) << log;
    EXPECT_EQ(AfterOpenWaits(log, driver), LoadingLines() + playbackLine);
}

class ShowRun : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(xvfb.running()) << "cannot start Xvfb";
        setenv("DISPLAY", xvfb.display().c_str(), 1);
        LinkShowData();
    }

    ShowProcess& Start(std::map<std::string, std::string> environment = {},
                       bool readOnlyDirectory = false)
    {
        environment.emplace("DISPLAY", xvfb.display());
        environment.emplace("SDL_AUDIODRIVER", "dummy");
        show = std::make_unique<ShowProcess>(workDir.path(), environment,
                                             std::vector<std::string>{}, ZIZIDI_SHOW, "",
                                             readOnlyDirectory);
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

    // False after the timeout or at once when the show has ended without a window.
    static bool WaitForWindow(ShowProcess& run)
    {
        const auto deadline = DeadlineIn(loadingTimeout);
        while (run.Running() && std::chrono::steady_clock::now() < deadline) {
            if (IsWindowShown(windowTitle))
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return false;
    }

    static void Escape(const char* action)
    {
        ASSERT_EQ(std::system((std::string("xdotool ") + action + " Escape").c_str()), 0);
    }

    XvfbServer xvfb;
    ScopedWorkDir workDir;
    std::unique_ptr<ShowProcess> show;
};

// The whole show, stopped for 4 s on the way (a suspended laptop, SIGSTOP): the pictures follow
// the music, so the show ends by itself once 107 s of music have been played, not 107 s of wall
// clock, and the music is not cut short.
TEST_F(ShowRun, EndsByItselfOnce107SecondsOfMusicHavePlayedEvenAfterAStopAndContinue)
{
    const std::string music = workDir.path() + "/music.raw";
    ShowProcess& run = Start({{"SDL_AUDIODRIVER", "disk"}, {"SDL_DISKAUDIOFILE", music}});
    ASSERT_TRUE(run.WaitForLog(playbackLine, loadingTimeout)) << run.Log();
    std::this_thread::sleep_for(std::chrono::seconds(5));
    run.Signal(SIGSTOP);
    std::this_thread::sleep_for(std::chrono::seconds(4));
    run.Signal(SIGCONT);
    EXPECT_EQ(run.WaitForExit(200), 0) << run.StandardError();
    ExpectNormalLog(run.Log(), "disk");

    // The device writes silence from its opening until playback starts; the track has some
    // silence of its own at its start.
    const std::string written = DeviceOutput(music);
    const std::string track = DecodedTrack();
    ASSERT_FALSE(track.empty());
    const size_t deviceSilence = LeadingSilentFrames(written) - LeadingSilentFrames(track);
    const double musicSeconds = (written.size() / bytesPerFrame - deviceSilence) / framesPerSecond;
    EXPECT_GT(musicSeconds, 106.85) << "the show ended before its music reached 107 s";
    // A clock that ignored the stop would run 4 s past; the last frame and the shutdown take up
    // to a second of music on a busy software renderer.
    EXPECT_LT(musicSeconds, 109.5) << "the show ran on after its music passed 107 s";
}

TEST_F(ShowRun, EscapeHeldBeforeLaunchEndsAfterTheFirstFrame)
{
    Escape("keydown");
    ShowProcess& run = Start();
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

TEST_F(ShowRun, NoDisplayEndsWithAClearErrorAndTheWindowLibrarysReason)
{
    ShowProcess& run = Start({{"DISPLAY", ""}});
    EXPECT_EQ(run.WaitForExit(20), 1);
    // The reason is GLFW's own words, which differ between its versions; the lines are the
    // show's. Other libraries may write on standard error before them.
    const std::string log = run.Log();
    const std::string said = "Error: cannot open the 800x600 full-screen window\nGLFW: ";
    EXPECT_EQ(log.rfind(said, 0), 0u) << log;
    EXPECT_GT(log.size(), said.size() + 1) << log;
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 2) << log;
    const std::string error = run.StandardError();
    ASSERT_GE(error.size(), log.size()) << error;
    EXPECT_EQ(error.substr(error.size() - log.size()), log) << error;
}

// A bitmap of the largest size the show accepts, black: among the slowest pictures to read.
void WriteLargestPicture(const std::string& path)
{
    const uint32_t rowBytes = uint32_t(largestPictureSide) * 3;
    const uint32_t pixelBytes = rowBytes * uint32_t(largestPictureSide);
    std::vector<uint8_t> header = {'B', 'M'};
    for (const auto& [value, byteCount] :
         std::vector<std::pair<uint32_t, int>>{{54 + pixelBytes, 4},
                                               {0, 4},
                                               {54, 4},
                                               {40, 4},
                                               {uint32_t(largestPictureSide), 4},
                                               {uint32_t(largestPictureSide), 4},
                                               {1, 2},
                                               {24, 2},
                                               {0, 4},
                                               {pixelBytes, 4},
                                               {0, 4},
                                               {0, 4},
                                               {0, 4},
                                               {0, 4}})
        PutLittleEndian(header, value, byteCount);
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(header.data()), std::streamsize(header.size()));
    const std::string row(rowBytes, '\0');
    for (int y = 0; y < largestPictureSide; ++y)
        file << row;
}

// A stop while a picture is read waits for that picture and reads no other: every picture is the
// largest the show accepts, and the signal comes at one step of the loading after another. The
// show is held (SIGSTOP) while the log is read and the signal sent, so the log shows where it
// was; it may have been past one step's check and about to log the next picture, read then.
TEST_F(ShowRun, AStopDuringLoadingReadsNoFurtherPicture)
{
    const fs::path largest = fs::path(workDir.path()) / "largest.bmp";
    WriteLargestPicture(largest.string());
    const std::vector<std::string> pictures = PicturesInLoadingOrder();
    for (const std::string& picture : pictures) {
        fs::remove(picture);
        fs::create_symlink(largest, picture);
    }
    constexpr const char* loadingLine = "ESDevILTexture: Loading->";
    // The loading picture, the first grey, the logo, the first caption and its mask.
    for (size_t step : {0, 1, 3, 4, 5}) {
        SCOPED_TRACE(pictures[step]);
        std::string linesSoFar;
        for (size_t i = 0; i <= step; ++i)
            linesSoFar += loadingLine + pictures[i] + "\r\n";
        ShowProcess& run = Start();
        ASSERT_TRUE(run.WaitForLog(linesSoFar, loadingTimeout)) << run.Log();
        run.Signal(SIGSTOP);
        const size_t readBefore = CountOf(run.Log(), loadingLine);
        run.Signal(SIGHUP);
        run.Signal(SIGCONT);
        EXPECT_EQ(run.WaitForExit(endingTimeout), -1) << run.StandardError();
        EXPECT_EQ(run.EndingSignal(), SIGHUP);
        EXPECT_LE(CountOf(run.Log(), loadingLine), readBefore + 1) << run.Log();
        EXPECT_EQ(CountOf(run.Log(), "ERROR"), 0u) << run.Log();
    }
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

std::string Truncated(const std::string& original)
{
    return original.substr(0, 100);
}
std::string Garbage(const std::string&)
{
    return std::string(4000, '\x5a');
}
std::string HugeBitmapHeader(const std::string& original)
{
    std::string bytes = original;
    bytes[18] = bytes[19] = bytes[20] = '\x7f';  // width of about two billion pixels
    return bytes;
}
std::string OverlongSyncCount(const std::string&)
{
    return std::string("\xff\xff\xff\xff", 4) + "intro";
}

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
    EXPECT_EQ(CountOf(run.Log(), c.logText), c.logTextCount) << run.Log();
}

INSTANTIATE_TEST_SUITE_P(
    Data, BrokenDataRun,
    testing::Values(
        BrokenData{"MissingCaption", "text5.bmp", nullptr, 0, " ./data/text5.bmp\r\n", 2},
        BrokenData{"TruncatedLogo", "zizidi.bmp", Truncated, 0, " ./data/zizidi.bmp\r\n", 1},
        BrokenData{"GarbageLoadingPicture", "loading.bmp", Garbage, 0, " ./data/loading.bmp\r\n",
                   1},
        BrokenData{"HugeGreyPicture", "gris.bmp", HugeBitmapHeader, 0, " ./data/gris.bmp\r\n", 2},
        BrokenData{"MissingSyncPoints", "syncpoints.ess", nullptr, 0, "./data/syncpoints.ess", 1},
        BrokenData{"OverlongSyncPoints", "syncpoints.ess", OverlongSyncCount, 0, "4096", 1},
        BrokenData{"GarbageMusic", "zelk-zizidi.ogg", Garbage, 1,
                   "Cant find ./data/zelk-zizidi.ogg!GetLastError: none\n"
                   "Music: cannot play ./data/zelk-zizidi.ogg: not Ogg Vorbis\n",
                   1},
        BrokenData{"MissingMusic", "zelk-zizidi.ogg", nullptr, 1,
                   "Cant find ./data/zelk-zizidi.ogg!GetLastError: No such file or directory\n",
                   1}),
    [](const testing::TestParamInfo<BrokenData>& info) { return std::string(info.param.name); });

// What a hostile or unlucky desktop does to the show: signals at any moment, a FIFO in place of a
// data file, Escape tapped between two frames, a working directory the log cannot be written in,
// links and FIFOs as the log, music whose open takes for ever, the display going away. Nothing
// may hang, every run ends as asked and says what went wrong.
enum class Moment {
    windowShown,  // the window is up (for runs whose log cannot be watched)
    openWait,     // the show waits for its music to open
    loading,      // the captions load
    playing,      // 2 s into the show
};
enum class Act { none, signal, escapeTap, killDisplay, destroyWindow };

struct Hostile {
    const char* name;
    const char* fifoFor;  // the data file a FIFO with no writer stands in for, or null
    void (*arrange)();    // more done to the working directory before the start, or null
    bool readOnlyDirectory;
    Moment moment;
    Act act;
    int signalNumber;  // for Act::signal: the show must end by it soon, its log complete
    int exitCode;      // for the other acts
    const char* logText;
    size_t logTextCount;
    const char* stderrText;  // null: standard error is not looked at; {dir}: the working directory
    size_t stderrTextCount;
    void (*expectAfter)();  // what else must hold once the show has ended, or null
};

// Named in test listings by its case name rather than its bytes.
void PrintTo(const Hostile& c, std::ostream* out)
{
    *out << c.name;
}

// A valid track whose file goes on in an 8 GB hole: the sound library reads it all, looking for
// the end, which takes minutes.
void MusicWithAHugeHole()
{
    const fs::path music = fs::path("data") / "zelk-zizidi.ogg";
    fs::remove(music);
    fs::copy_file(fs::path(ZIZIDI_DATA) / "zelk-zizidi.ogg", music);
    fs::resize_file(music, uintmax_t(8) << 30);
}

void LogAsDanglingLink()
{
    fs::create_directory("elsewhere");
    fs::create_symlink("elsewhere/new.log", "demo.log");
}
void NoFileMadeThroughTheLink()
{
    EXPECT_TRUE(fs::is_empty("elsewhere"));
}
void LogAsLinkToDevNull()
{
    fs::create_symlink("/dev/null", "demo.log");
}
void DevNullStillADevice()
{
    EXPECT_TRUE(fs::is_character_file("/dev/null"));
}
void LogAsFifo()
{
    ASSERT_EQ(mkfifo("demo.log", 0644), 0);
}
void FifoLeftAlone()
{
    EXPECT_TRUE(fs::is_fifo("demo.log"));
}

class HostileRun : public ShowRun, public testing::WithParamInterface<Hostile> {
protected:
    // The log of a run cut short by a signal: a beginning of a normal log, in whole lines.
    static void ExpectCompleteLinesOfANormalLog(const std::string& log)
    {
        ASSERT_FALSE(log.empty());
        EXPECT_EQ(log.back(), '\n') << log;
        const std::string rest = AfterOpenWaits(log, "dummy");
        const std::string normalRest = LoadingLines() + playbackLine;
        EXPECT_EQ(normalRest.compare(0, rest.size(), rest), 0) << log;
    }

    static std::string InWorkDir(std::string text, const std::string& directory)
    {
        const size_t at = text.find("{dir}");
        return at == std::string::npos ? text : text.replace(at, 5, directory);
    }
};

TEST_P(HostileRun, NeverHangsAndEndsAsAsked)
{
    const Hostile& c = GetParam();
    if (c.readOnlyDirectory) {
        const std::string unavailable = WhyNoReadOnlyDirectory();
        if (!unavailable.empty())
            GTEST_SKIP() << "No read-only directory: " << unavailable;
    }
    if (c.fifoFor) {
        fs::remove(fs::path("data") / c.fifoFor);
        ASSERT_EQ(mkfifo((fs::path("data") / c.fifoFor).c_str(), 0644), 0);
    }
    if (c.arrange)
        c.arrange();
    ShowProcess& run = Start({}, c.readOnlyDirectory);
    if (c.act != Act::none) {
        if (c.moment == Moment::windowShown) {
            ASSERT_TRUE(WaitForWindow(run)) << run.StandardError();
        } else {
            const char* line = c.moment == Moment::openWait  ? waitLine
                               : c.moment == Moment::loading ? loadingCaptionsLine
                                                             : playbackLine;
            ASSERT_TRUE(run.WaitForLog(line, loadingTimeout)) << run.Log();
        }
        if (c.moment == Moment::playing)
            std::this_thread::sleep_for(std::chrono::seconds(2));
    }
    if (c.act == Act::escapeTap) {
        // Once the window is up, a tap ends the show after its first frame.
        Escape("keydown");
        usleep(20000);
        Escape("keyup");
    }
    if (c.act == Act::killDisplay)
        xvfb.Kill();
    if (c.act == Act::destroyWindow) {
        ASSERT_TRUE(DestroyWindowByTitle(windowTitle));
    }
    if (c.act == Act::signal) {
        run.Signal(c.signalNumber);
        EXPECT_EQ(run.WaitForExit(endingTimeout), -1);
        EXPECT_EQ(run.EndingSignal(), c.signalNumber) << run.StandardError();
        if (c.moment == Moment::playing)
            ExpectNormalLog(run.Log());
        else
            ExpectCompleteLinesOfANormalLog(run.Log());
    } else if (c.act == Act::killDisplay || c.act == Act::destroyWindow) {
        EXPECT_EQ(run.WaitForExit(endingTimeout), c.exitCode) << run.StandardError();
    } else {
        EXPECT_EQ(run.WaitForExit(loadingTimeout), c.exitCode) << run.StandardError();
    }
    EXPECT_EQ(CountOf(run.Log(), c.logText), c.logTextCount) << run.Log();
    if (c.stderrText) {
        EXPECT_EQ(CountOf(run.StandardError(), InWorkDir(c.stderrText, workDir.path())),
                  c.stderrTextCount)
            << run.StandardError();
    }
    if (c.expectAfter)
        c.expectAfter();
}

constexpr const char* logWarning = "Warning: cannot write {dir}/demo.log: ";
constexpr const char* brokenConnectionLine =
    "Error: the display was lost (the connection to the display broke)\n";
constexpr const char* destroyedWindowLine =
    "Error: the display was lost (the window was destroyed)\n";

INSTANTIATE_TEST_SUITE_P(
    Desktop, HostileRun,
    testing::Values(
        Hostile{"SigintMidShow", nullptr, nullptr, false, Moment::playing, Act::signal, SIGINT, 0,
                playbackLine, 1, nullptr, 0, nullptr},
        Hostile{"SigtermMidShow", nullptr, nullptr, false, Moment::playing, Act::signal, SIGTERM, 0,
                playbackLine, 1, nullptr, 0, nullptr},
        Hostile{"SighupMidShow", nullptr, nullptr, false, Moment::playing, Act::signal, SIGHUP, 0,
                playbackLine, 1, nullptr, 0, nullptr},
        Hostile{"SigtermDuringLoading", nullptr, nullptr, false, Moment::loading, Act::signal,
                SIGTERM, 0, playbackLine, 0, nullptr, 0, nullptr},
        Hostile{"SigtermWhileTheMusicTakesForEverToOpen", nullptr, MusicWithAHugeHole, false,
                Moment::openWait, Act::signal, SIGTERM, 0, "FMOD: Using dummy\n", 1, nullptr, 0,
                nullptr},
        Hostile{"EscapeTappedFor20Milliseconds", nullptr, nullptr, false, Moment::playing,
                Act::escapeTap, 0, 0, playbackLine, 1, nullptr, 0, nullptr},
        Hostile{"FifoAsCaption", "text5.bmp", nullptr, false, Moment::playing, Act::escapeTap, 0, 0,
                "ERROR: not a regular file ./data/text5.bmp\r\n", 2, nullptr, 0, nullptr},
        Hostile{"FifoAsSyncPoints", "syncpoints.ess", nullptr, false, Moment::playing,
                Act::escapeTap, 0, 0, "Sync points: cannot open ./data/syncpoints.ess\n", 1,
                nullptr, 0, nullptr},
        Hostile{"FifoAsMusic", "zelk-zizidi.ogg", nullptr, false, Moment::loading, Act::none, 0, 1,
                "Cant find ./data/zelk-zizidi.ogg!GetLastError: none\n"
                "Music: cannot play ./data/zelk-zizidi.ogg: not a regular file\n",
                1, "Music: cannot play ./data/zelk-zizidi.ogg: not a regular file\n", 1, nullptr},
        Hostile{"ReadOnlyDirectory", nullptr, nullptr, true, Moment::windowShown, Act::escapeTap, 0,
                0, "FMOD", 0, logWarning, 1, nullptr},
        Hostile{"LogAsDanglingLink", nullptr, LogAsDanglingLink, false, Moment::playing,
                Act::escapeTap, 0, 0, playbackLine, 1, "Warning", 0, NoFileMadeThroughTheLink},
        Hostile{"LogAsLinkToDevNull", nullptr, LogAsLinkToDevNull, false, Moment::playing,
                Act::escapeTap, 0, 0, playbackLine, 1, "Warning", 0, DevNullStillADevice},
        Hostile{"LogAsFifo", nullptr, LogAsFifo, false, Moment::windowShown, Act::escapeTap, 0, 0,
                "FMOD", 0, logWarning, 1, FifoLeftAlone},
        Hostile{"DisplayKilledMidShow", nullptr, nullptr, false, Moment::playing, Act::killDisplay,
                0, 1, brokenConnectionLine, 1, brokenConnectionLine, 1, nullptr},
        Hostile{"WindowDestroyedByAnotherClientMidShow", nullptr, nullptr, false, Moment::playing,
                Act::destroyWindow, 0, 1, destroyedWindowLine, 1, destroyedWindowLine, 1, nullptr}),
    [](const testing::TestParamInfo<Hostile>& info) { return std::string(info.param.name); });

}  // namespace
