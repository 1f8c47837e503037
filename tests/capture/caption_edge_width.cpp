// caption_edge_width FRAME.png...: prints, for each captured frame, the median width in pixels
// of its captions' outline-to-fill steps and how many steps were measured.
#include <cstdio>

#include "tests/capture/caption_edges.h"

int main(int argc, char** argv)
{
    int status = 0;
    for (int arg = 1; arg < argc; ++arg) {
        RgbFrame frame;
        if (!ReadRgbFrame(argv[arg], frame)) {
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
