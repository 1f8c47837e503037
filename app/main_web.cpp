// The show in a web browser: the page's canvas is its window, the page runs its frames, and it
// starts at the viewer's click or key, once everything is loaded. "?loop" on the address starts it
// again whenever it ends, as --loop does; otherwise the last picture stays and the page offers to
// watch again. "?at=S", for tests, draws only the frame the capture makes at second S of its video,
// with the capture's music readings.
#include <emscripten.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>

#include "engine/show.h"
#include "facts/data_files.h"
#include "platform/browser_frames_web.h"
#include "platform/log.h"
#include "platform/page_bridge_web.h"
#include "tools/capture/capture_options.h"
#include "tools/capture/music_decoder.h"
#include "tools/capture/show_clock.h"

namespace {

// The show lives as long as the page.
std::unique_ptr<Show> show;


// The capture's frame at that second of its video: its time, play position and level.
bool DrawCaptureFrame(double second)
{
    DecodedMusic music;
    std::string error;
    if (!DecodeMusic(dataFiles::music, music, error)) {
        LogMessage("Capture frame: %s\n", error.c_str());
        return false;
    }
    const int64_t frame = std::llround(second * defaultFps);
    const int64_t played = MusicFrameOfFrame(frame, defaultFps);
    show->FeedMusic(LevelAt(music, played), static_cast<unsigned>(played));
    show->DrawFrame(ShowTimeOfFrame(frame, defaultFps));
    const bool shown = show->PresentFrame();
    TellPageFrameDrawn();
    return shown;
}

}  // namespace


int main()
{
    PlaceLogIn("");
    const std::string captureSecond = PageQuery("at");
    ShowSettings settings;
    settings.windowMode = glfw2::DESKTOP;
    settings.loop = !PageQuery("loop").empty();
    settings.soundDevice = captureSecond.empty();
    show = std::make_unique<Show>(settings);
    if (!show->OpenWindow()) {
        LogMessage("Error: cannot draw on the page: %s\n", glfw2::LastError());
        return 1;
    }
    show->Load();
    if (!captureSecond.empty())
        return DrawCaptureFrame(std::atof(captureSecond.c_str())) ? 0 : 1;
    WaitForViewersStart();
    show->Run();
    TellPageShowEnded();
    return 0;
}
