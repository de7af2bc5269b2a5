#pragma once
// The projective matrix (16 doubles, column-major) that maps the corners
// (x1, y1), (x1, y2), (x2, y2), (x2, y1) of a rectangle onto four target
// points, given as eight floats x, y in that order. A point (x, y, z, 1)
// becomes (a x + b y + c, d x + e y + f, z, g x + h y + 1). A degenerate
// rectangle or an unsolvable system gives the identity.
void make_affine_matrix(const float* targets, float x1, float y1, float x2, float y2,
                        double* result);
