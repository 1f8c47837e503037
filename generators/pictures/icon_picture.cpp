// The desktop icon: rings beating into moiré, a navy frame, and the show's initial on top.
#include "generators/pictures/icon_picture.h"

#include "generators/pictures/outlined_text.h"
#include "generators/pictures/party_style.h"

#include <algorithm>
#include <cmath>

namespace {

// Paints a square icon in layers: the ring pattern covers every pixel, the frame goes over its
// edges, and the outlined letter comes last. The letter is laid out before anything is painted, so
// a failed layout returns a 0 by 0 canvas, for which WriteIco returns false.
const int size = iconPictureSize;
const int frameWidth = 12;
const OutlineStyle outline{partyStyle::navy, 9, 9, false};
const float ringPeriod = 9.0f;

// Two ring sets around centres off the middle, as on the loading picture, sized for the icon.
void PaintMoire(RgbCanvas& canvas)
{
    const float pi = 3.14159265f;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const float first =
                std::hypot(static_cast<float>(x) - 70.0f, static_cast<float>(y) - 60.0f);
            const float second =
                std::hypot(static_cast<float>(x) - 190.0f, static_cast<float>(y) - 100.0f);
            // Each cosine is scaled to 0..1 and peaks where the distance is a multiple of the
            // period. The sixth power thins the rings: a quarter period off the peak, 0.5 drops to
            // about 0.016. Taking the larger value keeps crossings from growing brighter than a
            // single ring.
            const float ring =
                std::max(std::pow(0.5f + 0.5f * std::cos(2.0f * pi * first / ringPeriod), 6.0f),
                         std::pow(0.5f + 0.5f * std::cos(2.0f * pi * second / ringPeriod), 6.0f));
            canvas.At(x, y) =
                Mix(partyStyle::cream, partyStyle::lilac, static_cast<int>(ring * 190.0f));
        }
    }
}

void PaintFrame(RgbCanvas& canvas)
{
    canvas.FillRect(0, 0, size, frameWidth, partyStyle::navy);
    canvas.FillRect(0, size - frameWidth, size, size, partyStyle::navy);
    canvas.FillRect(0, 0, frameWidth, size, partyStyle::navy);
    canvas.FillRect(size - frameWidth, 0, size, size, partyStyle::navy);
}

}  // namespace

RgbCanvas MakeIconPicture(FontFace& font)
{
    // The box bounds the bare letter, so it leaves room for the frame, the outline's growth and a
    // gap of 10 pixels: 12 + 9 + 10 = 31 on each side.
    const int inset = frameWidth + outline.radiusX + 10;
    const TextBox box{inset, inset, size - inset, size - inset};
    TextBlockStyle style;
    style.largestEmWidth = size;
    const std::vector<PlacedLine> placed = LayOutCentredLines(font, {"z"}, box, size, size, style);
    if (placed.empty()) {
        return RgbCanvas(0, 0, Rgb{});
    }
    RgbCanvas canvas(size, size, partyStyle::cream);
    // This sets every pixel, so it has to run before the frame and the letter.
    PaintMoire(canvas);
    PaintFrame(canvas);
    const Rgb colour = partyStyle::hotOrange;
    PaintOutlinedLines(canvas, placed,
                       {{Mix(colour, partyStyle::white, partyStyle::gradientLightening), colour}},
                       outline);
    return canvas;
}
