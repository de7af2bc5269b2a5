#pragma once
// Trapezoidal shadow-map geometry: the trapezoid that holds the eye's view
// volume as the light sees it, and the projective map that takes such a
// trapezoid to the square -1..1. Matrices are column-major. No pass
// renders with this projection yet: compute_tsm keeps the trapezoid it
// fits and hands back the identity. Main thread only.
class xcam_class;

struct tsm_point {
  double x = 0.0, y = 0.0;
};

// The last trapezoid compute_tsm fitted, in the light's normalised x, y:
// the ends of its centre line, the corners of its top edge (near the eye)
// and of its base.
struct tsm_trapezoid {
  tsm_point center_near, center_far;
  tsm_point nl, nr;
  tsm_point fl, fr;
};
extern tsm_trapezoid g_tsm;

// The point where the line through p1 and p2 meets the line through p3 and
// p4; the lines must not be parallel.
void intersect(float out[2], const float p1[2], const float p2[2], const float p3[2], const float p4[2]);

// out[row][column] maps (x, y, 1) to (x', y', w'): t0 to (-1, -1), t1 to
// (1, -1), t2 to (1, 1) and t3 to (-1, 1) after division by w'. t0-t1 and
// t3-t2 are the parallel sides.
void map_Trapezoid_To_Square(float out[3][3], const float t0[2], const float t1[2], const float t2[2],
                             const float t3[2]);
// The same map as a 4 x 4 matrix: x and y projective, z passed through.
void map_Trapezoid_To_SquareGL(float out[16], const float t0[2], const float t1[2], const float t2[2],
                               const float t3[2]);

// Fits g_tsm from the eye's view volume seen through the light camera and
// sets out to the identity. Reads OpenGL's modelview into the eye camera
// when the eye's copy is stale.
void compute_tsm(xcam_class& eye, const xcam_class& light, float out[16]);
// The fit itself, from the light-space x, y of the view volume's near
// corners, far corners and the eye.
void tsm_fit_trapezoid(const float near_corners[4][2], const float far_corners[4][2], const float eye[2]);
