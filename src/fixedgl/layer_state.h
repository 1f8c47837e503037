// Everything the layer holds, in one struct: the GL 1.x state the show sets, the matrices, the
// vertices waiting to be drawn, the display lists and the ES objects that draw them.
#pragma once

#include <GL/gl.h>

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "fixedgl/es_functions.h"
#include "fixedgl/matrix_math.h"

namespace fixedgl {

inline constexpr int textureUnitCount = 2;

// One vertex of immediate mode as the shaders take it: already through both matrices, its
// colour clamped and in bytes.
struct Vertex {
    float clip[4];
    float texCoord[2];
    unsigned char colour[4];
};

// One vertex of a display list in the list's own coordinates: the matrices are the replay's.
struct ListVertex {
    float position[3];
    float texCoord[2];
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

// A display list: its calls as recorded and, where its geometry can stay on the GPU (quads whose
// every vertex has its texture coordinate, no colour of their own), that geometry and the ES
// objects holding copies of it, one for each replay a draw takes (see batch.cpp).
struct DisplayList {
    std::vector<ListCall> calls;
    bool onGpu = false;
    std::vector<ListVertex> vertices;
    std::vector<std::uint32_t> indices;
    // The texture coordinate the list leaves current.
    float lastTexCoord[2] = {};
    EsUint vertexArray = 0;
    EsUint vertexBuffer = 0;
    EsUint indexBuffer = 0;
    std::size_t copies = 0;
};

// What was sent since the last draw, all of one kind and drawn with the same state: immediate
// points, immediate quads (drawn as indexed triangles), or replays of one display list.
struct Batch {
    enum class Kind { points, quads, replays } kind = Kind::quads;
    std::vector<Vertex> vertices;
    // Where the primitive being sent starts in vertices.
    std::size_t primitiveStart = 0;
    // For replays: their count, and what differs from one to the next: the matrices (projection x
    // model-view, rounded to floats, column by column; the show keeps its perspective in the
    // model-view matrix, so the whole product goes) and the current colour in bytes.
    GLuint list = 0;
    std::size_t replays = 0;
    std::vector<float> replayMatrices;
    std::vector<unsigned char> replayColours;
};

// A shader program for one combination of the fixed-function state in use.
struct Program {
    EsUint name = 0;
    EsInt pointSize = -1;
    EsInt picture = -1;
    EsInt listVertexCount = -1;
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

    // Between glBegin and glEnd: the primitive's mode; its vertices go straight into the batch.
    bool insidePrimitive = false;
    GLenum primitiveMode = GL_POINTS;
    // A primitive of a mode the layer does not offer: its vertices are dropped.
    bool primitiveRefused = false;
    Batch batch;

    std::map<GLuint, DisplayList> lists;
    GLuint nextListName = 1;
    GLuint recordingList = 0;

    // Immediate mode's programs and the replays'.
    Program flatProgram;
    Program texturedProgram;
    Program flatReplayProgram;
    Program texturedReplayProgram;
    // Immediate mode's vertices, drawn through vertexArray; quads through the shared indices.
    EsUint vertexBuffer = 0;
    EsUint vertexArray = 0;
    EsUint quadIndexBuffer = 0;
    std::size_t quadsIndexed = 0;
    // The replays' matrices and colours, one texel row of each for every replaysPerRow replays.
    EsUint replayMatrixTexture = 0;
    EsUint replayColourTexture = 0;
    std::size_t replayRows = 0;

    // The pixel-store values set, for a new context.
    std::map<GLenum, GLint> pixelStore;

    // The first error not yet asked for with glGetError, as GL keeps it, and the kinds of refused
    // call already logged.
    GLenum error = GL_NO_ERROR;
    std::set<std::string> refusalsLogged;
};

// The one layer of this process.
LayerState& Layer();

// Draws the batch, if any, with the state as it is; every call that changes how the batch would
// be drawn calls this first.
void FlushBatch(LayerState& layer);

}  // namespace fixedgl
