// Short real captures of the show under Xvfb: PNG frames with their music, in order and the same
// on every run, with no sound device and the show's log untouched; with ffmpeg installed an
// upload-ready MP4 and a Matroska file, and a video that still plays after Ctrl+C; sizes refused
// by the encoder and the driver.
#include <gtest/gtest.h>

#include <IL/il.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include "tests/support/scoped_work_dir.h"
#include "tests/support/wait_until.h"

namespace {

namespace fs = std::filesystem;

struct CaptureResult {
    int exitCode;
    std::string output;
};

// Runs the capture in the current directory, which holds a data link to the show's data, with
// the environment changes given as NAME=value words.
CaptureResult Capture(const std::string& arguments, const std::string& environment = "")
{
    const std::string command = environment + " '" + ZIZIDI_CAPTURE + "' " + arguments +
                                " > capture.out 2>&1";
    const int status = std::system(command.c_str());
    std::ifstream file("capture.out");
    std::stringstream output;
    output << file.rdbuf();
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output.str()};
}

std::string FileBytes(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    std::stringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

std::string FrameName(int index)
{
    char name[32];
    std::snprintf(name, sizeof name, "frame_%06d.png", index);
    return name;
}

std::string CommandOutput(const std::string& command)
{
    std::string text;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[256];
        while (std::fgets(buffer, sizeof buffer, pipe))
            text += buffer;
        pclose(pipe);
    }
    return text;
}

// How many pixels of each kind a viewer would tell apart: near white, near black, coloured (in
// the picture's upper half and in its lowest third).
struct PixelCounts {
    int width = 0;
    int height = 0;
    int white = 0;
    int dark = 0;
    int colouredAbove = 0;
    int colouredBelow = 0;
};

PixelCounts CountPixels(const std::string& path)
{
    PixelCounts counts;
    ILuint image = 0;
    ilGenImages(1, &image);
    ilBindImage(image);
    if (ilLoadImage(path.c_str()) && ilConvertImage(IL_RGB, IL_UNSIGNED_BYTE)) {
        counts.width = ilGetInteger(IL_IMAGE_WIDTH);
        counts.height = ilGetInteger(IL_IMAGE_HEIGHT);
        const unsigned char* pixel = ilGetData();
        for (int i = 0; i < counts.width * counts.height; ++i, pixel += 3) {
            const int row = i / counts.width;
            const int low = std::min({pixel[0], pixel[1], pixel[2]});
            const int high = std::max({pixel[0], pixel[1], pixel[2]});
            const bool coloured = high - low > 64;
            counts.white += low > 240;
            counts.dark += high < 64;
            counts.colouredAbove += coloured && row < counts.height / 2;
            counts.colouredBelow += coloured && row >= counts.height * 2 / 3;
        }
    }
    ilDeleteImages(1, &image);
    return counts;
}

class CaptureRun : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        ilInit();
        // Rows from the top down, as a viewer reads the picture.
        ilEnable(IL_ORIGIN_SET);
        ilOriginFunc(IL_ORIGIN_UPPER_LEFT);
    }

    void SetUp() override
    {
        ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "the capture needs an X server (Xvfb)";
        fs::create_directory_symlink(ZIZIDI_DATA, "data");
    }

    ScopedWorkDir workDir;
};

