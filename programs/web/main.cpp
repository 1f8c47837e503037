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
#include <vector>

#include "engine/show.h"
#include "facts/data_files.h"
#include "platform/web/browser_frames_web.h"
#include "platform/log.h"
#include "platform/web/page_bridge_web.h"
#include "sound/vorbis_reader.h"
#include "programs/capture/capture_options.h"
#include "timeline/music_level.h"
#include "timeline/show_clock.h"

namespace {

// The show lives as long as the page.
std::unique_ptr<Show> show;

bool StepShow()
{
    if (show->StepFrame())
        return true;
    TellPageShowEnded();
    return false;
}

// "?at": the frame the capture makes at that second of its video, with the capture's play
// position and level ("&level=L": another level), drawn "&frames=N" times (once by default), one
// per animation frame: for comparing with the capture, and for timing.
FrameInputs still;
int stillFramesLeft = 1;

bool ChooseStillFrame(double second)
{
    // The whole track, through the sound layer's own reader, as the capture decodes it.
    DecodedMusic music;
    VorbisReader reader;
    if (!reader.Open(dataFiles::music)) {
        LogMessage("Capture frame: cannot read %s\n", dataFiles::music);
        return false;
    }
    std::vector<int16_t> piece(2 * VorbisReader::maxReadFrames);
    for (int frames = 0; (frames = reader.Read(piece.data())) > 0;)
        music.samples.insert(music.samples.end(), piece.begin(), piece.begin() + 2 * frames);
    const int64_t frame = std::llround(second * defaultFps);
    const int64_t played = MusicFrameOfFrame(frame, defaultFps);
    still.time = ShowTimeOfFrame(frame, defaultFps);
    still.playPosition = static_cast<unsigned>(played);
    const std::string level = PageQuery("level");
    still.level = level.empty() ? LevelAt(music, played) : std::strtof(level.c_str(), nullptr);
    stillFramesLeft = std::max(1, std::atoi(PageQuery("frames").c_str()));
    return true;
}

bool StepStillFrame()
{
    show->DrawFrame(still);
    show->PresentFrame();
    TellPageFrameDrawn();
    return --stillFramesLeft > 0;
}

}  // namespace

// The page's "watch again", once the show has ended: from its start, as a loop starts it again.
extern "C" EMSCRIPTEN_KEEPALIVE void ZizidiWatchAgain()
{
    show->DrawFrame(show->StartOver());
    show->PresentFrame();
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
    show = std::make_unique<Show>(settings);
    if (!show->OpenWindow()) {
        const std::string error =
            std::string("Error: cannot draw on the page: ") + glfw2::LastError();
        LogMessage("%s\n", error.c_str());
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    show->Load();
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
