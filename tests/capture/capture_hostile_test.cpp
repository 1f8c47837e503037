// What a hostile or unlucky user does to a capture: a disk that fills up, music whose file goes
// on in a hole of gigabytes, an encoder that stops reading, an output that cannot be made, a
// temporary folder that is not there, standard streams closed. Every run ends in bounded time
// with the exit it should, says why, and leaves nothing broken that looks complete.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/mount.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "tests/capture/caption_edges.h"
#include "tests/capture/capture_process.h"
#include "tests/support/scoped_work_dir.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

bool IsRoot()
{
    return geteuid() == 0;
}

// A data folder like the shipped one, but whose music is a valid track followed by an 8 GB hole:
// libvorbisfile reads through all of it looking for the end, which takes many minutes.
void MusicWithAHugeHole()
{
    fs::create_directory("data");
    for (const auto& entry : fs::directory_iterator(ZIZIDI_DATA))
        fs::create_symlink(entry.path(), fs::path("data") / entry.path().filename());
    const fs::path music = fs::path("data") / "zelk-zizidi.ogg";
    fs::remove(music);
    fs::copy_file(fs::path(ZIZIDI_DATA) / "zelk-zizidi.ogg", music);
    fs::resize_file(music, uintmax_t(8) << 30);
}

// A small file system that fills up after a few frames (root only).
void SmallDisk()
{
    fs::create_directory("small");
    ASSERT_EQ(mount("tmpfs", "small", "tmpfs", 0, "size=2m"), 0) << std::strerror(errno);
}

// Every frame on the disk is a whole picture, and no part of one is left.
void EveryFrameLeftIsWhole()
{
    int frames = 0;
    for (const auto& entry : fs::directory_iterator("small/frames")) {
        EXPECT_EQ(entry.path().extension(), ".png") << entry.path();
        RgbFrame frame;
        EXPECT_TRUE(ReadRgbFrame(entry.path().c_str(), frame)) << entry.path();
        ++frames;
    }
    EXPECT_GT(frames, 0);
}

// A folder the capture cannot write in: read-only for a user, a read-only mount for root, who
// writes through permission bits.
void ReadOnlyPlace()
{
    fs::create_directory("read-only");
    if (IsRoot()) {
        ASSERT_EQ(mount("tmpfs", "read-only", "tmpfs", MS_RDONLY, "size=1m"), 0)
            << std::strerror(errno);
    } else {
        fs::permissions("read-only", fs::perms::owner_read | fs::perms::owner_exec);
    }
}

void AFolderInTheWay()
{
    fs::create_directory("folder");
}

void AFileAsTemporaryFolder()
{
    std::ofstream("not-a-folder") << "a file";
}

// An "ffmpeg" that never reads its input.
void StuckEncoder()
{
    fs::create_directory("stuck");
    std::ofstream("stuck/ffmpeg") << "#!/bin/sh\nexec sleep 600\n";
    fs::permissions("stuck/ffmpeg", fs::perms::owner_all);
}

void NoVideoLeft()
{
    EXPECT_FALSE(fs::exists("stuck.mp4"));
    EXPECT_FALSE(fs::exists("stuck.png"));
}

void AWholeVideo()
{
    const std::string hashes =
        CommandOutput("ffmpeg -v error -i closed.mp4 -map 0:v -f framemd5 - | grep -vc '^#'");
    EXPECT_EQ(std::atoi(hashes.c_str()), 6);
}

struct Hostile {
    const char* name;
    bool needsRoot;
    bool needsFfmpeg;
    void (*arrange)();  // done to the working directory first, or null
    const char* environment;
    const char* arguments;
    bool streamsClosed;  // started with standard input, output and error closed
    // The output that, once seen, is answered by the signal; "" for 4 s after the start, well
    // into the music's 10 s to open; null for no signal.
    const char* signalAfter;
    int signalNumber;
    int exitCode;      // or, after a signal, the capture ends by it
    int limitSeconds;  // from the start, or from the signal
    const char* said;  // in the output, or null
    void (*expectAfter)();
};

void PrintTo(const Hostile& c, std::ostream* out)
{
    *out << c.name;
}

class CaptureHostile : public testing::TestWithParam<Hostile> {
protected:
    void SetUp() override
    {
        ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "the capture needs an X server (Xvfb)";
    }

    void TearDown() override
    {
        for (const char* mounted : {"small", "read-only"})
            umount(mounted);
        fs::permissions(workDir.path(), fs::perms::owner_all, fs::perm_options::add);
        if (fs::exists("read-only"))
            fs::permissions("read-only", fs::perms::owner_all, fs::perm_options::add);
    }

