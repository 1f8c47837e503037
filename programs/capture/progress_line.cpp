// Frames done of all, the frame rate so far and the time left at that rate.
#include "programs/capture/progress_line.h"

namespace {

// Counts finished frames and rewrites one terminal line, at most about four times a second apart
// from the last frame. Rate and time left come from a steady clock that starts when the object is
// made; Finish overwrites the line with totals.
constexpr auto redrawInterval = std::chrono::milliseconds(250);

double Seconds(std::chrono::steady_clock::duration duration)
{
    return std::chrono::duration<double>(duration).count();
}

}  // namespace

ProgressLine::ProgressLine(FILE* terminal, int64_t total) : terminal(terminal), total(total) {}

void ProgressLine::FrameDone()
{
    ++done;
    const Clock::time_point now = Clock::now();
    if (done == total || now - lastDrawn >= redrawInterval) {
        lastDrawn = now;
        Draw();
    }
}

void ProgressLine::Draw()
{
    const double elapsed = Seconds(Clock::now() - start);
    const double rate = elapsed > 0 ? done / elapsed : 0.0;
    // Rounded to the nearest second: 300 of 900 frames in 10 s is 30 fps, so 600 / 30 shows 0:20
    // left.
    const long left = rate > 0 ? static_cast<long>((total - done) / rate + 0.5) : 0;
    std::fprintf(terminal, "\rframe %lld/%lld  %.1f fps  %ld:%02ld left  ",
                 static_cast<long long>(done), static_cast<long long>(total), rate, left / 60,
                 left % 60);
    std::fflush(terminal);
}

void ProgressLine::Finish()
{
    const double elapsed = Seconds(Clock::now() - start);
    // The padding blanks what a longer progress line left behind.
    std::fprintf(terminal, "\r%lld frames in %.1f s (%.2f fps)%20s\n", static_cast<long long>(done),
                 elapsed, elapsed > 0 ? done / elapsed : 0.0, "");
    std::fflush(terminal);
}
