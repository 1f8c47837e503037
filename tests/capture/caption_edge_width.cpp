// caption_edge_width FRAME.png...: prints, for each captured frame, the median width in pixels
// of its captions' outline-to-fill steps and how many steps were measured.
#include <IL/il.h>

#include <cstdio>

#include "tests/capture/caption_edges.h"

namespace {

bool ReadFrame(const char* path, RgbFrame& frame)
{
    ILuint image = 0;
    ilGenImages(1, &image);
    ilBindImage(image);
    const bool read = ilLoadImage(path) && ilConvertImage(IL_RGB, IL_UNSIGNED_BYTE);
    if (read) {
        frame.width = ilGetInteger(IL_IMAGE_WIDTH);
        frame.height = ilGetInteger(IL_IMAGE_HEIGHT);
        const unsigned char* data = ilGetData();
        frame.pixels.assign(data, data + size_t(frame.width) * frame.height * 3);
    }
    ilDeleteImages(1, &image);
    return read;
}

}  // namespace

int main(int argc, char** argv)
{
    ilInit();
    ilEnable(IL_ORIGIN_SET);
    ilOriginFunc(IL_ORIGIN_UPPER_LEFT);
    int status = 0;
    for (int arg = 1; arg < argc; ++arg) {
        RgbFrame frame;
        if (!ReadFrame(argv[arg], frame)) {
            std::fprintf(stderr, "caption_edge_width: cannot read %s\n", argv[arg]);
            status = 1;
            continue;
        }
        const std::vector<double> widths = CaptionEdgeWidths(frame);
        std::printf("%s: %dx%d, median %.2f px over %zu steps\n", argv[arg], frame.width,
                    frame.height, MedianWidth(widths), widths.size());
    }
    return status;
}
