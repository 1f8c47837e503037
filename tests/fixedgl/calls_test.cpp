// The layer's own calls on OpenGL ES (Mesa's surfaceless EGL, no display): the calls it refuses
// record their GL error and are logged once; texture parameters of the default texture never
// reach ES, which WebGL would call an error; a display list drawn from the GPU matches the same
// quads sent one by one, and so does one the layer replays call by call; a context made again
// draws as the first did.
#include <GL/glew.h>

#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "fixedgl/fixedgl.h"
#include "fixedgl/layer_state.h"
#include "tests/fixedgl/es_context.h"

namespace {

constexpr int side = 64;
// GL enumerants the layer's header leaves out, as the show never uses them.
constexpr GLenum glTriangles = 0x0004;
constexpr GLenum glCullFace = 0x0B44;
constexpr GLenum glCompileAndExecute = 0x1301;
constexpr GLenum glTexture1d = 0x0DE0;

class FixedGlCalls : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        ASSERT_TRUE(MakeEsContextCurrent(side, side));
        ASSERT_EQ(glewInit(), static_cast<GLenum>(GLEW_OK));
        glViewport(0, 0, side, side);
    }

    void SetUp() override
    {
        while (glGetError() != GL_NO_ERROR) {
        }
    }
};

// The frame's pixels, RGBA, after the layer drew what it batched.
std::vector<unsigned char> Pixels()
{
    fixedgl::Flush();
    std::vector<unsigned char> pixels(std::size_t(side) * side * 4);
    fixedgl::Layer().es.ReadPixels(0, 0, side, side, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
}

// A quad of the unit square with texture coordinates, as the column box sends its faces.
void SendSquare(float z)
{
    const float corners[4][2] = {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
    glBegin(GL_QUADS);
    for (const auto& corner : corners) {
        glTexCoord2f(corner[0], corner[1]);
        glVertex3f(corner[0], corner[1], z);
    }
    glEnd();
}

// Three squares at different places, sizes and colours, each sent by send.
std::vector<unsigned char> DrawSquares(const std::function<void()>& send)
{
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    const float places[3][5] = {{-0.4f, -0.3f, 0.9f, 1.0f, 0.5f},
                                {0.3f, 0.2f, 0.5f, 0.2f, 0.8f},
                                {0.1f, -0.2f, 0.7f, 0.6f, 0.3f}};
    for (const auto& place : places) {
        glPushMatrix();
        glTranslatef(place[0], place[1], 0.0f);
        glRotatef(20.0f, 0.0f, 0.0f, 1.0f);
        glScalef(place[2], place[2], 1.0f);
        glColor4f(place[3], 1.0f - place[3], 0.5f, place[4]);
        send();
        glPopMatrix();
    }
    glDisable(GL_BLEND);
    return Pixels();
}

GLuint CompileList(const std::function<void()>& calls)
{
    const GLuint list = glGenLists(1);
    glNewList(list, GL_COMPILE);
    calls();
    glEndList();
    return list;
}

TEST_F(FixedGlCalls, RefusedCallsRecordTheirErrorAndAreLoggedOnce)
{
    struct Case {
        const char* what;
        std::function<void()> call;
        GLenum error;
        const char* logged;
    };
    const Case cases[] = {
        {"a primitive the layer does not offer",
         [] {
             glBegin(glTriangles);
             glVertex3f(0, 0, 0);
             glEnd();
         },
         GL_INVALID_ENUM, "glBegin: mode 0x0004 is not offered"},
        {"glEnd without glBegin", [] { glEnd(); }, GL_INVALID_OPERATION, "glEnd: called without"},
        {"a vertex outside a primitive", [] { glVertex3f(0, 0, 0); }, GL_INVALID_OPERATION,
         "glVertex3f: called outside"},
        {"popping the last matrix", [] { glPopMatrix(); }, GL_STACK_UNDERFLOW, "glPopMatrix"},
        {"an unknown capability", [] { glEnable(glCullFace); }, GL_INVALID_ENUM, "glEnable"},
        {"a list mode not offered", [] { glNewList(1, glCompileAndExecute); }, GL_INVALID_ENUM,
         "glNewList: only GL_COMPILE"},
        {"a texture target not offered", [] { glBindTexture(glTexture1d, 1); }, GL_INVALID_ENUM,
         "glBindTexture"},
        {"an image for the default texture",
         [] {
             glBindTexture(GL_TEXTURE_2D, 0);
             const unsigned char texel[4] = {};
             glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, texel);
         },
         GL_INVALID_OPERATION, "glTexImage2D: the default texture"},
    };
    for (const Case& refused : cases) {
        SCOPED_TRACE(refused.what);
        testing::internal::CaptureStderr();
        refused.call();
        refused.call();
        const std::string log = testing::internal::GetCapturedStderr();
        EXPECT_EQ(glGetError(), refused.error);
        EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR)) << "one error, once asked for";
        EXPECT_NE(log.find(refused.logged), std::string::npos) << log;
        EXPECT_EQ(log.find('\n'), log.size() - 1) << "logged once: " << log;
    }
    EXPECT_EQ(fixedgl::Layer().es.GetError(), 0u) << "nothing refused reached ES";
}

