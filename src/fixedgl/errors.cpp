// The layer's GL error and the log of what it refused.
#include "fixedgl/errors.h"

#include <cstdio>
#include <string>

namespace fixedgl {
namespace {

const char* ErrorName(GLenum error)
{
    switch (error) {
    case GL_INVALID_ENUM:
        return "GL_INVALID_ENUM";
    case GL_INVALID_VALUE:
        return "GL_INVALID_VALUE";
    case GL_INVALID_OPERATION:
        return "GL_INVALID_OPERATION";
    case GL_STACK_OVERFLOW:
        return "GL_STACK_OVERFLOW";
    case GL_STACK_UNDERFLOW:
        return "GL_STACK_UNDERFLOW";
    default:
        return "a GL error";
    }
}

}  // namespace

void Refuse(LayerState& layer, GLenum error, const char* call, const char* reason)
{
    if (layer.error == GL_NO_ERROR)
        layer.error = error;
    const std::string kind = std::string(call) + ": " + reason;
    if (layer.refusalsLogged.insert(kind).second)
        std::fprintf(stderr, "fixedgl: %s (%s)\n", kind.c_str(), ErrorName(error));
}

}  // namespace fixedgl

using namespace fixedgl;

// The layer's own error first, then what ES reports: ES's codes are GL's.
GLenum glGetError()
{
    LayerState& layer = Layer();
    if (!layer.started)
        return GL_NO_ERROR;
    if (layer.error != GL_NO_ERROR) {
        const GLenum error = layer.error;
        layer.error = GL_NO_ERROR;
        return error;
    }
    return layer.es.GetError();
}
