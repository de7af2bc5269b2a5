#pragma once
// Column-major 4 x 4 double matrices, composed the way the fixed-function
// translate and rotate calls compose them (each call post-multiplies).

void setIdentityMatrixd(double m[16]);
// The last column becomes m * (x, y, z, 1).
void applyTranslationd(double m[16], double x, double y, double z);
// Rotation by angle degrees about the axis (x, y, z), right-hand rule. A
// zero axis leaves m unchanged.
void applyRotationd(double m[16], double angle, double x, double y, double z);
