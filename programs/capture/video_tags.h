// What the video file says about itself, for players, video sites and archives.
#pragma once

#include <string>
#include <vector>

struct VideoTag {
    std::string key;
    std::string value;
};

// The show's title, the group, the year, and a comment with the party's name, place and dates,
// as the captions give them; ffmpeg's keys, which it writes into MP4 and Matroska alike.
const std::vector<VideoTag>& VideoTags();
