// Caption pictures: the invitation's texts, each centred in the band of the picture that stays on
// screen.
#include "tools/pictures/caption_pictures.h"

#include "tools/pictures/outlined_text.h"
#include "tools/pictures/party_style.h"

#include <array>
#include <cstdlib>

namespace {

// Holds the caption texts and paints one of them as a square picture: coloured, outlined lines on
// a background of the key colour. MakeCaptionPicture looks a text up by index, lays its lines out
// inside the visible band, chooses a fill for each and paints them over the key.
// CountNearKeyPixels measures a finished canvas for pixels that come close to the key without
// matching it.
const int size = captionPictureSize;
// The show cuts the top of a caption off and sways it, so the text keeps to this band, measured
// from the bottom.
const float bandLow = 0.09f;
// The band spans 0.79 - 0.09 = 0.70 of the picture's height, and the side margins leave 0.88 of
// its width.
const float bandHigh = 0.79f;
const float sideMargin = 0.06f;
const OutlineStyle outline{partyStyle::navy, 5, 7, true};
const int largestEmWidth = 96;
const float linePitch = 1.05f;
const int nearKeySteps = 48;

const std::array<Rgb, 3> lineColours{partyStyle::hotOrange, partyStyle::cyan,
                                     partyStyle::sunYellow};

int RowFromBottom(float fraction)
{
    return partyStyle::RowFromBottom(size, fraction);
}

int Column(float fraction)
{
    return partyStyle::ColumnFromLeft(size, fraction);
}

}  // namespace

// Built once, on the first call. A text's position also sets its first line colour, so reordering
// the list recolours the captions.
const std::vector<std::vector<std::string>>& CaptionTexts()
{
    static const std::vector<std::vector<std::string>> texts{
        {"moirafest", "05"},
        {"the party", "invites", "you all!"},
        {"at the", "rope hall,", "plinkerholm"},
        {"21 - 23", "october", "2005"},
        {"three days", "of demos", "and noise"},
        {"compos:", "pc demo", "64k intro"},
        {"4k intro", "tracked", "music"},
        {"pixel art", "wild demo", "fast music"},
        {"bring", "your own", "computer"},
        {"cables,", "a sleeping", "bag and", "a big mug"},
        {"greetings:", "quarkbeet", "lumenfolk"},
        {"bitmoss", "hazeloop", "ferrokite"},
        {"yolkware", "tapewyrm", "and you!"},
        {"zizidi by", "drav+512"},
        {"see you", "there!"},
        {"hidden hi", "to all", "hex peekers"},
    };
    return texts;
}

RgbCanvas MakeCaptionPicture(FontFace& font, std::size_t index)
{
    const std::vector<std::string>& lines = CaptionTexts().at(index);
    // Each side moves inwards by the outline's radius, because the layout places the bare letters
    // and the outline then grows outwards; without this it would spill over the band.
    const TextBox box{
        Column(sideMargin) + outline.radiusX, RowFromBottom(bandHigh) + outline.radiusY,
        Column(1.0f - sideMargin) - outline.radiusX, RowFromBottom(bandLow) - outline.radiusY};
    TextBlockStyle style;
    style.stretch = partyStyle::screenStretch;
    style.linePitch = linePitch;
    style.largestEmWidth = largestEmWidth;
    const std::vector<PlacedLine> placed = LayOutCentredLines(font, lines, box, size, size, style);
    if (placed.empty()) {
        // A 0 x 0 canvas tells the caller that the layout placed no lines.
        return RgbCanvas(0, 0, Rgb{});
    }
    std::vector<LineFill> fills;
    for (std::size_t line = 0; line < placed.size(); ++line) {
        // Colours rotate by caption and by line: caption 1 gets cyan, yellow, orange. A fourth
        // line repeats the first line's colour, as in caption 9.
        const Rgb colour = lineColours[(index + line) % lineColours.size()];
        fills.push_back({Mix(colour, partyStyle::white, partyStyle::gradientLightening), colour});
    }
    RgbCanvas canvas(size, size, partyStyle::captionKey);
    PaintOutlinedLines(canvas, placed, fills, outline);
    return canvas;
}

int CountNearKeyPixels(const RgbCanvas& canvas)
{
    const Rgb key = partyStyle::captionKey;
    int count = 0;
    for (int y = 0; y < canvas.Height(); ++y) {
        for (int x = 0; x < canvas.Width(); ++x) {
            const Rgb pixel = canvas.At(x, y);
            // All three channels must be within 48 steps, inclusive; a difference of 49 in one
            // channel is enough to rule a pixel out.
            const bool near = std::abs(pixel.r - key.r) <= nearKeySteps &&
                std::abs(pixel.g - key.g) <= nearKeySteps &&
                std::abs(pixel.b - key.b) <= nearKeySteps;
            // Exact key pixels are the intended background, so they are not counted.
            if (near && pixel != key) {
                ++count;
            }
        }
    }
    return count;
}
