// The facts the captions show ("moirafest 05", "at the rope hall, plinkerholm", "21 - 23 october
// 2005", "zizidi by drav+512"), written out for the file's tags.
#include "programs/capture/video_tags.h"

const std::vector<VideoTag>& VideoTags()
{
    static const std::vector<VideoTag> tags = {
        {"title", "zizidi"},
        {"artist", "Drav+512"},
        {"date", "2005"},
        {"comment",
         "The invitation to moirafest 05, at the rope hall, plinkerholm, 21 - 23 October 2005"},
    };
    return tags;
}
