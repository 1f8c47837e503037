// Matrix arithmetic in double precision: products, the transformations GL 1.x names and the
// perspective GLU builds.
#include "fixedgl/matrix_math.h"

#include <cmath>

namespace fixedgl {
namespace {

constexpr double degreesToRadians = 3.14159265358979323846 / 180.0;

// Turns the row and column of written mathematics into the column-major index: row 0, column 3,
// the x translation, is m[12].
double& At(Matrix& matrix, int row, int column)
{
    return matrix.m[column * 4 + row];
}

}  // namespace

Matrix IdentityMatrix()
{
    return {{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}};
}

// Each entry is a row of a times a column of b. The sums go into a separate matrix, so a caller
// may assign the result over an operand, as MultiplyCurrent does.
Matrix Multiply(const Matrix& a, const Matrix& b)
{
    Matrix product{};
    for (int column = 0; column < 4; ++column)
        for (int row = 0; row < 4; ++row) {
            double sum = 0.0;
            for (int k = 0; k < 4; ++k)
                sum += a.m[k * 4 + row] * b.m[column * 4 + k];
            product.m[column * 4 + row] = sum;
        }
    return product;
}

Matrix TranslationMatrix(double x, double y, double z)
{
    Matrix matrix = IdentityMatrix();
    At(matrix, 0, 3) = x;
    At(matrix, 1, 3) = y;
    At(matrix, 2, 3) = z;
    return matrix;
}

Matrix ScaleMatrix(double x, double y, double z)
{
    Matrix matrix = IdentityMatrix();
    At(matrix, 0, 0) = x;
    At(matrix, 1, 1) = y;
    At(matrix, 2, 2) = z;
    return matrix;
}

// The axis-angle formula on a normalised axis, turning anticlockwise when the axis points at the
// viewer. For 90 degrees about z, c is about 0 and s is 1, so (1, 0, 0) goes to (0, 1, 0).
Matrix RotationMatrix(double angleDegrees, double x, double y, double z)
{
    const double length = std::sqrt(x * x + y * y + z * z);
    // Tested before the divisions below, which a zero length would turn into NaNs.
    if (length == 0.0)
        return IdentityMatrix();
    x /= length;
    y /= length;
    z /= length;
    const double c = std::cos(angleDegrees * degreesToRadians);
    const double s = std::sin(angleDegrees * degreesToRadians);
    const double t = 1.0 - c;
    Matrix matrix = IdentityMatrix();
    At(matrix, 0, 0) = x * x * t + c;
    At(matrix, 0, 1) = x * y * t - z * s;
    At(matrix, 0, 2) = x * z * t + y * s;
    At(matrix, 1, 0) = y * x * t + z * s;
    At(matrix, 1, 1) = y * y * t + c;
    At(matrix, 1, 2) = y * z * t - x * s;
    At(matrix, 2, 0) = z * x * t - y * s;
    At(matrix, 2, 1) = z * y * t + x * s;
    At(matrix, 2, 2) = z * z * t + c;
    return matrix;
}

// Call only where HasPerspective is true. Depth -zNear lands on -1 and -zFar on 1 after the
// division by w. With zNear 1 and zFar 3 the third row is -2 and -3: z = -1 gives -1 over w = 1,
// and z = -3 gives 3 over w = 3.
Matrix PerspectiveMatrix(double fieldOfViewY, double aspect, double zNear, double zFar)
{
    const double halfAngle = fieldOfViewY * 0.5 * degreesToRadians;
    const double cotangent = std::cos(halfAngle) / std::sin(halfAngle);
    const double depth = zFar - zNear;
    // Starts from zeros, not the identity, because the last diagonal entry must be 0.
    Matrix matrix{};
    At(matrix, 0, 0) = cotangent / aspect;
    At(matrix, 1, 1) = cotangent;
    At(matrix, 2, 2) = -(zFar + zNear) / depth;
    At(matrix, 2, 3) = -2.0 * zNear * zFar / depth;
    // Makes the clip w equal to -z, the distance in front of the eye.
    At(matrix, 3, 2) = -1.0;
    return matrix;
}

// Covers the three divisors in PerspectiveMatrix: depth, aspect and the sine of the half angle,
// which is 0 for a field of view of 0.
bool HasPerspective(double fieldOfViewY, double aspect, double zNear, double zFar)
{
    return zFar != zNear && aspect != 0.0 && std::sin(fieldOfViewY * 0.5 * degreesToRadians) != 0.0;
}

// The last column is added whole because the point's w is 1. The sums are made in double, and the
// result is not divided by its own w.
void TransformPoint(const Matrix& matrix, float x, float y, float z, float clip[4])
{
    for (int row = 0; row < 4; ++row)
        clip[row] = static_cast<float>(matrix.m[row] * x + matrix.m[4 + row] * y +
                                       matrix.m[8 + row] * z + matrix.m[12 + row]);
}

}  // namespace fixedgl
