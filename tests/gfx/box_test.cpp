// The box's display list, read back through GL feedback: corner positions, face order and the
// texture coordinates baked at the first draw.
#include <gtest/gtest.h>

#include <GL/glew.h>
#include <GL/glu.h>

#include <array>
#include <string>
#include <vector>

#include "gfx/box.h"
#include "tests/support/gl_test_window.h"

namespace {

struct Vertex {
    std::array<float, 3> window;  // x, y, z after the viewport transform
    float s, t;
};

using Quad = std::array<Vertex, 4>;

constexpr int feedbackCapacity = 4096;
constexpr int valuesPerVertex = 3 + 4 + 4;  // GL_3D_COLOR_TEXTURE in RGBA mode
constexpr int sFirstIndex = 7;

class BoxTest : public testing::Test {
protected:
    static void SetUpTestSuite() { ASSERT_TRUE(OpenTestWindow()) << "no display: run under Xvfb"; }

    // A turned view, so that no face is seen edge-on, shrunk so the 30-unit box fits the screen.
    void SetUp() override
    {
        glLoadIdentity();
        glRotatef(30, 1, 1, 0);
        glScalef(1 / 32.0f, 1 / 32.0f, 1 / 32.0f);
    }
    void TearDown() override { glLoadIdentity(); }

    // Where the current matrices put a point of the box on the screen.
    static std::array<float, 3> Project(float x, float y, float z)
    {
        GLdouble model[16], projection[16];
        GLint viewport[4];
        glGetDoublev(GL_MODELVIEW_MATRIX, model);
        glGetDoublev(GL_PROJECTION_MATRIX, projection);
        glGetIntegerv(GL_VIEWPORT, viewport);
        GLdouble wx, wy, wz;
        gluProject(x, y, z, model, projection, viewport, &wx, &wy, &wz);
        return {static_cast<float>(wx), static_cast<float>(wy), static_cast<float>(wz)};
    }

    // Draws the box in feedback mode and rebuilds its quads. Mesa hands each quad back as the
    // triangles (1st, 2nd, 4th) and (2nd, 3rd, 4th); a driver that keeps quads whole is read as is.
    static std::vector<Quad> Capture(Box& box, float offset)
    {
        static GLfloat buffer[feedbackCapacity];
        glFeedbackBuffer(feedbackCapacity, GL_3D_COLOR_TEXTURE, buffer);
        glRenderMode(GL_FEEDBACK);
        box.Draw(offset);
        const int count = glRenderMode(GL_RENDER);
        EXPECT_GT(count, 0) << "feedback buffer overflow";

        std::vector<std::vector<Vertex>> polygons;
        for (int i = 0; i < count;) {
            EXPECT_EQ(buffer[i], static_cast<float>(GL_POLYGON_TOKEN)) << "at value " << i;
            const int corners = static_cast<int>(buffer[i + 1]);
            i += 2;
            std::vector<Vertex> polygon;
            for (int corner = 0; corner < corners; ++corner, i += valuesPerVertex) {
                const GLfloat* v = buffer + i;
                polygon.push_back({{v[0], v[1], v[2]}, v[sFirstIndex], v[sFirstIndex + 1]});
            }
            polygons.push_back(polygon);
        }

        std::vector<Quad> quads;
        for (size_t p = 0; p < polygons.size(); ++p) {
            const std::vector<Vertex>& first = polygons[p];
            if (first.size() == 4) {
                quads.push_back({first[0], first[1], first[2], first[3]});
            } else if (first.size() == 3 && p + 1 < polygons.size()) {
                const std::vector<Vertex>& second = polygons[++p];
                quads.push_back({first[0], first[1], second[1], first[2]});
            } else {
                ADD_FAILURE() << "unexpected polygon of " << first.size() << " corners";
            }
        }
        return quads;
    }
};

void ExpectSameQuads(const std::vector<Quad>& actual, const std::vector<Quad>& expected)
{
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t face = 0; face < expected.size(); ++face) {
        for (size_t corner = 0; corner < 4; ++corner) {
            SCOPED_TRACE("face " + std::to_string(face) + ", corner " + std::to_string(corner));
            const Vertex& a = actual[face][corner];
            const Vertex& e = expected[face][corner];
            for (int axis = 0; axis < 3; ++axis)
                EXPECT_NEAR(a.window[axis], e.window[axis], 1e-3f) << "axis " << axis;
            EXPECT_FLOAT_EQ(a.s, e.s);
            EXPECT_FLOAT_EQ(a.t, e.t);
        }
    }
}

std::array<float, 2> CurrentTexCoord()
{
    GLfloat coords[4];
    glGetFloatv(GL_CURRENT_TEXTURE_COORDS, coords);
    return {coords[0], coords[1]};
}

TEST_F(BoxTest, BakesCornersFacesAndCoordinatesAtTheFirstDrawAndIgnoresLaterChanges)
{
    Box box;
    box.Init(0.8f, 30, 0.8f);
    EXPECT_EQ(box.listId, 255u);

    // Corners as signs of (width, height, depth) / 2, listed face by face in drawing order.
    const int signs[6][4][3] = {
        {{-1, 1, 1}, {1, 1, 1}, {1, -1, 1}, {-1, -1, 1}},
        {{1, 1, 1}, {1, 1, -1}, {1, -1, -1}, {1, -1, 1}},
        {{1, 1, -1}, {-1, 1, -1}, {-1, -1, -1}, {1, -1, -1}},
        {{-1, 1, 1}, {-1, 1, -1}, {-1, -1, -1}, {-1, -1, 1}},
        {{-1, 1, 1}, {1, 1, 1}, {1, 1, -1}, {-1, 1, -1}},
        {{-1, -1, 1}, {1, -1, 1}, {1, -1, -1}, {-1, -1, -1}},
    };
    const float half[3] = {0.4f, 15.0f, 0.4f};
    const float offset = 0.25f;
    const float s[4] = {0.25f, 1.25f, 1.25f, 0.25f}, t[4] = {1.25f, 1.25f, 0.25f, 0.25f};
    std::vector<Quad> expected(6);
    for (int face = 0; face < 6; ++face) {
        for (int corner = 0; corner < 4; ++corner) {
            const int* sign = signs[face][corner];
            expected[face][corner] = {
                Project(sign[0] * half[0], sign[1] * half[1], sign[2] * half[2]), s[corner],
                t[corner]};
        }
    }

    ExpectSameQuads(Capture(box, offset), expected);
    const unsigned compiled = box.listId;
    EXPECT_NE(compiled, 255u);
    EXPECT_EQ(CurrentTexCoord(), (std::array<float, 2>{offset, offset}));

    box.Init(2, 2, 2);
    glTexCoord2f(9, 9);
    ExpectSameQuads(Capture(box, 3), expected);
    EXPECT_EQ(box.listId, compiled);
    EXPECT_EQ(CurrentTexCoord(), (std::array<float, 2>{offset, offset}));
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(BoxTest, ADrawBeforeInitCompilesAPointThatALaterInitCannotGrow)
{
    Box box;
    const std::array<float, 3> origin = Project(0, 0, 0);
    const std::vector<Quad> point(6, Quad{Vertex{origin, 0.5f, 1.5f}, Vertex{origin, 1.5f, 1.5f},
                                          Vertex{origin, 1.5f, 0.5f}, Vertex{origin, 0.5f, 0.5f}});

    ExpectSameQuads(Capture(box, 0.5f), point);
    box.Init(0.8f, 30, 0.8f);
    ExpectSameQuads(Capture(box, 0.5f), point);
}

}  // namespace