int texParametersHandedOn = 0;

void CountTexParameter(fixedgl::EsEnum, fixedgl::EsEnum, fixedgl::EsInt)
{
    ++texParametersHandedOn;
}

// ILUT sets the default texture's parameters at start-up; WebGL has no default texture and calls
// them an error (ES has one, so only the calls handed on tell).
TEST_F(FixedGlCalls, DefaultTextureParametersStayOutOfEs)
{
    fixedgl::EsFunctions& es = fixedgl::Layer().es;
    const auto handOn = es.TexParameteri;
    es.TexParameteri = CountTexParameter;
    glBindTexture(GL_TEXTURE_2D, 0);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    EXPECT_EQ(texParametersHandedOn, 0);
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    EXPECT_EQ(texParametersHandedOn, 1) << "a texture of glGenTextures takes them";
    es.TexParameteri = handOn;
    glBindTexture(GL_TEXTURE_2D, 0);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(FixedGlCalls, ListsDrawAsTheirQuadsSentOneByOne)
{
    const std::vector<unsigned char> sent = DrawSquares([] { SendSquare(0.0f); });
    struct Case {
        const char* what;
        std::function<void()> calls;
        bool onGpu;
    };
    // The first is drawn from GPU copies; a colour of the list's own makes it replayed call by
    // call.
    const Case lists[] = {
        {"quads with texture coordinates", [] { SendSquare(0.0f); }, true},
        {"quads and a colour of their own",
         [] {
             SendSquare(0.0f);
             glColor4f(1, 1, 1, 1);
         },
         false},
    };
    for (const Case& list : lists) {
        SCOPED_TRACE(list.what);
        const GLuint name = CompileList(list.calls);
        EXPECT_EQ(fixedgl::Layer().lists[name].onGpu, list.onGpu);
        const std::vector<unsigned char> replayed = DrawSquares([name] { glCallList(name); });
        std::size_t differing = 0;
        for (std::size_t i = 0; i < sent.size(); ++i)
            differing += sent[i] != replayed[i];
        // Immediate mode carries vertices through the matrices in double precision, the GPU in
        // single: an edge pixel may fall the other way.
        EXPECT_LE(differing, sent.size() / 200) << differing << " bytes differ";
        EXPECT_NE(sent, std::vector<unsigned char>(sent.size(), sent[0])) << "squares were drawn";
    }
    EXPECT_EQ(fixedgl::Layer().es.GetError(), 0u);
}

// A lost context takes the layer's programs, buffers and the lists' copies with it.
TEST_F(FixedGlCalls, AContextMadeAgainDrawsAsTheFirstDid)
{
    const GLuint name = CompileList([] { SendSquare(0.0f); });
    const auto draw = [name] {
        return DrawSquares([name] {
            glCallList(name);
            SendSquare(0.5f);
        });
    };
    const std::vector<unsigned char> before = draw();
    ASSERT_TRUE(MakeEsContextCurrent(side, side));
    ASSERT_EQ(fixedgl::Restore(), nullptr);
    EXPECT_EQ(draw(), before);
    EXPECT_EQ(fixedgl::Layer().es.GetError(), 0u);
}

}  // namespace
