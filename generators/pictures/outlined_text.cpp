// Outlined text: the outline is the lines' joint coverage grown by the outline radii, the letters
// blend over it.
#include "generators/pictures/outlined_text.h"

namespace {

// Merges the coverage of the lines into one map, grows it by the outline radii, then settles each
// canvas pixel in one pass: outline colour first, then the fill of each line with coverage there.
// Fills are paired with lines by index.
const int hardEdgeThreshold = 128;

Rgb FillAt(const LineFill& fill, const InkBounds& ink, int y)
{
    // Guards the division below against a zero divisor. For ink 11 rows high, row 5 gets weight
    // 127 and row 10 gets 255.
    if (ink.Height() <= 1) {
        return fill.bottom;
    }
    return Mix(fill.top, fill.bottom, (y - ink.top) * 255 / (ink.Height() - 1));
}

}  // namespace

void PaintOutlinedLines(RgbCanvas& canvas, const std::vector<PlacedLine>& lines,
                        const std::vector<LineFill>& fills, const OutlineStyle& outline)
{
    CoverageMap letters(canvas.Width(), canvas.Height());
    for (const PlacedLine& line : lines) {
        letters.Merge(line.coverage, 0, 0);
    }
    const CoverageMap grown = letters.Dilated(outline.radiusX, outline.radiusY);
    for (int y = 0; y < canvas.Height(); ++y) {
        for (int x = 0; x < canvas.Width(); ++x) {
            int outlineWeight = grown.Get(x, y);
            if (outline.hardEdge) {
                outlineWeight = outlineWeight >= hardEdgeThreshold ? 255 : 0;
            }
            if (outlineWeight == 0) {
                // With a hard edge, grown coverage of 127 counts as 0, so letter coverage there is
                // dropped too.
                continue;
            }
            Rgb colour = Mix(canvas.At(x, y), outline.colour, outlineWeight);
            for (std::size_t index = 0; index < lines.size(); ++index) {
                const int coverage = lines[index].coverage.Get(x, y);
                if (coverage > 0) {
                    colour = Mix(colour, FillAt(fills[index], lines[index].ink, y), coverage);
                }
            }
            canvas.At(x, y) = colour;
        }
    }
}
