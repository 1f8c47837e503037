// Text block layout: shrink the font until the block's ink fits the box, then centre it by its ink.
#include "generators/pictures/text_block.h"

#include <algorithm>
#include <cmath>

namespace {

// Tries em widths downwards one by one, setting the font size and measuring the lines' ink each
// time, until the block fits the box. Layout then sets the chosen size again, measures once more
// and draws each line into its own canvas-sized coverage map. The caller's font is left at the
// last size set.
const int smallestEmWidth = 6;

struct BlockShape {
    std::vector<InkBounds> inks;
    // Ink extent of the whole block, with the first line's baseline at 0.
    int top = 0;
    int bottom = 0;
    int widest = 0;
};

// Measures at the font's current size, so SetPixelSize must come first.
BlockShape MeasureBlock(FontFace& font, const std::vector<std::string>& lines, int pitch)
{
    BlockShape shape;
    bool first = true;
    for (std::size_t index = 0; index < lines.size(); ++index) {
        const InkBounds ink = font.MeasureInk(lines[index]);
        shape.inks.push_back(ink);
        // An empty line keeps its entry in inks and its pitch step, but does not widen the extent.
        if (ink.IsEmpty()) {
            continue;
        }
        const int baseline = static_cast<int>(index) * pitch;
        // The first line with ink sets the extent outright, since the initial 0 is no real edge:
        // ink from -30 to 5 on a baseline of 40 gives 10 to 45.
        shape.top = first ? baseline + ink.top : std::min(shape.top, baseline + ink.top);
        shape.bottom = first ? baseline + ink.bottom
                             : std::max(shape.bottom, baseline + ink.bottom);
        shape.widest = std::max(shape.widest, ink.Width());
        first = false;
    }
    return shape;
}

int EmHeightFor(int emWidth, const TextBlockStyle& style)
{
    // An em width of 96 with a stretch of 4/3 gives a height of 128.
    return static_cast<int>(std::lround(static_cast<float>(emWidth) * style.stretch));
}

int PitchFor(int emHeight, const TextBlockStyle& style)
{
    return static_cast<int>(std::lround(static_cast<float>(emHeight) * style.linePitch));
}

}  // namespace

int FittingEmWidth(FontFace& font, const std::vector<std::string>& lines, const TextBox& box,
                   const TextBlockStyle& style)
{
    for (int emWidth = style.largestEmWidth; emWidth >= smallestEmWidth; --emWidth) {
        const int emHeight = EmHeightFor(emWidth, style);
        font.SetPixelSize(emWidth, emHeight);
        const BlockShape shape = MeasureBlock(font, lines, PitchFor(emHeight, style));
        if (shape.widest <= box.right - box.left &&
            shape.bottom - shape.top <= box.bottom - box.top) {
            return emWidth;
        }
    }
    return 0;
}

std::vector<PlacedLine> LayOutCentredLines(FontFace& font, const std::vector<std::string>& lines,
                                           const TextBox& box, int canvasWidth, int canvasHeight,
                                           const TextBlockStyle& style)
{
    const int emWidth = FittingEmWidth(font, lines, box, style);
    if (emWidth == 0) {
        return {};
    }
    const int emHeight = EmHeightFor(emWidth, style);
    const int pitch = PitchFor(emHeight, style);
    font.SetPixelSize(emWidth, emHeight);
    const BlockShape shape = MeasureBlock(font, lines, pitch);
    const int boxWidth = box.right - box.left;
    const int blockHeight = shape.bottom - shape.top;
    // Subtracting shape.top turns the wanted ink top into a baseline: a box from 100 to 200 and
    // ink from -30 to 50 give 140, so the ink spans 110 to 190.
    const int firstBaseline = box.top + (box.bottom - box.top - blockHeight) / 2 - shape.top;
    std::vector<PlacedLine> placed;
    for (std::size_t index = 0; index < lines.size(); ++index) {
        const InkBounds& ink = shape.inks[index];
        // Taking off ink.left centres the ink rather than the pen position.
        const int penX = box.left + (boxWidth - ink.Width()) / 2 - ink.left;
        const int baseline = firstBaseline + static_cast<int>(index) * pitch;
        PlacedLine line{CoverageMap(canvasWidth, canvasHeight), InkBounds{}};
        font.DrawLine(lines[index], penX, baseline, line.coverage);
        // Read back after drawing, so these bounds are in canvas coordinates, as the gradient
        // needs, not relative to the baseline.
        line.ink = line.coverage.Bounds();
        placed.push_back(std::move(line));
    }
    return placed;
}
