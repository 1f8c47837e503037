// One TrueType face opened through FreeType, drawing single lines of ASCII text into coverage maps.
#pragma once

#include "generators/pictures/coverage_map.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <string>

// The face every picture's lettering is drawn in (Debian's fonts-dejavu-core).
const char* const boldFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

class FontFace {
public:
    explicit FontFace(const std::string& path);
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    bool IsOpen() const { return face != nullptr; }
    // Sets the em square in pixels; a height above the width stretches the letters upward.
    void SetPixelSize(int width, int height);
    // Draws `text` with its pen starting at penX on the baseline baselineY.
    void DrawLine(const std::string& text, int penX, int baselineY, CoverageMap& target);
    // The ink of `text` drawn with the pen at (0, 0): negative top values lie above the baseline.
    InkBounds MeasureInk(const std::string& text);

private:
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    int emWidth = 0;
    int emHeight = 0;
};
