// Short real captures of the show under Xvfb: PNG frames with their music, in order and the same
// on every run, with no sound device and the show's log untouched; captions as sharp at 2160
// lines as at 600; with ffmpeg installed an upload-ready MP4 with its tags and poster and a
// Matroska file, music at the loudness video sites play, and a video that still plays after
// Ctrl+C with its sound cut at its last frame; every frame and the music at any frame rate, with
// the machine's ffmpeg and with one that reads the music in large packets; sizes refused by the
// encoder and the driver.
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

#include "tests/capture/caption_edges.h"
#include "tests/capture/capture_process.h"
#include "tests/support/scoped_work_dir.h"
#include "tests/support/wait_until.h"

namespace {

namespace fs = std::filesystem;

std::string FrameName(int index)
{
    char name[32];
    std::snprintf(name, sizeof name, "frame_%06d.png", index);
    return name;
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
    const CaptureResult run =
        Capture("--from 3 --to 3.2 --out frames", "PATH=/nonexistent SDL_AUDIODRIVER=nosuchdriver");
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
        EXPECT_TRUE(alone == FileBytes("frames/" + FrameName(frame + 3)))
            << "frame " << 183 + frame;
        EXPECT_FALSE(alone == FileBytes("frames/" + FrameName(frame + 4)))
            << "consecutive frames differ, so the comparison tells them apart";
    }
}

TEST_F(CaptureRun, WritesAnUploadReadyMp4AtTheChosenSizeWithBarsBesideTheWiderFrame)
{
    if (!HasFfmpeg())
        GTEST_SKIP() << "ffmpeg is not installed";

    const CaptureResult run =
        Capture("--from 50 --to 50.25 --size 1024x576 --crf 20 --out clip.mp4");
    ASSERT_EQ(run.exitCode, 0) << run.output;

    const std::string streams = CommandOutput(
        "ffprobe -v error -show_entries stream=codec_type,codec_name,profile,width,height,pix_fmt,"
        "color_range,color_space,color_transfer,color_primaries,r_frame_rate "
        "-of compact=nokey=1 clip.mp4");
    EXPECT_NE(streams.find("stream|h264|High|video|1024|576|yuv420p|tv|bt709|bt709|bt709|60/1"),
              std::string::npos)
        << streams;
    EXPECT_NE(streams.find("stream|aac|LC|audio"), std::string::npos) << streams;
    const std::string tags =
        CommandOutput("ffprobe -v error -show_entries format_tags=title,artist,date,comment "
                      "-of default=noprint_wrappers=1 clip.mp4");
    for (const char* tag :
         {"TAG:title=zizidi\n", "TAG:artist=Drav+512\n", "TAG:date=2005\n",
          "TAG:comment=The invitation to moirafest 05, at the rope hall, plinkerholm, "
          "21 - 23 October 2005\n"})
        EXPECT_NE(tags.find(tag), std::string::npos) << tag << " in\n" << tags;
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

    // The poster beside the video is its first frame, without the encoder's loss.
    const PixelCounts poster = CountPixels("clip.png");
    EXPECT_EQ(poster.width, 1024);
    EXPECT_EQ(poster.height, 576);
    EXPECT_NEAR(poster.white, whole.white, whole.white / 20);
    EXPECT_NEAR(poster.dark, whole.dark, whole.dark / 20);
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
    EXPECT_EQ(std::count(frameHashes[0].begin(), frameHashes[0].end(), '\n'), 6) << frameHashes[0];
    EXPECT_EQ(frameHashes[0], frameHashes[1]);
}

