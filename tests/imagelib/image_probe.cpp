// Prints what the image library in use makes of pictures, one fact a line, for comparing DevIL
// with our own layer: each picture loaded and masked as the show does (size, pixel bytes, every
// uploaded mipmap level read back) and, for each file given after "--", the error DevIL's calls
// report and the lines the show logs. Run it under apitrace to compare the GL calls as well.
#include <GL/glew.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

#include "gfx/image_library.h"
#include "gfx/texture.h"
#include "tests/support/gl_test_window.h"

namespace {

// Built before main and before any GL context, as the show's textures are, so that the library's
// start-up calls without a context are compared too.
ESDevILTexture builtBeforeTheWindow;

uint64_t Fnv1a(const unsigned char* bytes, size_t count)
{
    uint64_t hash = 0xcbf29ce484222325u;
    for (size_t i = 0; i < count; ++i)
        hash = (hash ^ bytes[i]) * 0x100000001b3u;
    return hash;
}

// The pixels are fetched afresh: DevIL replaces the bytes of a picture stored top row first when
// it uploads it, so the pointer taken before the upload no longer holds them.
void PrintPixels(const char* what, ESDevILTexture& texture)
{
    const size_t bytes = size_t{texture.info.Width} * texture.info.Height * 4;
    std::printf("%s %ux%u pixels %016llx\n", what, texture.info.Width, texture.info.Height,
                static_cast<unsigned long long>(Fnv1a(texture.GetData(), bytes)));
}

// Every level of the texture as GL holds it.
void PrintTexture(const char* what, unsigned int texId)
{
    glBindTexture(GL_TEXTURE_2D, texId);
    for (int level = 0;; ++level) {
        GLint width = 0, height = 0, format = 0;
        glGetTexLevelParameteriv(GL_TEXTURE_2D, level, GL_TEXTURE_WIDTH, &width);
        glGetTexLevelParameteriv(GL_TEXTURE_2D, level, GL_TEXTURE_HEIGHT, &height);
        glGetTexLevelParameteriv(GL_TEXTURE_2D, level, GL_TEXTURE_INTERNAL_FORMAT, &format);
        if (width == 0 || height == 0)
            break;
        std::string texels(size_t(width) * height * 4, '\0');
        glGetTexImage(GL_TEXTURE_2D, level, GL_RGBA, GL_UNSIGNED_BYTE, &texels[0]);
        std::printf("%s level %d %dx%d format 0x%x texels %016llx\n", what, level, width, height,
                    static_cast<unsigned>(format),
                    static_cast<unsigned long long>(Fnv1a(
                        reinterpret_cast<const unsigned char*>(texels.data()), texels.size())));
    }
}

void ProbePicture(const char* path)
{
    std::printf("picture %s\n", path);
    ESDevILTexture plain;
    plain.Load(path);
    PrintPixels("loaded", plain);
    PrintTexture("loaded texture", plain.texId);

    ESDevILTexture caption;
    caption.Load(path);
    ESDevILTexture* mask = caption.MakeColorKeyMask(255, 0, 255);
    PrintPixels("keyed", caption);
    PrintTexture("keyed texture", caption.texId);
    PrintPixels("mask", *mask);
    PrintTexture("mask texture", mask->texId);
}

// The 1 x 1 image a failed load leaves holds whatever DevIL's memory held, so only its size
// and its upload's shape are printed.
void ProbeUnreadable(const char* path)
{
    std::printf("unreadable %s\n", path);
    ILuint image = 0;
    ilGenImages(1, &image);
    ilBindImage(image);
    const bool loaded = ilLoadImage(path);
    std::printf("ilLoadImage %s, error: %s\n", loaded ? "true" : "false",
                iluErrorString(ilGetError()));
    ilDeleteImages(1, &image);

    ESDevILTexture texture;
    texture.Load(path);
    std::printf("loaded %ux%u\n", texture.info.Width, texture.info.Height);
}

}  // namespace

int main(int argc, char** argv)
{
    if (!OpenTestWindow()) {
        std::fprintf(stderr, "image_probe: no display\n");
        return 1;
    }
    int i = 1;
    for (; i < argc && std::strcmp(argv[i], "--") != 0; ++i)
        ProbePicture(argv[i]);
    for (++i; i < argc; ++i)
        ProbeUnreadable(argv[i]);

    std::ostringstream log;
    log << std::ifstream("demo.log").rdbuf();
    std::printf("demo.log:\n%s", log.str().c_str());
    return 0;
}
