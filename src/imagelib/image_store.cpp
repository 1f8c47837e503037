// Image names, the bound image, the error stack and the calls that edit or describe an image.
#include "imagelib/image_store.h"

#include <algorithm>
#include <cstring>
#include <map>

namespace imagelib {
namespace {

// Errors are taken newest first, as DevIL hands them out; a bounded stack keeps a program that
// never asks from growing it.
constexpr size_t errorStackCapacity = 32;

// Everything the layer keeps between its calls, which name no store.
struct ImageStore {
    std::map<ILuint, Image> images;
    ILuint boundName = 0;
    ILuint lastName = 0;
    std::vector<ILenum> errors;
};

// The images outlive every static object: textures built before main free theirs after main
// has returned, so the store is made on first use and never destroyed.
ImageStore& Store()
{
    static auto* store = new ImageStore;
    return *store;
}

}  // namespace

Image* BoundImage()
{
    ImageStore& store = Store();
    const auto found = store.images.find(store.boundName);
    return found == store.images.end() ? nullptr : &found->second;
}

void PushError(ILenum error)
{
    std::vector<ILenum>& errors = Store().errors;
    if (errors.size() == errorStackCapacity)
        errors.erase(errors.begin());
    errors.push_back(error);
}

void ilInit() {}

void iluInit() {}

void ilGenImages(ILsizei count, ILuint* names)
{
    ImageStore& store = Store();
    for (ILsizei i = 0; i < count; ++i) {
        names[i] = ++store.lastName;
        store.images[names[i]] = Image{};
    }
}

void ilDeleteImages(ILsizei count, const ILuint* names)
{
    ImageStore& store = Store();
    for (ILsizei i = 0; i < count; ++i) {
        store.images.erase(names[i]);
        if (names[i] == store.boundName)
            store.boundName = 0;
    }
}

ILboolean ilIsImage(ILuint name)
{
    return name != 0 && Store().images.count(name) ? IL_TRUE : IL_FALSE;
}

void ilBindImage(ILuint name)
{
    Store().boundName = name;
}

ILboolean ilConvertImage(ILenum format, ILenum type)
{
    if (!BoundImage()) {
        PushError(IL_ILLEGAL_OPERATION);
        return IL_FALSE;
    }
    if (format != IL_RGBA || type != IL_UNSIGNED_BYTE) {
        PushError(IL_INVALID_CONVERSION);
        return IL_FALSE;
    }
    return IL_TRUE;
}

ILubyte* ilGetData()
{
    Image* image = BoundImage();
    if (!image) {
        PushError(IL_ILLEGAL_OPERATION);
        return nullptr;
    }
    return image->pixels.data();
}

ILboolean ilSetData(void* data)
{
    Image* image = BoundImage();
    if (!image || !data) {
        PushError(image ? IL_INVALID_PARAM : IL_ILLEGAL_OPERATION);
        return IL_FALSE;
    }
    std::memmove(image->pixels.data(), data, image->pixels.size());
    return IL_TRUE;
}

ILint ilGetInteger(ILenum what)
{
    const Image* image = BoundImage();
    if (!image) {
        PushError(IL_ILLEGAL_OPERATION);
        return 0;
    }
    switch (what) {
    case IL_IMAGE_WIDTH:
        return static_cast<ILint>(image->width);
    case IL_IMAGE_HEIGHT:
        return static_cast<ILint>(image->height);
    case IL_IMAGE_DEPTH:
        return 1;
    case IL_IMAGE_ORIGIN:
        return static_cast<ILint>(image->origin);
    }
    PushError(IL_INVALID_ENUM);
    return 0;
}

ILenum ilGetError()
{
    std::vector<ILenum>& errors = Store().errors;
    if (errors.empty())
        return IL_NO_ERROR;
    const ILenum error = errors.back();
    errors.pop_back();
    return error;
}

ILboolean iluFlipImage()
{
    Image* image = BoundImage();
    if (!image) {
        PushError(IL_ILLEGAL_OPERATION);
        return IL_FALSE;
    }
    const size_t rowBytes = size_t{image->width} * bytesPerPixel;
    uint8_t* top = image->pixels.data();
    uint8_t* bottom = top + (image->height - 1) * rowBytes;
    for (; top < bottom; top += rowBytes, bottom -= rowBytes)
        std::swap_ranges(top, top + rowBytes, bottom);
    return IL_TRUE;
}

void iluGetImageInfo(ILinfo* info)
{
    const Image* image = BoundImage();
    if (!image) {
        PushError(IL_ILLEGAL_OPERATION);
        *info = ILinfo{};
        return;
    }
    *info = ILinfo{image->width, image->height, 1, bytesPerPixel, image->origin};
}

}  // namespace imagelib
