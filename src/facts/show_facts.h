// The numbers the show, its tools, the data generators and the tests must agree on.
#pragma once

#include <chrono>

// The picture the show draws, in pixels: the size its window asks for.
constexpr int showWidth = 800;
constexpr int showHeight = 600;

// The first frame later than this, in seconds of show time, ends the show.
constexpr float showEndTime = 107.0f;

// The colour keyed out of the caption pictures: magenta.
constexpr int keyRed = 255, keyGreen = 0, keyBlue = 255;

// A frame whose music level is above this flashes the screen and shows its caption as a black
// silhouette; the music is mastered so that only its accents pass it.
constexpr float flashLevel = 0.9f;

// A music file still opening after this long is stuck (a stalled network mount, a file that goes
// on in a hole of gigabytes): the show and the capture give up on it.
constexpr std::chrono::seconds musicOpenTimeLimit{10};

// The music's sample rate: the only one the sound layer plays.
constexpr int musicFramesPerSecond = 44100;
// The music level describes the last whole block of this many sample frames handed to the sound
// device, counting blocks from the start of playback; it is also the device's buffer size.
constexpr int levelBlockFrames = 1024;
