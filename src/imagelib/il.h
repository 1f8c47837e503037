// Our own small image library: the IL, ILU and ILUT calls the show makes, for BMP and TGA
// pictures, decoded with stb_image and uploaded with the same GL calls as DevIL's.
#pragma once

namespace imagelib {

using ILboolean = unsigned char;
using ILubyte = unsigned char;
using ILint = int;
using ILuint = unsigned int;
using ILsizei = int;
using ILenum = unsigned int;

constexpr ILboolean IL_FALSE = 0;
constexpr ILboolean IL_TRUE = 1;

// The only pixel layout the layer holds: four unsigned bytes, red first.
constexpr ILenum IL_RGBA = 0x1908;
constexpr ILenum IL_UNSIGNED_BYTE = 0x1401;

// Where a picture's first stored row lies. Bitmaps stored bottom row first, and targas that say
// so, keep their rows in file order, with the origin at the lower left.
constexpr ILenum IL_ORIGIN_LOWER_LEFT = 0x0601;
constexpr ILenum IL_ORIGIN_UPPER_LEFT = 0x0602;

// What ilGetInteger answers about the bound image.
constexpr ILenum IL_IMAGE_WIDTH = 0x7001;
constexpr ILenum IL_IMAGE_HEIGHT = 0x7002;
constexpr ILenum IL_IMAGE_DEPTH = 0x7003;
constexpr ILenum IL_IMAGE_ORIGIN = 0x7004;

// Error codes, numbered as DevIL reports them.
constexpr ILenum IL_NO_ERROR = 0x0000;
constexpr ILenum IL_INVALID_ENUM = 0x0501;
constexpr ILenum IL_OUT_OF_MEMORY = 0x0502;
constexpr ILenum IL_FORMAT_NOT_SUPPORTED = 0x0503;
constexpr ILenum IL_ILLEGAL_OPERATION = 0x0506;
constexpr ILenum IL_INVALID_FILE_HEADER = 0x0508;
constexpr ILenum IL_INVALID_PARAM = 0x0509;
constexpr ILenum IL_COULD_NOT_OPEN_FILE = 0x050A;
constexpr ILenum IL_INVALID_EXTENSION = 0x050B;
constexpr ILenum IL_INVALID_CONVERSION = 0x0510;
constexpr ILenum IL_FILE_READ_ERROR = 0x0512;

constexpr ILenum ILUT_OPENGL = 0x7101;
constexpr ILenum ILUT_OPENGL_CONV = 0x7102;

// What iluGetImageInfo reports about the bound image.
struct ILinfo {
    ILuint Width;
    ILuint Height;
    ILuint Depth;
    ILubyte Bpp;
    ILenum Origin;
};

// The layer needs no start-up of its own; these are here for the calls the show makes.
void ilInit();
void iluInit();

// Image names: a generated name holds a 1 x 1 black image until a picture is loaded into it.
void ilGenImages(ILsizei count, ILuint* names);
void ilDeleteImages(ILsizei count, const ILuint* names);
ILboolean ilIsImage(ILuint name);
// Makes the named image the one the other calls work on; 0 or an unknown name binds none.
void ilBindImage(ILuint name);

// Reads a BMP or TGA picture into the bound image. The decoder is picked by the extension
// (bmp, dib; tga, vda, icb, vst, in any case) or, for any other extension, by the content. On
// failure the image is left as it was and the reason is put on the error stack.
ILboolean ilLoadImage(const char* path);
// Only 8-bit RGBA is held, so only that conversion is accepted.
ILboolean ilConvertImage(ILenum format, ILenum type);
// The bound image's pixel bytes, rows in stored order; null when no image is bound.
ILubyte* ilGetData();
// Copies width x height x 4 bytes from data into the bound image; data may be its own bytes.
ILboolean ilSetData(void* data);
ILint ilGetInteger(ILenum what);
// The latest error not yet taken, or IL_NO_ERROR.
ILenum ilGetError();

// Reverses the order of the bound image's rows; its origin stays as it was.
ILboolean iluFlipImage();
void iluGetImageInfo(ILinfo* info);
// DevIL's words for an error code.
const char* iluErrorString(ILenum error);

// Asks GL for its extensions and limits as DevIL's ILUT does at start-up, and sets the same
// texturing and pixel-store defaults; the answers are not needed by the layer.
ILboolean ilutInit();
ILboolean ilutRenderer(ILenum renderer);
// Only ILUT_OPENGL_CONV is accepted: uploads always ask GL for 8-bit RGBA storage.
ILboolean ilutEnable(ILenum mode);
// Uploads the bound image into a new GL texture with a full mipmap chain built by GLU and
// returns its name. GL's row 0 is the image's bottom row: an image stored top row first is
// turned over first and keeps that order (its origin becomes the lower left), as with DevIL.
unsigned int ilutGLBindMipmaps();

}  // namespace imagelib
