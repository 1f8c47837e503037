// A picture read through the image library (our layer or DevIL), kept as RGBA bytes in its memory
// and uploaded as a mipmapped GL texture; a caption pairs one with its colour-key mask.
#pragma once

// A picture's size in pixels, as the image library reported it after loading.
struct PictureSize {
    unsigned Width = 0;
    unsigned Height = 0;
};

class ESDevILTexture {
public:
    // Paths of this length or longer are refused by Load.
    static constexpr int pathCapacity = 260;

    ESDevILTexture();
    ~ESDevILTexture();
    ESDevILTexture(const ESDevILTexture&) = delete;
    ESDevILTexture& operator=(const ESDevILTexture&) = delete;

    // Reads the picture into a fresh library image as RGBA bytes, flips it vertically and uploads
    // it with a full mipmap chain. A picture that cannot be read is logged and leaves an empty image.
    void Load(const char* newPath);
    // The pixel bytes of this texture's image as the library holds them now; makes that image
    // current. Null once the pixels have been released.
    unsigned char* GetData();
    // Frees the library's image once nothing will read its pixels again; the GL texture stays.
    void ReleasePixels();
    // Binds the GL texture and switches texture-coordinate generation off; leaves 2D texturing as it is.
    void Bind();
    // Reads the picture again as a mask, white where it shows the key colour and black elsewhere,
    // blackens the key colour in this picture and uploads both again. This texture owns the mask.
    ESDevILTexture* MakeColorKeyMask(int r, int g, int b);

    unsigned int imageId = 0;
    unsigned int texId = 0;
    PictureSize info;
    unsigned char* data = nullptr;
    ESDevILTexture* mask = nullptr;
    char path[pathCapacity] = {};
    bool pixelsReleased = false;
};

// One caption picture and its mask; the mask pointer only names the texture's own mask.
struct CaptionSlot {
    ESDevILTexture texture;
    ESDevILTexture* mask = nullptr;
};
