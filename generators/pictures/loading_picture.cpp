// Loading picture: moiré background, the framed track where the progress bar grows, the name
// above, the where and when below.
#include "generators/pictures/loading_picture.h"

#include "generators/pictures/outlined_text.h"
#include "generators/pictures/party_style.h"

#include <cmath>

namespace {

const int size = loadingPictureSize;

int RowFromBottom(float fraction)
{
    return partyStyle::RowFromBottom(size, fraction);
}

int Column(float fraction)
{
    return partyStyle::ColumnFromLeft(size, fraction);
}

// The picture fills a 5-unit square centred on the loading view. Step k of the progress bar (k = 0
// to 15) runs from x = -2 to x = 0.4 x k / 16 and from y = -0.7 to y = -0.3, so the bar already
// reaches the middle at its first step and grows only to 57.5 % across by its last.
const float pictureSide = 5.0f;
const int barSteps = 16;

float PictureShare(float units)
{
    return units / pictureSide + 0.5f;
}

const float barLow = PictureShare(-0.7f);
const float barHigh = PictureShare(-0.3f);
// The track is framed where the bar grows, from its first step's right edge to its last's.
const float trackLeft = PictureShare(0.0f);
const float trackRight = PictureShare(0.4f * static_cast<float>(barSteps - 1) / barSteps);
const int barFrameGap = 3;
const int barFrameThickness = 2;
const int pictureBorder = 6;

// Two sets of thin rings around nearby centres; where they cross they beat into moiré fringes.
void PaintMoire(RgbCanvas& canvas)
{
    const float ringPeriod = 7.0f;
    const float pi = 3.14159265f;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const float firstDistance =
                std::hypot(static_cast<float>(x) - 170.0f, static_cast<float>(y) - 150.0f);
            const float secondDistance =
                std::hypot(static_cast<float>(x) - 350.0f, static_cast<float>(y) - 190.0f);
            const float first =
                std::pow(0.5f + 0.5f * std::cos(2.0f * pi * firstDistance / ringPeriod), 6.0f);
            const float second =
                std::pow(0.5f + 0.5f * std::cos(2.0f * pi * secondDistance / ringPeriod), 6.0f);
            const float ring = std::max(first, second);
            canvas.At(x, y) =
                Mix(partyStyle::cream, partyStyle::lilac, static_cast<int>(ring * 150.0f));
        }
    }
}

void PaintBarStrip(RgbCanvas& canvas)
{
    canvas.FillRect(Column(0.05f), RowFromBottom(0.50f), Column(0.63f), RowFromBottom(0.30f),
                    partyStyle::cream);
    const int left = Column(trackLeft) - barFrameGap;
    const int right = Column(trackRight) + barFrameGap;
    const int top = RowFromBottom(barHigh) - barFrameGap;
    const int bottom = RowFromBottom(barLow) + barFrameGap;
    const int thick = barFrameThickness;
    canvas.FillRect(left, top, right, bottom, partyStyle::white);
    canvas.FillRect(left - thick, top - thick, right + thick, top, partyStyle::navy);
    canvas.FillRect(left - thick, bottom, right + thick, bottom + thick, partyStyle::navy);
    canvas.FillRect(left - thick, top, left, bottom, partyStyle::navy);
    canvas.FillRect(right, top, right + thick, bottom, partyStyle::navy);
}

void PaintBorder(RgbCanvas& canvas)
{
    canvas.FillRect(0, 0, size, pictureBorder, partyStyle::navy);
    canvas.FillRect(0, size - pictureBorder, size, size, partyStyle::navy);
    canvas.FillRect(0, 0, pictureBorder, size, partyStyle::navy);
    canvas.FillRect(size - pictureBorder, 0, size, size, partyStyle::navy);
}

LineFill Gradient(Rgb colour)
{
    return {Mix(colour, partyStyle::white, partyStyle::gradientLightening), colour};
}

bool PaintText(RgbCanvas& canvas, FontFace& font, const std::vector<std::string>& lines,
               const TextBox& box, int largestEmWidth, const std::vector<LineFill>& fills,
               const OutlineStyle& outline)
{
    TextBlockStyle style;
    style.stretch = partyStyle::screenStretch;
    style.linePitch = 1.0f;
    style.largestEmWidth = largestEmWidth;
    const std::vector<PlacedLine> placed = LayOutCentredLines(font, lines, box, size, size, style);
    if (placed.empty()) {
        return false;
    }
    PaintOutlinedLines(canvas, placed, fills, outline);
    return true;
}

}  // namespace

RgbCanvas MakeLoadingPicture(FontFace& font)
{
    RgbCanvas canvas(size, size, partyStyle::cream);
    PaintMoire(canvas);
    PaintBarStrip(canvas);
    PaintBorder(canvas);

    const OutlineStyle thickOutline{partyStyle::navy, 5, 7, false};
    const OutlineStyle thinOutline{partyStyle::navy, 3, 4, false};
    const OutlineStyle plain{partyStyle::navy, 0, 0, false};
    const bool fitted =
        PaintText(canvas, font, {"moirafest 05"},
                  {Column(0.06f), RowFromBottom(0.90f), Column(0.94f), RowFromBottom(0.64f)}, 96,
                  {Gradient(partyStyle::hotOrange)}, thickOutline) &&
        PaintText(canvas, font, {"zizidi is loading"},
                  {Column(0.10f), RowFromBottom(0.62f), Column(0.90f), RowFromBottom(0.52f)}, 48,
                  {Gradient(partyStyle::cyan)}, thinOutline) &&
        PaintText(canvas, font, {"plinkerholm", "21-23 october 2005"},
                  {Column(0.12f), RowFromBottom(0.27f), Column(0.88f), RowFromBottom(0.07f)}, 34,
                  {{partyStyle::navy, partyStyle::navy}, {partyStyle::navy, partyStyle::navy}},
                  plain);
    if (!fitted) {
        return RgbCanvas(0, 0, Rgb{});
    }
    return canvas;
}
