// The show in a web browser: the page's canvas is its window, the page runs its frames, and it
// starts at the viewer's click or key, once everything is loaded. "?loop" on the address starts it
// again whenever it ends, as --loop does; otherwise the last picture stays and the page offers to
// watch again. "?at=S", for tests and the benchmark, draws only the frame the capture makes at
// second S of its video.
#include <emscripten.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "engine/show.h"
#include "facts/data_files.h"
#include "platform/log.h"
#include "platform/web/browser_frames_web.h"
#include "platform/web/page_bridge_web.h"
#include "sound/vorbis_reader.h"
#include "sound/web/device_web.h"
#include "timeline/music_level.h"
#include "timeline/offline_frames.h"
#include "timeline/show_clock.h"

namespace {

// Everything the program keeps between the page's calls, which name none of it.
struct Page {
    // The show lives as long as the page.
    std::unique_ptr<Show> show;
    // "?at": the frame the capture makes at that second of its video, with the capture's play
    // position and level ("&level=L": another level), drawn "&frames=N" times (once by default),
    // one per animation frame: for comparing with the capture, and for timing.
    FrameInputs still;
    int stillFramesLeft = 1;
};

Page page;

bool StepShow()
{
    FollowHeardSound();
    const bool goesOn = page.show->StepFrame();
    const FrameInputs& frame = page.show->LastFrame();
    TellPageFrameInputs(frame.time, frame.playPosition, frame.level);
    if (goesOn)
        return true;
    TellPageShowEnded();
    return false;
}

bool ChooseStillFrame(double second)
{
    // The whole track, through the sound layer's own reader, as the capture decodes it; a damaged
    // end leaves the music read before it.
    DecodedMusic music;
    VorbisReader reader;
    if (!reader.Open(dataFiles::music)) {
        LogMessage("Capture frame: cannot read %s\n", dataFiles::music);
        return false;
    }
    ReadWholeTrack(reader, music);
    page.still = OfflineFrameInputs(music, std::llround(second * offlineFps), offlineFps);
    const std::string level = PageQuery("level");
    if (!level.empty())
        page.still.level = std::strtof(level.c_str(), nullptr);
    page.stillFramesLeft = std::max(1, std::atoi(PageQuery("frames").c_str()));
    return true;
}

bool StepStillFrame()
{
    page.show->DrawFrame(page.still);
    page.show->PresentFrame();
    TellPageFrameDrawn();
    return --page.stillFramesLeft > 0;
}

}  // namespace

// The page's "watch again", once the show has ended: from its start, as a loop starts it again.
extern "C" EMSCRIPTEN_KEEPALIVE void ZizidiWatchAgain()
{
    page.show->DrawFrame(page.show->StartOver());
    page.show->PresentFrame();
    RunFramesFromBrowser(StepShow);
}

int main()
{
    PlaceLogIn("");
    const std::string captureSecond = PageQuery("at");
    ShowSettings settings;
    settings.windowMode = glfw2::DESKTOP;
    settings.loop = !PageQuery("loop").empty();
    settings.soundDevice = captureSecond.empty();
    page.show = std::make_unique<Show>(settings);
    if (!page.show->OpenWindow()) {
        const std::string error =
            std::string("Error: cannot draw on the page: ") + glfw2::LastError();
        LogMessage("%s\n", error.c_str());
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    page.show->Load();
    SetContextRestoredHandler([] { page.show->ReloadPictures(); });
    if (!captureSecond.empty()) {
        if (!ChooseStillFrame(std::atof(captureSecond.c_str())))
            return 1;
        RunFramesFromBrowser(StepStillFrame);
        return 0;
    }
    WaitForViewersStart();
    RunFramesFromBrowser(StepShow);
    return 0;
}
