// The video's tags say what the captions say: each fact of the comment, the title and the group
// is on one of the captions, in the captions' lower case.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>

#include "programs/capture/video_tags.h"
#include "generators/pictures/caption_pictures.h"

namespace {

std::string Lower(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}

std::string TagValue(const std::string& key)
{
    for (const VideoTag& tag : VideoTags()) {
        if (tag.key == key)
            return tag.value;
    }
    return "";
}

TEST(VideoTags, EveryFactIsOnACaption)
{
    std::string captions;
    for (const std::vector<std::string>& lines : CaptionTexts()) {
        for (const std::string& line : lines)
            captions += line + " ";
        captions += "\n";
    }
    const std::string comment = Lower(TagValue("comment"));
    for (const char* fact :
         {"moirafest 05", "rope hall", "plinkerholm", "21 - 23", "october", "2005"}) {
        EXPECT_NE(comment.find(fact), std::string::npos) << fact << " in " << comment;
        EXPECT_NE(captions.find(fact), std::string::npos) << fact;
    }
    EXPECT_NE(captions.find(Lower(TagValue("title")) + " by " + Lower(TagValue("artist"))),
              std::string::npos);
    EXPECT_NE(captions.find(TagValue("date")), std::string::npos);
}

}  // namespace
