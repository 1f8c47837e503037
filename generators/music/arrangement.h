// Plays the score section by section into separate stems, noting where the kicks and the accents
// fall.
#pragma once

#include <vector>

#include "generators/music/stereo_buffer.h"

namespace music {

struct Stems {
    StereoBuffer kick;
    StereoBuffer percussion;  // claps, snares, hats
    StereoBuffer bass;
    StereoBuffer pad;
    StereoBuffer lead;
    StereoBuffer arp;
    StereoBuffer impacts;             // booms, crashes, risers and chord stabs
    std::vector<double> kickTimes;    // the other stems duck under these
    std::vector<double> accentTimes;  // the hits the show flashes on

    explicit Stems(size_t frames)
        : kick(frames),
          percussion(frames),
          bass(frames),
          pad(frames),
          lead(frames),
          arp(frames),
          impacts(frames)
    {
    }
};

Stems ArrangeSong();

}  // namespace music