// Ctrl+C a few frames in: the capture stops after the frame in progress, ffmpeg finishes the
// video, which plays and holds every frame made, and the capture ends by the signal.
TEST_F(CaptureRun, InterruptedItLeavesAVideoThatPlaysUpToTheLastFrameMade)
{
    if (!HasFfmpeg())
        GTEST_SKIP() << "ffmpeg is not installed";
    fs::create_directory("tmp");

    const pid_t capture = fork();
    if (capture == 0) {
        if (!std::freopen("capture.out", "w", stderr))
            _exit(126);
        std::signal(SIGINT, SIG_DFL);
        setenv("TMPDIR", "tmp", 1);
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
    // The sound ends with the last frame (to within one AAC frame of 23 ms), and nothing is left
    // in the temporary folder.
    EXPECT_NEAR(StreamDuration("stopped.mp4", "a"), framesMade / 60.0, 0.05) << output;
    EXPECT_TRUE(fs::is_empty("tmp"));
}

// An encoder that reads like ffmpeg 7: the music in whole packets of 16 KiB, and no frame beyond
// the music it has. It writes how many frames and music bytes it took into the output file.
constexpr const char* packetReader = R"sh(#!/bin/sh
while [ $# -gt 1 ]; do
    case $1 in -video_size) size=$2 ;; -framerate) fps=$2 ;; esac
    shift
