// Caption pictures: the invitation's texts, each centred in the band of the picture that stays on
// screen at the caption's highest sway.
#include "generators/pictures/caption_pictures.h"

#include "generators/pictures/outlined_text.h"
#include "generators/pictures/party_style.h"

#include <array>
#include <cmath>
#include <cstdlib>

namespace {

// Two units in front of the eye the 130-degree view reaches 2 tan 65 degrees up from the centre.
// The caption's 5-unit square is centred 2.5 above the centre and sways up by level x cos t, at
// most 1 because a level above 1 is drawn as 0.1. What lies below the top edge at that highest
// sway is the band for the text, as a share of the picture measured from its bottom (0.658).
const double pi = 3.14159265358979;
const double viewHalfExtent = 2.0 * std::tan(65.0 * pi / 180.0);
const double restingCentre = 2.5;
const double largestRise = 1.0;
const double pictureSide = 5.0;
const float bandHigh = static_cast<float>(
    (viewHalfExtent - (restingCentre + largestRise) + pictureSide / 2.0) / pictureSide);
// The lower edge sways between 1 below and 1 above the centre line, always on the screen; the
// text keeps a few rows from it, and from the band's top, for the texture's filtering.
const float bandLow = 0.03f;
const int filterMargin = 2;
const float sideMargin = 0.06f;
const int outlineRadiusX = 5;
const int outlineRadiusY = 7;
const int largestEmWidth = 128;
const float linePitch = 1.05f;
const int nearKeySteps = 48;

const std::array<Rgb, 3> lineColours{partyStyle::hotOrange, partyStyle::cyan,
                                     partyStyle::sunYellow};

// The caption's geometry in the pixels of a picture `scale` times the shipped side.
struct CaptionLayout {
    int size;
    OutlineStyle outline;
    TextBox box;
};

CaptionLayout LayoutAtScale(int scale)
{
    CaptionLayout layout;
    layout.size = captionPictureSize * scale;
    layout.outline =
        OutlineStyle{partyStyle::navy, outlineRadiusX * scale, outlineRadiusY * scale, true};
    const int size = layout.size;
    // The first whole row below the band's top, counted from the picture's top.
    const int bandTopRow =
        static_cast<int>(std::ceil(static_cast<float>(size) * (1.0f - bandHigh)));
    layout.box =
        TextBox{partyStyle::ColumnFromLeft(size, sideMargin) + layout.outline.radiusX,
                bandTopRow + filterMargin * scale + layout.outline.radiusY,
                partyStyle::ColumnFromLeft(size, 1.0f - sideMargin) - layout.outline.radiusX,
                partyStyle::RowFromBottom(size, bandLow) - layout.outline.radiusY};
    return layout;
}

}  // namespace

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
        {"moirafest 05", "plinkerholm", "21-23 oct 2005", "see you there!"},
        {"hidden hi", "to all", "hex peekers"},
    };
    return texts;
}

RgbCanvas MakeCaptionPicture(FontFace& font, std::size_t index, int scale)
{
    const std::vector<std::string>& lines = CaptionTexts().at(index);
    TextBlockStyle style;
    style.stretch = partyStyle::screenStretch;
    style.linePitch = linePitch;
    style.largestEmWidth = largestEmWidth;
    // A larger picture takes the letters of the shipped one, scaled: the size that fits the
    // shipped picture times the scale, and smaller only where the font's hinting needs it.
    if (scale > 1) {
        style.largestEmWidth = scale * FittingEmWidth(font, lines, LayoutAtScale(1).box, style);
    }
    const CaptionLayout layout = LayoutAtScale(scale);
    const std::vector<PlacedLine> placed =
        LayOutCentredLines(font, lines, layout.box, layout.size, layout.size, style);
    if (placed.empty()) {
        return RgbCanvas(0, 0, Rgb{});
    }
    std::vector<LineFill> fills;
    for (std::size_t line = 0; line < placed.size(); ++line) {
        const Rgb colour = lineColours[(index + line) % lineColours.size()];
        fills.push_back({Mix(colour, partyStyle::white, partyStyle::gradientLightening), colour});
    }
    RgbCanvas canvas(layout.size, layout.size, partyStyle::captionKey);
    PaintOutlinedLines(canvas, placed, fills, layout.outline);
    return canvas;
}

int CountNearKeyPixels(const RgbCanvas& canvas)
{
    const Rgb key = partyStyle::captionKey;
    int count = 0;
    for (int y = 0; y < canvas.Height(); ++y) {
        for (int x = 0; x < canvas.Width(); ++x) {
            const Rgb pixel = canvas.At(x, y);
            const bool near = std::abs(pixel.r - key.r) <= nearKeySteps &&
                              std::abs(pixel.g - key.g) <= nearKeySteps &&
                              std::abs(pixel.b - key.b) <= nearKeySteps;
            if (near && pixel != key) {
                ++count;
            }
        }
    }
    return count;
}
