// The matrix arithmetic of the layer, in double precision, column-major as GL keeps matrices.
#pragma once

namespace fixedgl {

struct Matrix {
    double m[16];
};

Matrix IdentityMatrix();
// a x b: b is applied to a vertex first.
Matrix Multiply(const Matrix& a, const Matrix& b);
Matrix TranslationMatrix(double x, double y, double z);
Matrix ScaleMatrix(double x, double y, double z);
// A turn by angle degrees about the axis (x, y, z), which need not be of unit length; a zero axis
// gives the identity.
Matrix RotationMatrix(double angleDegrees, double x, double y, double z);
// The projection gluPerspective multiplies the current matrix by, and whether there is one: GLU
// leaves the matrix alone where it would divide by zero.
Matrix PerspectiveMatrix(double fieldOfViewY, double aspect, double zNear, double zFar);
bool HasPerspective(double fieldOfViewY, double aspect, double zNear, double zFar);
// matrix x (x, y, z, 1), rounded to floats.
void TransformPoint(const Matrix& matrix, float x, float y, float z, float clip[4]);

}  // namespace fixedgl
