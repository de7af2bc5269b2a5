#pragma once
// 4 x 4 matrices on caller storage, column-major as OpenGL keeps them: the
// element in row r and column c is m[4c + r]. Angles are in degrees.
// build... and setIdentity... overwrite the matrix; apply... multiply it on
// the right (M becomes M * X), as glTranslatef and glRotatef do. Nothing
// here touches OpenGL, allocates or keeps state, so worker threads may call
// all of it.

void setIdentityMatrixf(float m[16]);
void setIdentityMatrixd(double m[16]);

void buildFrustumMatrixf(float m[16], float left, float right, float bottom, float top, float near_d,
                         float far_d);
void buildFrustumMatrixd(double m[16], double left, double right, double bottom, double top,
                         double near_d, double far_d);

void buildOrthoMatrixf(float m[16], float left, float right, float bottom, float top, float near_d,
                       float far_d);
void buildOrthoMatrixd(double m[16], double left, double right, double bottom, double top,
                       double near_d, double far_d);

// fovy is the full vertical field of view. The float form takes the tangent
// in single precision, the double form works in double throughout.
void buildPerspectiveMatrixd(float m[16], float fovy, float aspect, float near_d, float far_d);
void buildPerspectiveMatrixd(double m[16], double fovy, double aspect, double near_d, double far_d);

// An up vector parallel to the view direction gives a singular matrix.
void buildLookAtMatrixf(float m[16], float eye_x, float eye_y, float eye_z, float at_x, float at_y,
                        float at_z, float up_x, float up_y, float up_z);
void buildLookAtMatrixd(double m[16], double eye_x, double eye_y, double eye_z, double at_x,
                        double at_y, double at_z, double up_x, double up_y, double up_z);

// An axis not longer than 0.0001 gives the identity.
void buildRotationf(float m[16], float angle, float x, float y, float z);
void buildRotationd(double m[16], double angle, double x, double y, double z);

void applyTranslationf(float m[16], float x, float y, float z);
void applyTranslationd(double m[16], double x, double y, double z);

void applyRotationf(float m[16], float angle, float x, float y, float z);
void applyRotationd(double m[16], double angle, double x, double y, double z);

// out = m * in, the point a column (x, y, z, w); out must not be in.
void multMatrixVecf(const float m[16], const float in[4], float out[4]);
// out = a * b (b applied to a point first); out may be a or b.
void multMatrixf(float out[16], const float a[16], const float b[16]);

// out = a x b; out must not be a or b.
void crossVectorf(const float a[3], const float b[3], float out[3]);
// Scales v to unit length; a zero vector stays zero.
void normalizeVectorf(float v[3]);

// False, with dst untouched, when src is singular. dst may be src.
bool invertMatrixf(float dst[16], const float src[16]);
bool invertMatrixd(double dst[16], const double src[16]);