    // Starts the capture through the shell, which gives way to it.
    pid_t Start(const Hostile& c)
    {
        const std::string command = std::string(c.streamsClosed ? "exec 0<&- 1>&- 2>&-; " : "") +
                                    c.environment + " exec '" + ZIZIDI_CAPTURE + "' " + c.arguments;
        const pid_t child = fork();
        if (child == 0) {
            if (!c.streamsClosed && (!std::freopen("capture.out", "w", stdout) ||
                                     dup2(fileno(stdout), STDERR_FILENO) < 0))
                _exit(126);
            execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
        return child;
    }

    // The child's status once it ends before the deadline; -1 (and it is killed) otherwise.
    static int WaitUntil(pid_t child, Clock::time_point deadline)
    {
        int status = 0;
        while (Clock::now() < deadline) {
            if (waitpid(child, &status, WNOHANG) == child)
                return status;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        kill(child, SIGKILL);
        waitpid(child, &status, 0);
        return -1;
    }

    ScopedWorkDir workDir;
};

TEST_P(CaptureHostile, EndsInBoundedTimeAsItShould)
{
    const Hostile& c = GetParam();
    if (c.needsRoot && !IsRoot())
        GTEST_SKIP() << "needs root to mount a small file system";
    if (c.needsFfmpeg && !HasFfmpeg())
        GTEST_SKIP() << "ffmpeg is not installed";
    if (c.arrange)
        c.arrange();
    if (!fs::exists("data"))
        fs::create_directory_symlink(ZIZIDI_DATA, "data");
    ASSERT_FALSE(testing::Test::HasFatalFailure());

    const pid_t capture = Start(c);
    Clock::time_point from = Clock::now();
    if (c.signalAfter && !*c.signalAfter)
        std::this_thread::sleep_for(std::chrono::seconds(4));
    if (c.signalAfter) {
        const auto wait = from + std::chrono::seconds(60);
        while (FileBytes("capture.out").find(c.signalAfter) == std::string::npos &&
               Clock::now() < wait)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        ASSERT_LT(Clock::now(), wait) << FileBytes("capture.out");
        kill(capture, c.signalNumber);
        from = Clock::now();
    }
    const int status = WaitUntil(capture, from + std::chrono::seconds(c.limitSeconds));
    const std::string output = FileBytes("capture.out");
    ASSERT_NE(status, -1) << "still running after " << c.limitSeconds << " s\n" << output;
    if (c.signalAfter) {
        ASSERT_TRUE(WIFSIGNALED(status)) << output;
        EXPECT_EQ(WTERMSIG(status), c.signalNumber);
    } else {
        ASSERT_TRUE(WIFEXITED(status)) << output;
        EXPECT_EQ(WEXITSTATUS(status), c.exitCode) << output;
    }
    if (c.said) {
        EXPECT_NE(output.find(c.said), std::string::npos) << output;
    }
    if (c.expectAfter)
        c.expectAfter();
}

INSTANTIATE_TEST_SUITE_P(
    Capture, CaptureHostile,
    testing::Values(
        Hostile{"PngFramesOntoADiskThatFillsUp", true, false, SmallDisk, "",
                "--frames --from 3 --to 5 --out small/frames", false, nullptr, 0, 1, 60,
                "No space left on device", EveryFrameLeftIsWhole},
        Hostile{"MusicThatGoesOnInAnEightGigabyteHole", false, false, MusicWithAHugeHole, "",
                "--frames --from 3 --to 3.1 --out frames", false, nullptr, 0, 1, 30,
                "timed out after 10 s", nullptr},
        Hostile{"SigintWhileThatMusicOpens", false, false, MusicWithAHugeHole, "",
                "--frames --from 3 --to 3.1 --out frames", false, "", SIGINT, 0, 3, nullptr,
                nullptr},
        Hostile{"SigintToAnEncoderThatStopsReading", false, false, StuckEncoder,
                "PATH=\"$PWD/stuck:$PATH\"", "--from 3 --to 10 --out stuck.mp4", false, "Capturing",
                SIGINT, 0, 10, "it was ended", NoVideoLeft},
        Hostile{"SighupToAnEncoderThatStopsReading", false, false, StuckEncoder,
                "PATH=\"$PWD/stuck:$PATH\"", "--from 3 --to 10 --out stuck.mp4", false, "Capturing",
                SIGHUP, 0, 10, "it was ended", NoVideoLeft},
        Hostile{"OutIntoAMissingFolder", false, true, nullptr, "", "--out missing/x.mp4", false,
                nullptr, 0, 2, 5, "the folder missing does not exist", nullptr},
        Hostile{"OutOntoAFolder", false, true, AFolderInTheWay, "", "--out folder", false, nullptr,
                0, 2, 5, "folder is a folder", nullptr},
        Hostile{"OutIntoAReadOnlyPlace", false, true, ReadOnlyPlace, "", "--out read-only/x.mp4",
                false, nullptr, 0, 2, 5, "read-only/x.mp4: ", nullptr},
        Hostile{"OutToStandardOutput", false, true, nullptr, "", "--out -", false, nullptr, 0, 2, 5,
                "standard output", nullptr},
        Hostile{"FramesIntoAReadOnlyPlace", false, false, ReadOnlyPlace, "",
                "--frames --out read-only/frames", false, nullptr, 0, 2, 5, "cannot write into",
                nullptr},
        Hostile{"TmpdirAMissingFolder", false, true, nullptr, "TMPDIR=/nonexistent/tmp",
                "--from 3 --to 3.1 --out tmpdir.mp4", false, nullptr, 0, 0, 60, nullptr, nullptr},
        Hostile{"TmpdirAFile", false, true, AFileAsTemporaryFolder, "TMPDIR=\"$PWD/not-a-folder\"",
                "--from 3 --to 3.1 --out tmpdir.mp4", false, nullptr, 0, 0, 60, nullptr, nullptr},
        // The video is made whole, and the exit code says its lines on standard output were lost.
        Hostile{"StandardStreamsClosed", false, true, nullptr, "",
                "--from 3 --to 3.1 --out closed.mp4", true, nullptr, 0, 1, 60, nullptr,
                AWholeVideo}),
    [](const testing::TestParamInfo<Hostile>& info) { return std::string(info.param.name); });

}  // namespace