done
frame=$(( ${size%x*} * ${size#*x} * 3 ))
frames=0
music=0
while :; do
    got=$(dd bs=16384 count=1 iflag=fullblock <&3 2>/dev/null | wc -c)
    music=$((music + got))
    [ "$got" -eq 16384 ] || break
    while [ $((frames * 176400)) -lt $((music * fps)) ]; do
        [ "$(dd bs=$frame count=1 iflag=fullblock 2>/dev/null | wc -c)" -eq $frame ] || break 2
        frames=$((frames + 1))
    done
done
music=$((music + $(wc -c <&3)))
frames=$((frames + $(wc -c) / frame))
echo "$frames $music" > "$1"
)sh";

// The frames at the show's size fill the frame pipe at once, while the music of one frame is a
// fifth of a packet at 60 fps: the capture must feed the music ahead of its frames, or each side
// waits on the other for ever.
TEST_F(CaptureRun, AnEncoderReadingTheMusicInLargePacketsGetsEverythingAtEveryFrameRate)
{
    fs::create_directory("packets");
    std::ofstream("packets/ffmpeg") << packetReader;
    fs::permissions("packets/ffmpeg", fs::perms::owner_all);
    for (int fps : {60, 120, 30, 24}) {
        const std::string out = "taken-" + std::to_string(fps) + ".mp4";
        // A capture that hangs ends here after half a minute, with timeout's exit code.
        const CaptureResult run =
            Capture("--from 3 --to 3.5 --fps " + std::to_string(fps) + " --out " + out,
                    "PATH=\"$PWD/packets:$PATH\" timeout 30");
        EXPECT_EQ(run.exitCode, 0) << fps << " fps\n" << run.output;
        EXPECT_EQ(FileBytes(out), std::to_string(fps / 2) + " 88200\n") << fps << " fps";
    }
}

// The same with the machine's ffmpeg, whichever it is: every frame and the whole music arrive.
TEST_F(CaptureRun, TheMachinesFfmpegTakesEveryFrameAndTheMusicAtEveryFrameRate)
{
    if (!HasFfmpeg())
        GTEST_SKIP() << "ffmpeg is not installed";
    for (int fps : {60, 120, 24}) {
        const std::string out = "rate-" + std::to_string(fps) + ".mp4";
        const CaptureResult run = Capture(
            "--from 3 --to 3.5 --fps " + std::to_string(fps) + " --out " + out, "timeout 60");
        ASSERT_EQ(run.exitCode, 0) << fps << " fps\n" << run.output;
        const std::string frames = CommandOutput("ffprobe -v error -count_frames -show_entries "
                                                 "stream=nb_read_frames -of csv=p=0 " +
                                                 out + " -select_streams v");
        EXPECT_EQ(std::atoi(frames.c_str()), fps / 2) << fps << " fps";
        EXPECT_NEAR(StreamDuration(out, "a"), 0.5, 0.03) << fps << " fps";
    }
}

// The rise from a caption's dark outline into its letters' fill, in pixels of the frame: at 2160
// lines no wider than 4 px, nor much wider than at 600 lines, for three captions. The shipped
// 512 x 512 pictures magnified there measure 4.5 px against 2.1 px at 600 lines.
TEST_F(CaptureRun, CaptionsAt2160LinesAreAsSharpAsAt600)
{
    for (const char* time : {"3.5", "24.25", "50.5"}) {
        const std::string range =
            std::string("--from ") + time + " --to " + std::to_string(std::atof(time) + 0.01);
        double median[2] = {};
        const char* sizes[2] = {"800x600", "2880x2160"};
        for (int size = 0; size < 2; ++size) {
            const std::string out = std::string("frames-") + sizes[size];
            const CaptureResult run = Capture("--frames --size " + std::string(sizes[size]) + " " +
                                              range + " --out " + out);
            ASSERT_EQ(run.exitCode, 0) << run.output;
            RgbFrame frame;
            ASSERT_TRUE(ReadRgbFrame((out + "/" + FrameName(0)).c_str(), frame));
            const std::vector<double> widths = CaptionEdgeWidths(frame);
            // A caption in colour shows hundreds of steps at either size.
            EXPECT_GT(widths.size(), 500u) << time << " s at " << sizes[size];
            median[size] = MedianWidth(widths);
            fs::remove_all(out);
        }
        EXPECT_LE(median[1], 4.0) << time << " s";
        EXPECT_LE(median[1], 1.25 * median[0]) << time << " s: " << median[0] << " px at 600";
    }
}

// The whole track's music in the video, measured by ffmpeg's own EBU R128 meter: -14 LUFS by
// default, its true peak at most -1 dBTP. The picture's frames are kept tiny and few.
TEST_F(CaptureRun, TheWholeTracksMusicPlaysAtMinus14LufsWithItsTruePeakUnderMinus1)
{
    if (!HasFfmpeg())
        GTEST_SKIP() << "ffmpeg is not installed";

    const CaptureResult run = Capture("--size 64x48 --fps 5 --out whole.mp4");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("Music: "), std::string::npos) << run.output;
    const std::string meter = CommandOutput(
        "ffmpeg -hide_banner -nostats -i whole.mp4 -af ebur128=peak=true -f null - 2>&1");
    const size_t summary = meter.rfind("Integrated loudness:");
    ASSERT_NE(summary, std::string::npos) << meter;
    const double integrated = std::atof(meter.c_str() + meter.find("I:", summary) + 2);
    const double truePeak = std::atof(meter.c_str() + meter.find("Peak:", summary) + 5);
    EXPECT_NEAR(integrated, -14.0, 0.5) << meter.substr(summary);
    EXPECT_LE(truePeak, -1.0) << meter.substr(summary);
}

// Only the sound is mastered: the frames around the accent at 58 s, whose level flashes the
// screen, are the same byte for byte with the track's own level, and only the music differs.
TEST_F(CaptureRun, TheLoudnessChangesTheSoundAndNotThePicture)
{
    const std::string range = "--frames --from 57.95 --to 58.1 ";
    const CaptureResult mastered = Capture(range + "--out mastered");
    ASSERT_EQ(mastered.exitCode, 0) << mastered.output;
    const CaptureResult asIs = Capture(range + "--loudness off --out as-is");
    ASSERT_EQ(asIs.exitCode, 0) << asIs.output;
    EXPECT_NE(asIs.output.find("kept as it is"), std::string::npos) << asIs.output;
    for (int frame = 0; frame < 9; ++frame) {
        const std::string bytes = FileBytes("mastered/" + FrameName(frame));
        EXPECT_FALSE(bytes.empty());
        EXPECT_TRUE(bytes == FileBytes("as-is/" + FrameName(frame))) << "frame " << frame;
    }
    EXPECT_EQ(fs::file_size("mastered/music.wav"), fs::file_size("as-is/music.wav"));
    EXPECT_NE(FileBytes("mastered/music.wav"), FileBytes("as-is/music.wav"));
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
