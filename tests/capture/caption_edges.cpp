// Outline-to-fill steps found along rows: a rise from a dark local minimum to a coloured local
// maximum, its 10 % and 90 % points interpolated.
#include "tests/capture/caption_edges.h"

#include <IL/il.h>

#include <algorithm>

namespace {

// The outline is navy (its brightest channel 66), the fills orange, cyan and yellow lightened
// towards white at the top (brightest channel 255, a spread of at least 145 between channels).
constexpr int darkestFill = 170;
constexpr int brightestOutline = 100;
constexpr int leastFillSpread = 100;
constexpr int leastStep = 100;

struct Sample {
    int value;   // the brightest channel
    int spread;  // brightest less darkest channel
};

// The position between a and a + direction where the values cross `level`.
double Crossing(const std::vector<Sample>& row, int a, int direction, double level)
{
    const int from = row[a].value;
    const int to = row[a + direction].value;
    const double fraction = to == from ? 0.0 : (level - from) / double(to - from);
    return a + direction * fraction;
}

// Steps rising in `direction` (+1 rightwards, -1 leftwards) along one row.
void RowSteps(const std::vector<Sample>& row, int direction, std::vector<double>& widths)
{
    const int width = int(row.size());
    const int first = direction > 0 ? 0 : width - 1;
    for (int x = first; x >= 0 && x < width; x += direction) {
        const int before = x - direction;
        const int after = x + direction;
        if (after < 0 || after >= width || row[x].value >= brightestOutline)
            continue;
        // A local minimum where a rise begins.
        if (before >= 0 && before < width && row[before].value < row[x].value)
            continue;
        if (row[after].value <= row[x].value)
            continue;
        int top = x;
        while (top + direction >= 0 && top + direction < width &&
               row[top + direction].value >= row[top].value)
            top += direction;
        const int low = row[x].value;
        const int high = row[top].value;
        if (high - low < leastStep || high < darkestFill || row[top].spread < leastFillSpread)
            continue;
        const double tenth = low + 0.1 * (high - low);
        const double nineTenths = low + 0.9 * (high - low);
        double start = x, end = x;
        bool startFound = false;
        for (int at = x; at != top; at += direction) {
            if (!startFound && row[at + direction].value >= tenth) {
                start = Crossing(row, at, direction, tenth);
                startFound = true;
            }
            if (row[at + direction].value >= nineTenths) {
                end = Crossing(row, at, direction, nineTenths);
                break;
            }
        }
        widths.push_back(direction * (end - start));
        x = top - direction;
    }
}

}  // namespace

bool ReadRgbFrame(const char* path, RgbFrame& frame)
{
    ilInit();
    ilEnable(IL_ORIGIN_SET);
    ilOriginFunc(IL_ORIGIN_UPPER_LEFT);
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

std::vector<double> CaptionEdgeWidths(const RgbFrame& frame)
{
    std::vector<double> widths;
    std::vector<Sample> row(size_t(frame.width));
    for (int y = 0; y < frame.height; ++y) {
        const unsigned char* pixel = frame.pixels.data() + size_t(y) * frame.width * 3;
        for (int x = 0; x < frame.width; ++x, pixel += 3) {
            const int high = std::max({pixel[0], pixel[1], pixel[2]});
            const int low = std::min({pixel[0], pixel[1], pixel[2]});
            row[size_t(x)] = Sample{high, high - low};
        }
        RowSteps(row, +1, widths);
        RowSteps(row, -1, widths);
    }
    return widths;
}

double MedianWidth(std::vector<double> widths)
{
    if (widths.empty())
        return 0.0;
    const auto middle = widths.begin() + std::ptrdiff_t(widths.size() / 2);
    std::nth_element(widths.begin(), middle, widths.end());
    return *middle;
}
