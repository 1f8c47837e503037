// The FreeType face: opening, sizing, and drawing a line glyph by glyph with kerning.
#include "generators/pictures/font_face.h"

FontFace::FontFace(const std::string& path)
{
    if (FT_Init_FreeType(&library) != 0) {
        library = nullptr;
        return;
    }
    if (FT_New_Face(library, path.c_str(), 0, &face) != 0) {
        face = nullptr;
    }
}

FontFace::~FontFace()
{
    if (face != nullptr) {
        FT_Done_Face(face);
    }
    if (library != nullptr) {
        FT_Done_FreeType(library);
    }
}

void FontFace::SetPixelSize(int width, int height)
{
    emWidth = width;
    emHeight = height;
    FT_Set_Pixel_Sizes(face, static_cast<FT_UInt>(width), static_cast<FT_UInt>(height));
}

void FontFace::DrawLine(const std::string& text, int penX, int baselineY, CoverageMap& target)
{
    // The pen advances in 26.6 fixed point so that rounding does not pile up along the line.
    FT_Pos pen = static_cast<FT_Pos>(penX) * 64;
    FT_UInt previousGlyph = 0;
    for (const char character : text) {
        const FT_UInt glyph =
            FT_Get_Char_Index(face, static_cast<FT_ULong>(static_cast<unsigned char>(character)));
        if (previousGlyph != 0 && FT_HAS_KERNING(face)) {
            FT_Vector kerning;
            FT_Get_Kerning(face, previousGlyph, glyph, FT_KERNING_DEFAULT, &kerning);
            pen += kerning.x;
        }
        if (FT_Load_Glyph(face, glyph, FT_LOAD_RENDER) != 0) {
            continue;
        }
        const FT_GlyphSlot slot = face->glyph;
        const FT_Bitmap& bitmap = slot->bitmap;
        const int left = static_cast<int>((pen + 32) / 64) + slot->bitmap_left;
        const int top = baselineY - slot->bitmap_top;
        for (unsigned row = 0; row < bitmap.rows; ++row) {
            for (unsigned column = 0; column < bitmap.width; ++column) {
                const int value = bitmap.buffer[static_cast<long>(row) * bitmap.pitch + column];
                target.Stamp(left + static_cast<int>(column), top + static_cast<int>(row), value);
            }
        }
        pen += slot->advance.x;
        previousGlyph = glyph;
    }
}

InkBounds FontFace::MeasureInk(const std::string& text)
{
    // A scratch map wide and tall enough for any ASCII line at this size, with the pen well inside
    // it.
    const int margin = 2 * emHeight + 4;
    const int scratchWidth = static_cast<int>(text.size()) * 2 * emWidth + 2 * margin;
    CoverageMap scratch(scratchWidth, 2 * margin);
    DrawLine(text, margin, margin, scratch);
    InkBounds ink = scratch.Bounds();
    if (ink.IsEmpty()) {
        return ink;
    }
    ink.left -= margin;
    ink.right -= margin;
    ink.top -= margin;
    ink.bottom -= margin;
    return ink;
}
