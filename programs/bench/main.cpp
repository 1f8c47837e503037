// zizidi-bench: starts the show as it starts, then times its frames at a few times and one level.
#include <GL/glew.h>

#include <chrono>
#include <cstdio>
#include <iterator>
#include <memory>
#include <string>

#include "cli/printed_output.h"
#include "engine/show.h"
#include "platform/console.h"
#include "platform/window.h"
#include "programs/bench/bench_options.h"
#include "programs/bench/frame_timing.h"
#include "programs/bench/peak_memory.h"
#include "programs/bench/startup_clock.h"

namespace {

// Runs the benchmark from start to end. The options are read before anything is opened, then the
// show is started and its first frame timed from launch. After that TimeFrames measures each entry
// of benchTimes, and PrintCosts writes one row for each and a last one for their mean. The exit
// code also tells whether the output could be written.
constexpr char programName[] = "zizidi-bench";
constexpr int exitFailed = 1;
constexpr int exitBadOptions = 2;

// Show times in seconds. The mean row divides by the array's size, so entries can be added or
// removed freely; the row label drops any fraction, so 7.5 would be shown as 7.
constexpr float benchTimes[] = {5.0f, 30.0f, 60.0f, 90.0f, 100.0f};

// The show's start-up to its first shown frame: window, GL state, music, loading, warm-up frame.
bool StartShowAndShowFirstFrame(Show& show)
{
    // The window comes first because loading and drawing need its GL context.
    if (!show.OpenWindow())
        return false;
    show.Load();
    show.StepFrame();
    // Waits until the driver has finished the frame, so that the start-up time read afterwards
    // includes that work.
    glFinish();
    return true;
}

// One row of the table; costs summed over several times are divided by `timesSummed`.
void PrintCosts(const char* label, const FrameCosts& costs, double timesSummed)
{
    // With 2.0 ms shown and 0.5 ms recorded, the row gives 500 frames/s and 1.5 ms for the driver.
    // In the mean row the rate comes from the mean time and is not the mean of the rates: frames
    // of 1 ms and 3 ms average 2 ms, hence 500 frames/s, not 667.
    const double shown = costs.shownMs / timesSummed;
    const double recorded = costs.recordedMs / timesSummed;
    // The column widths match those of the heading printed in main; change both together.
    std::printf("%7s %9.1f %9.2f %10.2f %11.2f %8.3f %10.2f\n", label, 1000.0 / shown, shown,
                costs.issuedMs / timesSummed, recorded, costs.arithmeticMs / timesSummed,
                shown - recorded);
}

void PrintMethod()
{
    std::printf(
        "\nHow to read it:\n"
        "  shown ms    a whole frame as the show draws it (clears, the scene, buffer swap, "
        "glFinish);\n"
        "              frames/s = 1000 / shown ms. The swap does not wait for the display's "
        "retrace.\n"
        "  issued ms   the same frame drawn into a 1 x 1 scissor, not swapped, then glFinish: our "
        "code\n"
        "              issuing its GL calls plus the driver's per-call and vertex work, with the "
        "pixel\n"
        "              work cut away.\n"
        "  our CPU ms  the same frame recorded into a GL display list (compile mode) instead of "
        "drawn:\n"
        "              our code computing and issuing every GL call while the driver only stores "
        "the\n"
        "              calls. This is our own CPU time per frame, the driver's work excluded.\n"
        "  math ms     the part of it that is arithmetic alone (points, cells, caption), no GL "
        "call.\n"
        "  driver ms   shown ms - our CPU ms: the driver's vertex and pixel work and the swap.\n"
        "Music is stopped once the first frame is shown, so that only drawing is timed.\n");
}

}  // namespace

int main(int argc, char** argv)
{
    // Without it a closed standard output would give its number to the X connection, and the
    // table would be written into that.
    UseStartingConsole();
    BenchOptions options;
    std::string error;
    // Handled before the window is opened, so a bad option or --help needs no display.
    if (!ParseBenchOptions(argc, argv, options, error)) {
        std::fprintf(stderr, "%s: %s (try --help)\n", programName, error.c_str());
        return exitBadOptions;
    }
    if (options.help) {
        std::fputs(BenchUsage().c_str(), stdout);
        return StandardOutputWritten(programName) ? 0 : exitFailed;
    }

    // Taken before the show is built. It also holds the short time spent on the options above,
    // though it is printed as the time before main.
    const double beforeMain = SecondsSinceLaunch();
    const auto mainStart = std::chrono::steady_clock::now();
    ShowSettings settings;
    // The show waits for the retrace at every swap; timing the drawing needs swaps that don't.
    settings.swapInterval = 0;
    // The settings are handed over here, so the swap interval has to be set before this line.
    const auto show = std::make_unique<Show>(settings);
    if (!StartShowAndShowFirstFrame(*show)) {
        std::fprintf(stderr, "%s: cannot open the window or start GLEW\n", programName);
        glfw2::Terminate();
        return exitFailed;
    }
    const std::chrono::duration<double> sinceMain = std::chrono::steady_clock::now() - mainStart;
    // Both start-up times are read before the sound is closed, which keeps the closing out of
    // them.
    const double sinceLaunch = SecondsSinceLaunch();
    show->CloseSound();

    // glGetString needs a current GL context, so this line can be printed only after the show has
    // started.
    std::printf("zizidi-bench on %s (OpenGL %s), %d frames per time and way, level %.2f\n",
                reinterpret_cast<const char*>(glGetString(GL_RENDERER)),
                reinterpret_cast<const char*>(glGetString(GL_VERSION)), options.frames,
                options.level);
    // A negative value means the system did not tell the launch time; the steady clock started in
    // main then stands in, and the text says so.
    if (sinceLaunch >= 0.0)
        std::printf(
            "start-up: %.3f s from launch to the first shown frame (%.3f s of it before main)\n",
            sinceLaunch, beforeMain);
    else
        std::printf("start-up: %.3f s from main to the first shown frame\n", sinceMain.count());

    std::printf("\n%7s %9s %9s %10s %11s %8s %10s\n", "t (s)", "frames/s", "shown ms", "issued ms",
                "our CPU ms", "math ms", "driver ms");
    // Starts from zero and gathers the per-frame costs of every show time, to be divided once for
    // the mean row.
    FrameCosts total{};
    for (float t : benchTimes) {
        const FrameCosts costs = TimeFrames(*show, t, options.level, options.frames);
        PrintCosts(std::to_string(int(t)).c_str(), costs, 1.0);
        total.shownMs += costs.shownMs;
        total.issuedMs += costs.issuedMs;
        total.recordedMs += costs.recordedMs;
        total.arithmeticMs += costs.arithmeticMs;
    }
    PrintCosts("mean", total, double(std::size(benchTimes)));
    // Read after the last timing, so the peak covers the timed frames as well as the start-up. A
    // negative result leaves the line out.
    const double peakMemory = PeakResidentMebibytes();
    if (peakMemory >= 0.0)
        std::printf("\npeak resident memory: %.0f MiB (start-up and every frame timed above)\n",
                    peakMemory);
    PrintMethod();

    glfw2::Terminate();
    return StandardOutputWritten(programName) ? 0 : exitFailed;
}