// The capture decodes the track itself and opens no sound device, so an audio driver that does
// not exist stops nothing; and the show's log in the directory is left as it was.
TEST_F(CaptureRun, WithoutFfmpegWritesPngFramesAndTheMatchingMusic)
{
    const std::string showLog = "FMOD: Using dummy\nthe show's own log\n";
    std::ofstream("demo.log") << showLog;
    const CaptureResult run = Capture("--from 3 --to 3.2 --out frames",
                                      "PATH=/nonexistent SDL_AUDIODRIVER=nosuchdriver");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(FileBytes("demo.log"), showLog);
    EXPECT_NE(run.output.find("ffmpeg is not on PATH"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("12/12"), std::string::npos) << run.output;

    int pngCount = 0;
    for (const auto& entry : fs::directory_iterator("frames"))
        pngCount += entry.path().extension() == ".png";
    EXPECT_EQ(pngCount, 12);  // video frames 180 to 191 at 60 fps
    EXPECT_TRUE(fs::exists("frames/frame_000011.png"));

    // 0.2 s of 16-bit stereo at 44100 Hz after the 44-byte header.
    EXPECT_EQ(fs::file_size("frames/music.wav"), 44u + 12 * 735 * 4);

    const PixelCounts counts = CountPixels("frames/frame_000000.png");
    EXPECT_EQ(counts.width, 800);
    EXPECT_EQ(counts.height, 600);
    // White background, dark columns and the coloured first caption all show at 3.1 s, the
    // caption above the middle of the screen, so the frame is upright.
    EXPECT_GT(counts.white, 800 * 600 / 20);
    EXPECT_GT(counts.dark, 1000);
    EXPECT_GT(counts.colouredAbove, 5000);
    EXPECT_LT(counts.colouredBelow, 100);

    // A capture starting three frames later gives the same three frames: frames are drawn,
    // read back and written in pairs, so a pair written in the wrong order or from the wrong
    // framebuffer would not line up across the odd offset.
    const CaptureResult later = Capture("--from 3.05 --to 3.1 --out later", "PATH=/nonexistent");
    ASSERT_EQ(later.exitCode, 0) << later.output;
    for (int frame = 0; frame < 3; ++frame) {
        const std::string alone = FileBytes("later/" + FrameName(frame));
        EXPECT_FALSE(alone.empty());
        EXPECT_TRUE(alone == FileBytes("frames/" + FrameName(frame + 3))) << "frame " << 183 + frame;
        EXPECT_FALSE(alone == FileBytes("frames/" + FrameName(frame + 4)))
            << "consecutive frames differ, so the comparison tells them apart";
    }
}

bool HasFfmpeg()
{
    return !CommandOutput("command -v ffmpeg").empty() && !CommandOutput("command -v ffprobe").empty();
}

TEST_F(CaptureRun, WritesAnUploadReadyMp4AtTheChosenSizeWithBarsBesideTheWiderFrame)
{
    if (!HasFfmpeg())
        GTEST_SKIP() << "ffmpeg is not installed";

    const CaptureResult run = Capture("--from 50 --to 50.25 --size 1024x576 --crf 20 --out clip.mp4");
    ASSERT_EQ(run.exitCode, 0) << run.output;

    const std::string streams = CommandOutput(
        "ffprobe -v error -show_entries stream=codec_type,codec_name,profile,width,height,pix_fmt,"
        "color_range,color_space,color_transfer,color_primaries,r_frame_rate "
        "-of compact=nokey=1 clip.mp4");
    EXPECT_NE(streams.find("stream|h264|High|video|1024|576|yuv420p|tv|bt709|bt709|bt709|60/1"),
              std::string::npos)
        << streams;
    EXPECT_NE(streams.find("stream|aac|LC|audio"), std::string::npos) << streams;
    const double duration = std::atof(
        CommandOutput("ffprobe -v error -show_entries format=duration -of csv=p=0 clip.mp4")
            .c_str());
    EXPECT_NEAR(duration, 0.25, 0.03);
    // The index comes before the media data, so the video plays while it downloads.
    const std::string bytes = FileBytes("clip.mp4");
    ASSERT_NE(bytes.find("mdat"), std::string::npos);
    EXPECT_LT(bytes.find("moov"), bytes.find("mdat"));

    // The 768 x 576 picture fills the middle; 128 columns of black bar lie on either side.
    CommandOutput("ffmpeg -v error -i clip.mp4 -frames:v 1 first.png");
    const PixelCounts whole = CountPixels("first.png");
    EXPECT_EQ(whole.width, 1024);
    EXPECT_EQ(whole.height, 576);
    CommandOutput("ffmpeg -v error -i clip.mp4 -frames:v 1 -vf crop=124:576:0:0 left.png");
    CommandOutput("ffmpeg -v error -i clip.mp4 -frames:v 1 -vf crop=124:576:900:0 right.png");
    EXPECT_EQ(CountPixels("left.png").dark, 124 * 576);
    EXPECT_EQ(CountPixels("right.png").dark, 124 * 576);
    EXPECT_GT(whole.white, 768 * 576 / 20);
}

TEST_F(CaptureRun, TwoCapturesOfTheSameRangeGiveTheSameFramesAndMatroskaCarriesFlac)
{
    if (!HasFfmpeg())
        GTEST_SKIP() << "ffmpeg is not installed";

    std::string frameHashes[2];
    for (int run = 0; run < 2; ++run) {
        const std::string out = "run" + std::to_string(run) + ".mkv";
        const CaptureResult result = Capture("--from 50 --to 50.1 --out " + out);
        ASSERT_EQ(result.exitCode, 0) << result.output;
        const std::string streams = CommandOutput(
            "ffprobe -v error -show_entries stream=codec_type,codec_name -of compact=nokey=1 " +
            out);
        EXPECT_NE(streams.find("stream|h264|video"), std::string::npos) << streams;
        EXPECT_NE(streams.find("stream|flac|audio"), std::string::npos) << streams;
        // One hash per decoded frame, without the header that names the file.
        frameHashes[run] =
            CommandOutput("ffmpeg -v error -i " + out + " -map 0:v -f framemd5 - | grep -v '^#'");
    }
    EXPECT_EQ(std::count(frameHashes[0].begin(), frameHashes[0].end(), '\n'), 6)
        << frameHashes[0];
    EXPECT_EQ(frameHashes[0], frameHashes[1]);
}

// Ctrl+C a few frames in: the capture stops after the frame in progress, ffmpeg finishes the
// video, which plays and holds every frame made, and the capture ends by the signal.
TEST_F(CaptureRun, InterruptedItLeavesAVideoThatPlaysUpToTheLastFrameMade)
{
    if (!HasFfmpeg())
        GTEST_SKIP() << "ffmpeg is not installed";

    const pid_t capture = fork();
    if (capture == 0) {
        if (!std::freopen("capture.out", "w", stderr))
            _exit(126);
        std::signal(SIGINT, SIG_DFL);
        execl(ZIZIDI_CAPTURE, ZIZIDI_CAPTURE, "--from", "10", "--to", "30", "--out", "stopped.mp4",
              static_cast<char*>(nullptr));
        _exit(127);
    }
    // The progress line, rewritten in place, says how many frames are done.
    const auto framesDone = [] {
        const std::string progress = FileBytes("capture.out");
        const size_t at = progress.rfind("frame ");
        return at == std::string::npos ? 0 : std::atoi(progress.c_str() + at + 6);
    };
    const auto deadline = DeadlineIn(120);
    while (framesDone() < 3 && std::chrono::steady_clock::now() < deadline)
        usleep(100000);
    kill(capture, SIGINT);
    int status = 0;
    waitpid(capture, &status, 0);
    const std::string output = FileBytes("capture.out");
    ASSERT_TRUE(WIFSIGNALED(status)) << output;
    EXPECT_EQ(WTERMSIG(status), SIGINT);

    const size_t said = output.find("stopped after ");
    ASSERT_NE(said, std::string::npos) << output;
    const int framesMade = std::atoi(output.c_str() + said + std::strlen("stopped after "));
    EXPECT_GE(framesMade, 3) << output;
    EXPECT_LT(framesMade, 1200) << output;
    const std::string hashes =
        CommandOutput("ffmpeg -v error -i stopped.mp4 -map 0:v -f framemd5 - | grep -v '^#'");
    EXPECT_EQ(std::count(hashes.begin(), hashes.end(), '\n'), framesMade) << output;
}

// Refused at once, before anything is rendered: x264 takes at most 16384 pixels a side, ffmpeg
// no frame with (width + 128) x (height + 128) from 2^28 up.
TEST_F(CaptureRun, ASizeTheEncoderCannotTakeIsRefusedAtOnceWithExitCode2)
{
    if (!HasFfmpeg())
        GTEST_SKIP() << "ffmpeg is not installed";

    struct Case {
        const char* size;
        const char* reason;
    };
    for (const Case& c : {Case{"16384x16384", "(width + 128) x (height + 128)"},
                          Case{"16386x1000", "at most 16384 pixels a side"}}) {
        const auto start = std::chrono::steady_clock::now();
        const CaptureResult run = Capture(std::string("--size ") + c.size + " --out refused.mp4");
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5)) << c.size;
        EXPECT_EQ(run.exitCode, 2) << run.output;
        EXPECT_NE(run.output.find(std::string("cannot encode a ") + c.size + " frame"),
                  std::string::npos)
            << run.output;
        EXPECT_NE(run.output.find(c.reason), std::string::npos) << run.output;
        EXPECT_FALSE(fs::exists("refused.mp4"));
    }
}

TEST_F(CaptureRun, ASizeTheDriverCannotRenderIsRefusedWithExitCode2)
{
    // PNG frames, so that the encoder's own limits do not come first.
    const CaptureResult run = Capture("--to 0.1 --size 20000x15000 --frames --out refused");
    EXPECT_EQ(run.exitCode, 2) << run.output;
    EXPECT_NE(run.output.find("cannot render a 20000x15000 frame"), std::string::npos)
        << run.output;
    EXPECT_FALSE(fs::exists("refused"));
}

}  // namespace
