// The model-view and projection stacks: every change is made on the CPU in double precision,
// and vertices are carried through both matrices as they are sent.
#include <GL/glu.h>

#include "fixedgl/errors.h"

namespace fixedgl {
namespace {

// GL's smallest required depths: pushes past them are refused, as GL refuses them.
constexpr std::size_t modelViewStackDepth = 32;
// Room for one push above the bottom matrix.
constexpr std::size_t projectionStackDepth = 2;

// The stack that the matrix calls act on; its last element is the current matrix. Any mode but
// GL_PROJECTION means model-view, which holds because glMatrixMode stores no third mode.
std::vector<Matrix>& CurrentStack(LayerState& layer)
{
    return layer.current.matrixMode == GL_PROJECTION ? layer.projection : layer.modelView;
}

// Replaces the top by top x by, so the transformation named last reaches a vertex first: after
// glTranslatef and then glScalef, a vertex is scaled and then moved. Before the layer has started
// there is no change.
void MultiplyCurrent(const Matrix& by)
{
    LayerState& layer = Layer();
    if (!layer.started)
        return;
    Matrix& top = CurrentStack(layer).back();
    top = Multiply(top, by);
    layer.combinedStale = true;
}

}  // namespace
}  // namespace fixedgl

using namespace fixedgl;

// A refused mode leaves the old one in force. Switching stacks changes neither top matrix, so
// combinedStale is not touched.
void glMatrixMode(GLenum mode)
{
    LayerState& layer = Layer();
    if (!layer.started)
        return;
    if (mode == GL_MODELVIEW || mode == GL_PROJECTION)
        layer.current.matrixMode = mode;
    else
        Refuse(layer, GL_INVALID_ENUM, "glMatrixMode", "only the model-view and projection");
}

void glLoadIdentity()
{
    LayerState& layer = Layer();
    if (!layer.started)
        return;
    CurrentStack(layer).back() = IdentityMatrix();
    layer.combinedStale = true;
}

void glPushMatrix()
{
    LayerState& layer = Layer();
    if (!layer.started)
        return;
    std::vector<Matrix>& stack = CurrentStack(layer);
    const std::size_t depth = layer.current.matrixMode == GL_PROJECTION ? projectionStackDepth
                                                                        : modelViewStackDepth;
    // The new top is a copy of the old one, so the current matrix keeps its value and
    // combinedStale need not be set.
    if (stack.size() < depth)
        stack.push_back(stack.back());
    else
        Refuse(layer, GL_STACK_OVERFLOW, "glPushMatrix", "the stack is full");
}

void glPopMatrix()
{
    LayerState& layer = Layer();
    if (!layer.started)
        return;
    std::vector<Matrix>& stack = CurrentStack(layer);
    // The bottom matrix is never popped, since the other calls take back() of the stack without
    // checking that it holds one.
    if (stack.size() > 1) {
        stack.pop_back();
        // The matrix uncovered may differ from the one just removed.
        layer.combinedStale = true;
    } else {
        Refuse(layer, GL_STACK_UNDERFLOW, "glPopMatrix", "the stack holds one matrix");
    }
}

void glTranslatef(GLfloat x, GLfloat y, GLfloat z)
{
    MultiplyCurrent(TranslationMatrix(x, y, z));
}

void glRotatef(GLfloat angle, GLfloat x, GLfloat y, GLfloat z)
{
    MultiplyCurrent(RotationMatrix(angle, x, y, z));
}

void glScalef(GLfloat x, GLfloat y, GLfloat z)
{
    MultiplyCurrent(ScaleMatrix(x, y, z));
}

// Multiplies the current matrix instead of replacing it, on whichever stack is selected. The check
// has to come first because PerspectiveMatrix divides without testing its arguments.
void gluPerspective(GLdouble fieldOfViewY, GLdouble aspect, GLdouble zNear, GLdouble zFar)
{
    if (HasPerspective(fieldOfViewY, aspect, zNear, zFar))
        MultiplyCurrent(PerspectiveMatrix(fieldOfViewY, aspect, zNear, zFar));
}
