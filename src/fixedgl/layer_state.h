// Everything the layer holds, in one struct: the GL 1.x state the show sets, the matrices, the
// vertices waiting to be drawn, the display lists and the ES objects that draw them.
#pragma once

#include <GL/gl.h>

#include <map>
#include <string>
#include <vector>

#include "fixedgl/es_functions.h"
#include "fixedgl/matrix_math.h"

namespace fixedgl {

inline constexpr int textureUnitCount = 2;

// One vertex as the shaders take it: already through both matrices.
struct Vertex {
    float clip[4];
    float texCoord[2];
    float colour[4];
};

// The state glPushAttrib saves and glPopAttrib restores, grouped as GL groups it.
struct AttributeState {
    // GL_CURRENT_BIT
    float colour[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    float texCoord[2] = {0.0f, 0.0f};
    // GL_ENABLE_BIT (with the texture units' enables, which GL_TEXTURE_BIT saves as well)
    bool lighting = false;
    bool blend = false;
    bool depthTest = false;
    bool scissorTest = false;
    bool texture2d[textureUnitCount] = {};
    bool texGenS[textureUnitCount] = {};
    bool texGenT[textureUnitCount] = {};
    // GL_COLOR_BUFFER_BIT
    GLenum blendSource = GL_ONE;
    GLenum blendDestination = GL_ZERO;
    float clearColour[4] = {0.0f, 0.0f, 0.0f, 0.0f};
    // GL_DEPTH_BUFFER_BIT
    bool depthMask = true;
    // GL_POINT_BIT
    float pointSize = 1.0f;
    // GL_LIGHTING_BIT
    GLenum shadeModel = GL_SMOOTH;
    // GL_HINT_BIT
    GLenum perspectiveHint = 0x1100;  // GL_DONT_CARE
    // GL_TEXTURE_BIT
    int activeUnit = 0;
    GLuint boundTexture[textureUnitCount] = {};
    GLenum textureEnvMode[textureUnitCount] = {GL_MODULATE, GL_MODULATE};
    // GL_TRANSFORM_BIT
    GLenum matrixMode = GL_MODELVIEW;
    // GL_VIEWPORT_BIT
    int viewport[4] = {};
    double depthRange[2] = {0.0, 1.0};
    // GL_SCISSOR_BIT
    int scissorBox[4] = {};
};

struct SavedAttributes {
    GLbitfield mask;
    AttributeState state;
};

// A call recorded into a display list; only vertex calls are recorded.
struct ListCall {
    enum class Kind { begin, end, texCoord, colour, vertex } kind;
    GLenum mode;
    float values[4];
};

// Vertices sent since the last draw, all of one kind and drawn with the same state.
struct Batch {
    EsEnum mode = esTriangles;
    std::vector<Vertex> vertices;
};

// A shader program for one combination of the fixed-function state in use.
struct Program {
    EsUint name = 0;
    EsInt pointSize = -1;
    EsInt picture = -1;
};

struct LayerState {
    bool started = false;
    std::string startError;
    EsFunctions es;

    AttributeState current;
    std::vector<SavedAttributes> attributeStack;

    std::vector<Matrix> modelView{IdentityMatrix()};
    std::vector<Matrix> projection{IdentityMatrix()};
    // projection x model-view, made again when either changes.
    Matrix combined = IdentityMatrix();
    bool combinedStale = false;

    // Between glBegin and glEnd: the primitive's mode and its vertices so far.
    bool insidePrimitive = false;
    GLenum primitiveMode = GL_POINTS;
    std::vector<Vertex> primitive;
    Batch batch;

    std::map<GLuint, std::vector<ListCall>> lists;
    GLuint nextListName = 1;
    GLuint recordingList = 0;

    Program flatProgram;
    Program texturedProgram;
    EsUint vertexBuffer = 0;
    EsUint vertexArray = 0;
};

// The one layer of this process.
LayerState& Layer();

// Draws the batch, if any, with the state as it is; every call that changes how the batch would
// be drawn calls this first.
void FlushBatch(LayerState& layer);

}  // namespace fixedgl
